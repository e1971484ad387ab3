/*
 * Drives complete cars on open ground and judges what is heard, either in the captured mix or on
 * the single audio sources. A Drive builds the world, the car and a listener, starts the engine
 * and puts its own pedals in place of the player's input. A test then writes to those pedals, runs
 * simulated time and measures loudness, peak and pitch, or the volumes of the sources.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/vehicles/Cars.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/physics/Collider.h"
#include "tests/support/SoundMeasures.h"
#include "tests/support/TestWorld.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/feedback/sound/VEXO_Audio.h"
#include "vehicle/input/VEXO_Input.h"

namespace ll {
namespace {

/// A real car on open ground, heard from where the chase camera is.
struct Drive {
    // Content and scene manager are set up before anything is built from them. The ears are fixed
    // to the car, so the distance to the engine does not change with speed. The engine gets a
    // second to start before the pedals take over.
    explicit Drive(Template<VEXO_CarController> (*model)()) {
        InstallContent();
        VEXO_SceneManager::Instance();
        Build("Ground", [](Object& root) { root.Add<BoxCollider>().SetSize({200, 2, 4000}); }, {0, -1, 0});
        car = model().Instantiate({0, 0.1, 0});
        car->Owner().AddChild("Ears", {0, 2.5f, -6}).Add<AudioListener>();
        car->StartEngine();
        test.RunSeconds(1);
        car->Inputs()->OverrideInputs(pedals);
    }

    // Declared first, so the world exists before the other members and is destroyed after them.
    TestWorld test;
    AudioCapture mix;
    Ref<VEXO_CarController> car;
    // The car's inputs are handed this same object, so a test has to write through the pointer; a
    // new pointer here would not reach the car.
    std::shared_ptr<VEXO_Inputs> pedals = std::make_shared<VEXO_Inputs>();
};

// The loudness and peak checks come before the steady check and so hold for each window, gear
// changes included. The pitch check is for steady windows alone.
TEST(EngineMix, ThroughTheGearsThePitchFollowsTheEngineWithNoGapAndNoClipping) {
    constexpr double kWindow = 0.2;
    for (const auto model : {vehicles::Saloon, vehicles::Camper}) {
        Drive drive(model);
        SCOPED_TRACE(drive.car->Owner().Name());
        drive.pedals->throttleInput = 1;
        int steadyWindows = 0;
        int windowsOnPitch = 0;
        for (double time = 0; time < 20; time += kWindow) {
            // Emptied for each window, so that one loud stretch cannot hide a gap in the next.
            drive.mix.Clear();
            const float rpmBefore = drive.car->engineRPM;
            drive.test.RunSeconds(kWindow);
            const std::vector<float>& heard = drive.mix.left;
            EXPECT_GT(Rms(heard), 0.015f) << time;
            EXPECT_LT(Peak(heard), 0.95f) << time;

            // A change of more than 4 percent within the window would smear the pitch, so such
            // windows are not counted either way.
            if (std::abs(drive.car->engineRPM / rpmBefore - 1) > 0.04f) continue;
            // Four cylinders fire twice a turn.
            const float firing = (rpmBefore + drive.car->engineRPM) / 2 / 30;
            ++steadyWindows;
            // At an average of 3000 rpm, firing is 100 Hz: the strongest tone between 80 and 120
            // Hz is taken and must lie within 3 Hz of it.
            windowsOnPitch += std::abs(StrongestFrequency(heard, firing * 0.8f, firing * 1.2f) / firing - 1) < 0.03f;
        }
        EXPECT_GE(drive.car->currentGear, 2);
        // Guards the ratio below, which would mean little with few steady windows among the
        // hundred or so.
        EXPECT_GT(steadyWindows, 40);
        EXPECT_GT(windowsOnPitch, 0.9 * steadyWindows);
    }
}

TEST(EngineMix, BrakesSkidsAndAFlatTyreAreHeardOnARealCar) {
    Drive drive(vehicles::Saloon);
    const VEXO_Audio& audio = *drive.car->Audio();
    drive.pedals->throttleInput = 1;
    // The car needs speed first, or braking would neither sound nor lock the wheels.
    ASSERT_TRUE(drive.test.RunUntil([&] { return drive.car->speed > 70; }, 15));

    *drive.pedals = {.brakeInput = 1, .handbrakeInput = 1};
    const auto isSkidding = [](VEXO_WheelCollider* wheel) { return wheel->skidAudioSource->volume > 0.1f; };
    // Assigning the whole object has also let go of the throttle. Brake and skid sounds fade in,
    // so each gets up to a second.
    EXPECT_TRUE(drive.test.RunUntil([&] { return audio.brakeSound.audioSource->volume > 0; }, 1));
    EXPECT_TRUE(
        drive.test.RunUntil([&] { return std::ranges::any_of(drive.car->AllWheelColliders(), isSkidding); }, 1));

    *drive.pedals = {.throttleInput = 1};
    VEXO_WheelCollider& wheel = *drive.car->AllWheelColliders().front();
    wheel.Deflate();
    // The throttle is down during this second, as the flapping needs a turning wheel to be loud.
    drive.test.RunSeconds(1);
    const AudioSource& flapping = *audio.wheelFlatSound->audioSource;
    EXPECT_TRUE(flapping.IsPlaying());
    EXPECT_GT(flapping.volume, 0.5f);
    wheel.Inflate();
    // One frame must be enough both to stop the flapping and to start the sound of inflating.
    drive.test.RunFrames();
    EXPECT_FALSE(flapping.IsPlaying());
    EXPECT_TRUE(audio.wheelInflateSound.audioSource->IsPlaying());
}

}  // namespace
}  // namespace ll
