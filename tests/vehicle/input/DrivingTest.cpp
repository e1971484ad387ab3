/*
 * Drives a complete car on flat ground and checks how steering, throttle and camera behave
 * together. Each test builds an OpenGround, feeds it devices or a ready-made record, lets
 * simulated time pass, and then reads the car, its input stage or the camera. Car() and Rig()
 * follow the scene manager's active player entries, so they depend on the scene having been
 * loaded.
 */
#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/scenes/DrivingRig.h"
#include "content/vehicles/Cars.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "tests/support/TestWidgets.h"
#include "tests/support/TestWorld.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/input/VEXO_Input.h"
#include "vehicle/input/camera/VEXO_Camera.h"

namespace ll {
namespace {

using namespace hands;

/// The saloon on open ground, with the game's own settings, camera and touch canvas.
struct OpenGround : TestWorld {
    // Content is installed before the scene that uses it is loaded. The ground box is 2 high and
    // sits at -1, which puts its top at height 0. The extra second lets the car settle before
    // anything is measured.
    explicit OpenGround(bool touch = false) : TestWorld({.touch = touch}) {
        InstallContent();
        Scenes::Register({"open-ground", [](SceneBuilder& scene) {
                              AddDrivingRig(scene);
                              scene.Add("Ground", {0, -1, 0}).Add<BoxCollider>().SetSize({2000, 2, 2000});
                              scene.Add(vehicles::Saloon());
                          }});
        Scenes::Load("open-ground");
        RunSeconds(1);
    }

    VEXO_CarController& Car() const { return *VEXO_SceneManager::Instance().activePlayerVehicle; }
    VEXO_Camera& Rig() const { return *VEXO_SceneManager::Instance().activePlayerCamera; }
};

TEST(Driving, KeysAGamepadAndFingersAllAccelerateAndTurnRight) {
    const auto keys = [] { Hold(Key::W), Hold(Key::D); };
    const auto gamepad = [] {
        const DeviceId pad = Input::Connect(DeviceKind::Gamepad);
        SetControl(pad, "rightTrigger", 1);
        SetControl(pad, "leftStick/x", 1);
    };
    const auto fingers = [] {
        FingerDown(FindWidget("Throttle")->Require<UiRect>().ScreenCenter(), 0);
        FingerDown(FindWidget("Steer Right")->Require<UiRect>().ScreenCenter(), 1);
    };
    // The flag has to suit the driver, because the fingers look up widgets of the touch canvas. A
    // fresh world per case keeps one case's speed out of the next.
    const std::pair<void (*)(), bool> cases[] = {{keys, false}, {gamepad, false}, {fingers, true}};
    for (const auto& [drive, touch] : cases) {
        OpenGround test(touch);
        drive();
        test.RunSeconds(2.5);
        EXPECT_GT(test.Car().speed, 10);
        EXPECT_GT(test.Car().Owner().Position().x, 1);
    }
}

TEST(Driving, InASlideTheStageSteersWithTheSlideAndLimitsSteeringAgainstIt) {
    const auto steeringWhileSlidingLeft = [](float asked, bool counterSteering, bool limiter) {
        OpenGround test;
        VEXO_Input& stage = *test.Car().Inputs();
        stage.counterSteering = counterSteering;
        stage.steeringLimiter = limiter;
        // An empty curve takes out the reduction of steering with speed, so full steering can
        // still read exactly 1 at 20 m/s.
        stage.steeringCurve = {};
        stage.OverrideInputs(std::make_shared<VEXO_Inputs>(VEXO_Inputs{.steerInput = asked}));
        // The car now moves about 27 degrees to the left of its nose, as atan(10 / 20) shows.
        // Negative steering therefore points into the slide and positive steering against it.
        test.Car().Rigid()->SetVelocity({-10, 0, 20});
        test.RunSeconds(0.2);
        return stage.steerInput;
    };
    EXPECT_LT(steeringWhileSlidingLeft(0, true, false), -0.03f);
    EXPECT_EQ(steeringWhileSlidingLeft(1, false, false), 1);
    EXPECT_LT(steeringWhileSlidingLeft(1, false, true), 0.9f);
}

TEST(Driving, CarAndCameraMoveEvenlyWhenFramesAndStepsDoNotLineUp) {
    using enum VEXO_Camera::CameraMode;
    constexpr double kFrameSeconds = 1.0 / 144;
    OpenGround test;
    Hold(Key::W);
    test.RunSeconds(5);
    for (const auto mode : {TPS, FPS, WHEEL, FIXED, CINEMATIC, TOP}) {
        test.Rig().ChangeCamera(mode);
        test.RunSeconds(2);
        std::vector<Point> car, camera;
        for (int frame = 0; frame < 100; ++frame) {
            test.world.RunFrame(kFrameSeconds);
            car.push_back(test.Car().Owner().Position());
            camera.push_back(Camera::Main()->Owner().Position());
        }
        // Compares each frame's movement with the one before: steps of 0.10 m and then 0.13 m give
        // 0.03, far over the 0.005 allowed below. Steady acceleration adds very little at this
        // frame length.
        const auto worstJerk = [](const std::vector<Point>& at) {
            float worst = 0;
            for (std::size_t i = 10; i < at.size(); ++i) {
                worst = std::max(worst, Length((at[i] - at[i - 1]) - (at[i - 1] - at[i - 2])));
            }
            return worst;
        };
        EXPECT_EQ(test.Rig().cameraMode, mode);
        EXPECT_LT(std::max(worstJerk(car), worstJerk(camera)), 0.005f) << "m, in mode " << static_cast<int>(mode);
    }
}

}  // namespace
}  // namespace ll
