/*
 * Records the game's sound and compares its level while the van idles, with the radio at volume 1,
 * on the drive and in a crash into a wall. Clearing the capture begins a new measurement, so each
 * clear has to come just before the stretch to be judged.
 */
#include "game/road/car/RadioController.h"
#include "platform/audio/Audio.h"
#include "tests/game/GameTest.h"
#include "tests/support/SoundMeasures.h"

namespace ll {
namespace {

using MixTest = GameTest;

TEST_F(MixTest, ACrashWithTheRadioOnStandsOutAndStaysUnderFullScale) {
    Begin();
    ControllerChanger::Instance->ChangeController(true);
    AudioCapture mix;
    RunSeconds(2);
    mix.Clear();
    RunSeconds(1);
    const float idling = Rms(mix.left);

    RadioController& radio = *Van().GetInChildren<RadioController>();
    radio.EnableRadio();
    radio.ChangeVolume(1);
    radio.PlayMusicTrack();
    mix.Clear();
    RunSeconds(3);
    EXPECT_GT(Rms(mix.left), 1.3f * idling);

    ASSERT_TRUE(robot.DriveUntil([] { return PlayerCar()->speed > 60; })) << robot.Trouble();
    // The capture was last cleared when the radio started, so this peak covers the music as well
    // as the drive.
    const float driving = Peak(mix.left);
    Build(
        "Wall",
        [](Object& wall) {
            wall.Add<BoxCollider>().SetSize({20, 8, 2});
        },
        Van().TransformPoint({0, 0, 12}), Van().Rotation());
    mix.Clear();
    RunSeconds(2);
    ASSERT_LT(PlayerCar()->speed, 20);
    const float crash = std::max(Peak(mix.left), Peak(mix.right));
    EXPECT_GT(crash, 1.2f * driving);
    EXPECT_LT(crash, 1);
}

}  // namespace
}  // namespace ll
