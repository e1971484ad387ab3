#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/vehicles/Cars.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/physics/Collider.h"
#include "tests/support/SoundMeasures.h"
#include "tests/support/TestWorld.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/input/VEXO_Input.h"

namespace ll::sounds {
namespace {

constexpr float kLiningsHertz = 2650;

/// The camper on a long flat road, heard from where the chase camera is.
class Brakes : public testing::Test {
protected:
    Brakes() {
        InstallContent();
        VEXO_SceneManager::Instance();
        Build("Ground", [](Object& root) { root.Add<BoxCollider>().SetSize({200, 2, 8000}); }, {0, -1, 0});
        car = vehicles::Camper().Instantiate({0, 0.1, 0});
        car->Owner().AddChild("Ears", {0, 2.5f, -6}).Add<AudioListener>();
        car->StartEngine();
        test.RunSeconds(1);
        car->Inputs()->OverrideInputs(pedals);
    }

    /// How loud the linings are in the mix of a stop from 70 km/h with the brake pedal this far down.
    float StopWith(float brake) {
        *pedals = {.throttleInput = 1};
        EXPECT_TRUE(test.RunUntil([&] { return car->speed > 70; }, 30));
        mix.Clear();
        *pedals = {.brakeInput = brake};
        EXPECT_TRUE(test.RunUntil([&] { return car->speed < 2; }, 30));
        *pedals = {};
        test.RunSeconds(0.5);
        return AmplitudeAt(mix.left, kLiningsHertz);
    }

    TestWorld test;
    AudioCapture mix;
    Ref<VEXO_CarController> car;
    std::shared_ptr<VEXO_Inputs> pedals = std::make_shared<VEXO_Inputs>();
};

TEST_F(Brakes, SquealOnlyOnAHardStopFromSpeedAndNotAgainSoonAfter) {
    const float easy = StopWith(0.3f);
    const float hard = StopWith(1);
    const float hardAgain = StopWith(1);
    EXPECT_GT(hard, 4 * easy);
    EXPECT_LT(hardAgain, 2 * easy);
}

}  // namespace
}  // namespace ll::sounds
