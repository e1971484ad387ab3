/*
 * Checks that a recorded drive can be replayed and that the car returns to its player afterwards.
 * One test drives a full scene and compares where drive and replay end; the Recorder fixture uses
 * short clips counted in frames. Recording and replay are both toggles, so the same call starts
 * and ends them, and the override flags on inputs and gearbox show whether a replay still holds
 * the car.
 */
#include <gtest/gtest.h>

#include "tests/playtest/TestCars.h"
#include "tests/playtest/TestDrive.h"
#include "vehicle/core/VEXO.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"
#include "vehicle/extras/recorder/VEXO_Recorder.h"
#include "vehicle/feedback/lights/VEXO_Lights.h"
#include "vehicle/input/VEXO_InputManager.h"

namespace ll {
namespace {

TEST(Replay, EndsWithinAMetreOfAThirtySecondDrive) {
    TestDrive drive("proving-ground");
    VEXO_CarController& car = drive.Car();
    const VEXO_Recorder& recorder = *car.OtherAddonsManager()->Recorder();
    drive.Place({0, 0, 2500});
    VEXO_InputManager::OnRecord.Raise();
    drive.Hold({.throttle = 1}, 8);
    drive.Hold({.throttle = 0.6f, .steer = 0.6f}, 5);
    drive.Hold({.steer = -1, .handbrake = 1}, 1.5f);
    drive.Hold({.brake = 1}, 6);
    // The lamps go on 20.5 s into the recording and off again before the replay, so finding them
    // lit at the end proves that the replay switched them.
    car.Lights()->lowBeamHeadlights = true;
    drive.Hold({.throttle = 1, .steer = -0.3f}, 9.5f);
    VEXO_InputManager::OnRecord.Raise();
    const Point end = car.Rigid()->Position();

    car.Lights()->lowBeamHeadlights = false;
    drive.Hold({.throttle = 1}, 2);
    VEXO_InputManager::OnReplay.Raise();
    // The recorded holds add up to 8 + 5 + 1.5 + 6 + 9.5 = 30 s, and the replay has to last as
    // long. The brake is held meanwhile to show that the player's input does not get through.
    EXPECT_NEAR(drive.HoldUntil(
                    {.brake = 1}, [&] { return recorder.mode == RecorderMode::Neutral; }, 40),
                30, 0.1);
    EXPECT_LT(Distance(car.Rigid()->Position(), end), 1);
    EXPECT_TRUE(car.Lights()->lowBeamHeadlights);
}

class Recorder : public testing::Test {
protected:
    RecordedClipPtr RecordSteps(int steps) {
        VEXO::StartStopRecord(&car);
        world.RunFrames(steps);
        VEXO::StartStopRecord(&car);
        return recorder.recorded;
    }

    // One flag left set is enough to keep the player from full control, so the three are tested
    // together.
    bool IsOverridden() const {
        return car.Inputs()->overridePlayerInputs || car.Inputs()->overrideExternalInputs ||
               car.Gearbox()->overrideGear;
    }

    TestCars world;
    VEXO_Recorder& recorder = world.AddCarWith<VEXO_Recorder>();
    VEXO_CarController& car = *recorder.CarController();
};

TEST_F(Recorder, SavesOneEntryAStepUnderANumberedNameUnlessStopped) {
    const RecordedClipPtr first = RecordSteps(100);
    EXPECT_EQ(first->recordName, "0_Car");
    for (const std::size_t size : {first->inputs.size(), first->transforms.size(), first->rigids.size()}) {
        EXPECT_EQ(size, 100u);
    }
    // A recording that is stopped this way is dropped: it uses up no number, and the next one
    // saved is 1_Car.
    recorder.Record();
    VEXO::StopRecordReplay(&car);
    EXPECT_EQ(RecordSteps(3)->recordName, "1_Car");
    EXPECT_EQ(VEXO_Records::Instance()->records.size(), 2u);
}

TEST_F(Recorder, EveryWayOutOfAReplayGivesTheCarBack) {
    const RecordedClipPtr clip = RecordSteps(50);
    // Five ways to end a replay 5 steps into its 50: running past the end, stopping, playing
    // again, disabling and deactivating. Deactivating has to stay last, because the loop enables
    // the component again but never reactivates its object.
    const std::function<void()> endings[] = {[&] { world.RunFrames(50); }, [&] { recorder.Stop(); },
                                             [&] { recorder.Play(clip); }, [&] { recorder.SetEnabled(false); },
                                             [&] { recorder.Owner().SetActive(false); }};
    for (const auto& end : endings) {
        recorder.SetEnabled(true);
        VEXO::StartStopReplay(&car, clip);
        world.RunFrames(5);
        ASSERT_TRUE(IsOverridden());
        end();
        world.RunFrames();
        EXPECT_EQ(recorder.mode, RecorderMode::Neutral);
        EXPECT_FALSE(IsOverridden());
    }
}

TEST_F(Recorder, AnEmptyClipEndsAtOnce) {
    recorder.Reset();
    recorder.Play();
    EXPECT_EQ(recorder.mode, RecorderMode::Neutral);
    EXPECT_FALSE(IsOverridden());
}

// The first replay would have ended 20 steps after its start, which is 5 steps into the second. If
// its ending still came, the second would be cut short; at 15 of its 20 steps it must still be
// playing. The recording then begins with 5 steps of replay left and has to displace it.
TEST_F(Recorder, AnAbandonedReplayLeavesWhatFollowsItAlone) {
    RecordSteps(20);
    recorder.Play();
    world.RunFrames(15);
    recorder.Stop();
    recorder.Play();
    world.RunFrames(15);
    EXPECT_EQ(recorder.mode, RecorderMode::Play);

    EXPECT_EQ(RecordSteps(40)->inputs.size(), 40u);
    EXPECT_FALSE(IsOverridden());
}

}  // namespace
}  // namespace ll
