/*
 * Runs coroutines, timed calls, tweens and worker tasks on a component and checks when they go on,
 * end or are dropped. A script component supplies the routines, most of which raise a count at
 * each stage, so a test runs frames and compares the count with the number of waits that should be
 * over. The final test covers events, whose handlers change the list while it is being called.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/core/Task.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "tests/support/TestWorld.h"

namespace ll {
namespace {

using testing::ElementsAre;

class Script : public Component {
public:
    int count = 0;
    bool open = false;
    std::stop_source cancellation;

    // Takes a function rather than a wait because every round needs a fresh one. The count rises
    // before the wait, so it is 1 as soon as the routine is run.
    Routine CountEach(WaitAwaiter (*wait)()) {
        while (true) {
            ++count;
            co_await wait();
        }
    }

    Routine CountAfter(float seconds) {
        co_await Seconds(seconds);
        ++count;
    }

    Routine CountWhenOpenThenTwiceMore() {
        co_await Until([this] { return open; });
        ++count;
        co_await CountAfter(1);
        co_await CountAfter(1);
    }

    // The action may destroy this component, so what follows uses only the parameters, which live
    // in the routine's own frame. The counter is shared, and its use count later tells whether
    // that frame was freed.
    Routine ActThenCount(std::function<void()> act, std::shared_ptr<int> counter) {
        co_await NextFrame();
        act();
        ++*counter;
        co_await NextFrame();
        ++*counter;
    }

    // The sum is worked out on another thread, and the wait brings the routine back to the main
    // one, so the count needs no lock. The result is read only if the task was not cancelled.
    Routine SumOnWorker(std::vector<int> numbers) {
        const auto mainThread = std::this_thread::get_id();
        auto summing = StartTask(cancellation.get_token(), [mainThread, numbers = std::move(numbers)] {
            EXPECT_NE(std::this_thread::get_id(), mainThread);
            int sum = 0;
            for (const int number : numbers) sum += number;
            return sum;
        });
        co_await summing;
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        if (!summing.IsCancelled()) count += summing.Result();
    }
};

class Routines : public testing::Test {
protected:
    TestWorld test;
    Object& object = Object::Create("object");
    Script& script = object.Add<Script>();
};

TEST_F(Routines, EndWithTheirObjectsDeactivationButNotWithDisabling) {
    const JobId job = script.Run(script.CountEach(NextFrame));
    EXPECT_EQ(script.count, 1);
    script.SetEnabled(false);
    test.RunFrames(2);
    EXPECT_EQ(script.count, 3);

    object.SetActive(false);
    // Run on an inactive object, a routine does not even reach its first count, and activation
    // revives neither this one nor the first.
    script.Run(script.CountEach(NextFrame));
    object.SetActive(true);
    test.RunFrames(2);
    EXPECT_EQ(script.count, 3);
    EXPECT_FALSE(Component::IsRunning(job));
}

TEST_F(Routines, OneThatEndsItselfRunsOnToItsNextWait) {
    const std::vector<std::function<void(Script&)>> endings{
        [](Script& self) { self.Owner().SetActive(false); }, [](Script& self) { self.Owner().DestroyNow(); },
        [](Script& self) { self.DestroyNow(); }, [](Script& self) { self.StopAllRoutines(); }};
    for (const auto& ending : endings) {
        Script& victim = Object::Create("victim").Add<Script>();
        const auto counter = std::make_shared<int>();
        victim.Run(victim.ActThenCount([&] { ending(victim); }, counter));
        test.RunFrames(3);
        // The action comes in the first frame and the routine goes on to its next wait, counting
        // once. A second count would mean that it had been resumed after its end.
        EXPECT_EQ(*counter, 1);
        EXPECT_EQ(counter.use_count(), 1) << "the routine's frame is freed";
    }
}

TEST_F(Routines, APauseHoldsOnlyTimedWaitsAndSteps) {
    // A count of 6 is the immediate one plus five frames. A count of 1 means the wait never ended,
    // as no scaled time passes and so no physics step comes.
    const std::vector<std::pair<WaitAwaiter (*)(), int>> cases{
        {NextFrame, 6}, {EndOfFrame, 6}, {NextPhysicsStep, 1}, {[] { return Seconds(0.04f); }, 1}};
    Time::SetScale(0);
    for (const auto& [wait, expected] : cases) {
        script.count = 0;
        const JobId job = script.Run(script.CountEach(wait));
        test.RunFrames(5);
        EXPECT_EQ(script.count, expected);
        Component::Stop(job);
    }
}

TEST_F(Routines, WaitForConditionsAndForEachOther) {
    const JobId job = script.Run(script.CountWhenOpenThenTwiceMore());
    test.RunSeconds(5);
    script.open = true;
    // Opening is noticed a frame into these two seconds, so the second of the one-second waits is
    // still short of its end and takes the extra frame below.
    test.RunSeconds(2);
    EXPECT_EQ(script.count, 2);
    test.RunFrames();
    EXPECT_EQ(script.count, 3);
    EXPECT_FALSE(Component::IsRunning(job));
}

TEST_F(Routines, CallsAndTweensOutliveDeactivationButNotDestruction) {
    int calls = 0;
    int completions = 0;
    // The first call comes after 1 second and the others every 0.5, so at 2 seconds there have
    // been three.
    script.CallEvery(1, 0.5f, [&] { ++calls; });
    Tween::Move(object, {0, 0, 8}, 2, {.onComplete = [&] { ++completions; }});
    object.SetActive(false);
    test.RunSeconds(1);
    // Halfway in time the move has covered three quarters of the way, 8 * (1 - 0.5 * 0.5) = 6, as
    // it slows down towards its end.
    EXPECT_NEAR(object.Position().z, 6, 1e-4);
    test.RunSeconds(1);
    EXPECT_EQ(object.Position().z, 8);
    EXPECT_EQ(calls, 3);

    Tween::LocalRotate(object, Yaw(90), 1, {.onComplete = [&] { ++completions; }});
    // Comes before the rotation's end and before the next call, so neither count may rise again.
    object.DestroyAfter(0.2f);
    test.RunSeconds(2);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(Routines, OverlappingPunchesLeaveThePoseAsItWas) {
    object.SetLocalPose({0, 1.6f, 0}, Yaw(30));
    // Each punch begins while earlier ones still run. If one took the displaced pose for its
    // resting pose, the error would remain after all have ended.
    for (int i = 0; i < 5; ++i) {
        Tween::PunchPosition(object, {0.3f, 0.3f, 0}, 0.2f);
        Tween::PunchRotation(object, {-12, 0, 0}, 0.3f, {.vibrato = 2, .elasticity = 0});
        test.RunFrames(3);
        EXPECT_GT(object.LocalPosition().x, 0.1f);
        EXPECT_GT(object.Forward().y, 0.1f);
    }
    test.RunSeconds(1);
    EXPECT_LT(Length(object.LocalPosition() - Vec3{0, 1.6f, 0}), 1e-5f);
    EXPECT_LT(Angle(object.LocalRotation(), Yaw(30)), 0.01f);
}

TEST(Workers, ResultsReturnToTheMainThreadUnlessCancelledOrOrphaned) {
    for (const bool headless : {true, false}) {
        TestWorld test({.headless = headless});
        Script& done = Object::Create("done").Add<Script>();
        Script& cancelled = Object::Create("cancelled").Add<Script>();
        Script& orphaned = Object::Create("orphaned").Add<Script>();
        JobId last{};
        for (int i = 0; i < 50; ++i) {
            // The cancelled script comes last in each round, so the job kept here is the last of
            // all to be started.
            for (Script* script : {&done, &orphaned, &cancelled}) last = script->Run(script->SumOnWorker({1, 2, 3}));
        }
        cancelled.cancellation.request_stop();
        orphaned.Owner().DestroyNow();

        // Two frames are enough without a display; otherwise the workers finish in their own time
        // and frames are run until all sums have arrived and the last cancelled routine has ended.
        if (headless) test.RunFrames(2);
        while (!headless && (done.count < 300 || Component::IsRunning(last))) test.RunFrames();
        // Fifty sums of 1 + 2 + 3.
        EXPECT_EQ(done.count, 300);
        EXPECT_EQ(cancelled.count, 0);
        done.Run(done.SumOnWorker({1}));  // the world may end with work under way
    }
}

struct Listener : Tracked {
    explicit Listener(std::vector<int>& sharedHeard) : heard(sharedHeard) {}
    void Hear(int value) { heard.push_back(value); }
    std::vector<int>& heard;
};

TEST(Events, RaiseOnASnapshotAndSkipDestroyedOwners) {
    std::vector<int> heard;
    Event<int> event;
    Listener twice(heard);
    auto doomed = std::make_unique<Listener>(heard);
    const Tracked meddler;
    // Runs first and changes the list for those after it. It even removes itself and then goes on
    // using its captures, so the event has to keep a handler alive until it returns.
    event.Add(&meddler, [&](int) {
        event.RemoveAll(&meddler);
        event.Remove(&twice, &Listener::Hear);
        event.Add(&meddler, [&](int value) { heard.push_back(-value); });
        doomed.reset();
    });
    event.Add(&twice, &Listener::Hear);
    event.Add(doomed.get(), &Listener::Hear);
    event.Add(&twice, &Listener::Hear);

    event.Raise(1);
    event.Raise(2);
    // The first raise still reaches both registrations of the listener but skips the destroyed one
    // and the newcomer. The second finds one registration left, giving 2, and the newcomer, giving
    // -2.
    EXPECT_THAT(heard, ElementsAre(1, 1, 2, -2));
}

}  // namespace
}  // namespace ll
