/*
 * Records the order in which components receive their hooks while objects are built, switched,
 * destroyed and replaced by scenes. A probe component writes each hook into a journal shared by
 * the fixture and can then run an action, which lets a test interfere from inside any recorded
 * hook. Tests run frames, take the journal and compare it, emptying it first where earlier entries
 * would get in the way. The last test leaves hooks aside and checks world poses under reparenting.
 */
#include <gmock/gmock.h>

#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "tests/support/TestWorld.h"

namespace ll {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

/// Writes down every hook, then does what the test has set for it.
class Probe : public Component {
public:
    explicit Probe(Journal& sharedJournal, int probeTier = 0) : journal(sharedJournal), tier(probeTier) {}

    // Actions by hook name, as passed to Note. They can be set after the component is added, but
    // for "create" and "enable" only while those hooks are still held back, as inside a builder or
    // on an inactive object.
    std::map<std::string, std::function<void()>> on;

private:
    int Tier() const override { return tier; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool) override { Note("pause"); }

    // The entry is written before the action runs, so hooks set off by the action follow it in the
    // journal, and the owner's name is read while the owner surely exists.
    void Note(const std::string& hook) {
        journal.push_back(Owner().Name() + " " + hook);
        if (on.contains(hook)) on[hook]();
    }

    Journal& journal;
    int tier;
};

class Lifecycle : public testing::Test {
protected:
    Probe& Spawn(const std::string& name, int tier = 0) { return Object::Create(name).Add<Probe>(journal, tier); }
    // Hands over the entries and leaves the journal empty, so the next check sees only what came
    // after.
    Journal Take() { return std::exchange(journal, {}); }

    // Declared before the world, so it is destroyed after it: probes still alive at the end write
    // their last hooks here.
    Journal journal;
    TestWorld test;
};

TEST_F(Lifecycle, HooksRunByTierThenInTheOrderAdded) {
    Build("car", [&](Object& root) {
        root.AddChild("late").Add<Probe>(journal, 10);
        root.AddChild("a").Add<Probe>(journal);
        root.AddChild("early").Add<Probe>(journal, -10);
        // Nothing wakes while the tree is being built. Once the builder returns, each component
        // gets its create and enable together, the lowest tier first.
        EXPECT_THAT(journal, IsEmpty());
    });
    EXPECT_THAT(Take(),
                ElementsAre("early create", "early enable", "a create", "a enable", "late create", "late enable"));

    test.RunFrames();
    // Each pass goes through all tiers before the next pass begins. In these entries the first
    // word is the object and the second the hook, so "early late" is the late hook of the object
    // "early".
    EXPECT_THAT(Take(), ElementsAre("early start", "a start", "late start", "early step", "a step", "late step",
                                    "early frame", "a frame", "late frame", "early late", "a late", "late late"));
}

TEST_F(Lifecycle, AComponentKeepsItsPlaceAndStartsOnceHoweverOftenItIsSwitched) {
    Probe& first = Spawn("first");
    Spawn("second");
    // Switched off before its first frame, so only the second probe starts in the run below. The
    // first one's start stays due, and three more switches must not double it or move it behind
    // the second.
    first.SetEnabled(false);
    test.RunFrames();
    first.SetEnabled(true);
    first.SetEnabled(false);
    first.SetEnabled(true);
    Take();

    test.RunFrames();
    EXPECT_THAT(Take(), ElementsAre("first start", "first step", "second step", "first frame", "second frame",
                                    "first late", "second late"));
}

TEST_F(Lifecycle, CreationWaitsForTheFirstActivationButNotForEnabling) {
    Object& root = Build("root", [&](Object& object) {
        // The disabled component is still created, as its object is active, but gets no enable and
        // so no disable later. The one on the hidden child gets no hook at all, not even destroy.
        object.Add<Probe>(journal).SetEnabled(false);
        object.AddChild("hidden").Add<Probe>(journal).Owner().SetActive(false);
    });
    EXPECT_THAT(Take(), ElementsAre("root create"));
    root.DestroyNow();
    EXPECT_THAT(Take(), ElementsAre("root destroy"));
}

TEST_F(Lifecycle, DestructionWaitsForTheFramesEndAndMayBeAskedTwice) {
    Probe& probe = Spawn("a");
    const Ref<Probe> ref = probe;
    const Ref<Object> child = probe.Owner().AddChild("child");
    // Asked for three times in the step, the destruction still lets the frame and late hooks run
    // and then happens once.
    probe.on["step"] = [&] {
        probe.Owner().Destroy();
        probe.Owner().Destroy();
        probe.Destroy();
    };
    Take();

    test.RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a start", "a step", "a frame", "a late", "a disable", "a destroy"));
    // New objects may take over the freed storage; references to the old ones must stay null even
    // then.
    Spawn("reuses the slots");
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(child, nullptr);
}

TEST_F(Lifecycle, AnyHookMayDestroyOrDeactivateItsOwnTree) {
    for (const std::string hook : {"create", "enable", "start", "step", "frame", "late", "disable", "destroy"}) {
        for (const bool destroy : {true, false}) {
            SCOPED_TRACE(hook + (destroy ? " destroys" : " deactivates"));
            Object& root = Object::Create("root");
            const Ref<Object> ref = root;
            // Inactive while it is put together, so the action is in place before the first
            // create.
            root.SetActive(false);
            Probe& actor = root.AddChild("actor").Add<Probe>(journal);
            root.AddChild("sibling").Add<Probe>(journal);
            actor.on[hook] = [&] { destroy ? root.DestroyNow() : root.SetActive(false); };
            root.SetActive(true);
            test.RunFrames();
            // Reaches the disable and destroy hooks in the rounds where the frame has not already
            // ended the tree.
            if (ref) actor.Owner().DestroyNow();
            EXPECT_EQ(ref == nullptr, destroy);
            if (ref) root.DestroyNow();

            const Journal seen = Take();
            for (const std::string name : {"actor ", "sibling "}) {
                // Whatever the moment of interruption, hooks come in pairs: a probe that was never
                // enabled gets no disable, and one never created gets no destroy.
                EXPECT_EQ(std::ranges::count(seen, name + "enable"), std::ranges::count(seen, name + "disable"));
                EXPECT_EQ(std::ranges::count(seen, name + "create"), std::ranges::count(seen, name + "destroy"));
            }
            test.RunFrames();
            EXPECT_THAT(Take(), IsEmpty());
        }
    }
}

TEST_F(Lifecycle, AnObjectSwitchedOffEarlierInAPassIsSkipped) {
    Probe& first = Spawn("first");
    Probe& second = Spawn("second");
    // The second probe comes later in the same pass, so it must be skipped at once rather than
    // from the next frame on.
    first.on["frame"] = [&] { second.Owner().SetActive(false); };
    test.RunFrames();
    EXPECT_THAT(Take(), testing::Not(testing::Contains("second frame")));

    test.world.SetPaused(true);
    EXPECT_THAT(Take(), ElementsAre("first pause"));
}

TEST_F(Lifecycle, NoHookRunsOnAPrototypeAndNoSearchFindsIt) {
    const Template<Probe> recipe{"thing", [&](Object& root) { root.Add<Probe>(journal); }};
    // The prototype is built once and then reused, so both calls give the same object.
    EXPECT_EQ(&recipe.Prototype(), &recipe.Prototype());
    test.RunFrames();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(FindInScene<Probe>(Inactive::Include), nullptr);
}

TEST_F(Lifecycle, StepsFollowScaledTimeAndAreBoundedAfterAStall) {
    Probe& probe = Spawn("a");
    probe.on["step"] = [] { EXPECT_FLOAT_EQ(Time::Delta(), 0.02f); };
    const auto stepsIn = [&](double seconds) {
        test.world.RunFrame(seconds);
        return std::ranges::count(Take(), "a step");
    };
    // Steps are 0.02 seconds long. The 0.01 left over here is half a step, hence the blend of 0.5,
    // and with the next 0.05 it makes 0.06, which is three steps.
    EXPECT_EQ(stepsIn(0.01), 0);
    EXPECT_NEAR(Time::StepBlend(), 0.5f, 1e-4f);
    EXPECT_EQ(stepsIn(0.05), 3);
    // A stall of 60 seconds would need 3000 steps; a frame runs ten at most.
    EXPECT_EQ(stepsIn(60), 10);
    Time::SetScale(0);
    EXPECT_EQ(stepsIn(0.1), 0);
}

TEST_F(Lifecycle, ASceneWakesRootByRootAndReplacesAllThatIsNotKept) {
    Scenes::Register({"level", [&](SceneBuilder& scene) {
                          // All roots are built before the first of them wakes, so this hook finds
                          // the car added below. Waking then goes in the order of adding, and the
                          // car's lower tier does not put it first.
                          scene.Add("registry").Add<Probe>(journal).on["create"] = [] {
                              EXPECT_NE(FindWithTag("Car"), nullptr);
                          };
                          scene.Add("car").Add<Probe>(journal, -10).Owner().SetTag("Car");
                      }});
    Probe& old = Spawn("old");
    const Ref<Object> kept = Object::Create("kept");
    kept->KeepAcrossScenes();
    Scenes::OnSceneChanged().Add(kept, [&] { journal.emplace_back("changed"); });
    // Called in mid-frame, the load waits for its end: the old object still gets its late hook
    // before it is destroyed.
    old.on["frame"] = [] { Scenes::Load("scenes/level"); };
    Take();

    test.RunFrames();
    EXPECT_THAT(Take(), ElementsAre("old start", "old step", "old frame", "old late", "old disable", "old destroy",
                                    "registry create", "registry enable", "car create", "car enable", "changed"));
    EXPECT_NE(kept, nullptr);
    EXPECT_TRUE(test.world.ChangedSceneInLastFrame()) << "a frame of objects not yet started";
    test.RunFrames();
    EXPECT_FALSE(test.world.ChangedSceneInLastFrame());

    // An unknown name is logged as an error and leaves the current scene in place.
    Scenes::Load("nowhere");
    EXPECT_THAT(test.log.Errors(), ElementsAre(testing::HasSubstr("nowhere")));
    EXPECT_EQ(Scenes::CurrentName(), "level");
}

TEST_F(Lifecycle, AnAsynchronousLoadReportsTheWorkItHasDone) {
    int prepared = 0;
    const std::function<void()> prepare = [&] { ++prepared; };
    Scenes::Register({"level", [](SceneBuilder&) {}, {prepare, prepare}});

    const auto loading = Scenes::LoadAsync(0);
    test.RunFrames();
    // One piece of work is done in each frame. Together they fill the progress up to 0.9, so one
    // of two gives 0.45, and the scene is switched only in the frame after the last.
    EXPECT_EQ(prepared, 1);
    EXPECT_FLOAT_EQ(loading->progress, 0.45f);
    test.RunFrames();
    EXPECT_FLOAT_EQ(loading->progress, 0.9f);
    EXPECT_EQ(Scenes::CurrentIndex(), -1);
    EXPECT_FALSE(test.world.ChangedSceneInLastFrame());
    test.RunFrames();
    EXPECT_TRUE(loading->isDone);
    EXPECT_TRUE(test.world.ChangedSceneInLastFrame());
    EXPECT_EQ(Scenes::CurrentIndex(), 0);
}

TEST(Hierarchy, ReparentingKeepsTheWorldPoseEvenFarFromTheOrigin) {
    TestWorld test;
    Object& van = Object::Create("van");
    van.SetPose({3, 0, 1e5}, Yaw(90));
    van.SetLocalScale({2, 2, 2});
    Object& item = Object::Create("item");
    // Floats near 1e5 are about 0.008 apart, so the extra 0.001 is kept only in double precision.
    item.SetPosition({4, 0, 1e5 + 0.001});

    item.SetParent(&van);
    // In the world the item is (1, 0, 0.001) away from the van. The quarter turn makes that
    // (-0.001, 0, 1), and the van's scale of 2 halves it.
    EXPECT_LT(Length(item.LocalPosition() - Vec3{-0.0005f, 0, 0.5f}), 1e-5f);
    EXPECT_FLOAT_EQ(item.Scale().x, 1);
    van.SetPosition({3, 0, 2e5});
    EXPECT_NEAR(item.Position().z, 2e5 + 0.001, 1e-5);

    // The item already hangs under the van, so this would close a circle. It is refused with an
    // error and the van stays a root.
    van.SetParent(&item);
    EXPECT_EQ(van.Parent(), nullptr);
    EXPECT_EQ(test.log.Errors().size(), 1u);
}

}  // namespace
}  // namespace ll
