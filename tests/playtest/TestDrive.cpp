/*
 * Drives the player's car frame by frame through a gamepad that it connects itself. The
 * constructor loads the scene and takes its active vehicle; the timed calls then come down to
 * Step, which sets all four controls and runs one frame of 0.02 s. Nothing advances between calls.
 */
#include "tests/playtest/TestDrive.h"

#include "content/Content.h"
#include "platform/core/Scenes.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/TestInput.h"
#include "vehicle/core/VEXO.h"
#include "vehicle/core/VEXO_SceneManager.h"

namespace ll {

TestDrive::TestDrive(std::string_view scene, WorldOptions options)
    : world(std::move(options)), gamepad(Input::Connect(DeviceKind::Gamepad)) {
    InstallContent();
    Scenes::Load(scene);
    car = VEXO_SceneManager::Instance().activePlayerVehicle;
    Hold({}, 0.2f);
}

Point TestDrive::Position() const {
    return car->Rigid()->Position();
}

void TestDrive::Place(const Point& position, const Quat& rotation) {
    // Twice, because wheels that still spin from the last run push the car off its mark.
    for (const float seconds : {1.0f, 3.0f}) {
        VEXO::Transport(car, position, rotation);
        Hold({.handbrake = 1}, seconds);
    }
}

void TestDrive::Step(const Controls& controls) {
    hands::SetControl(gamepad, "rightTrigger", controls.throttle);
    hands::SetControl(gamepad, "leftTrigger", controls.brake);
    hands::SetControl(gamepad, "leftStick/x", controls.steer);
    hands::SetControl(gamepad, "buttonSouth", controls.handbrake);
    world.RunFrame(kFrame);
}

void TestDrive::Hold(const Controls& controls, float seconds) {
    // Rounded to whole frames: 0.2 s is 10 of them, and less than half a frame runs none.
    for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) Step(controls);
}

float TestDrive::HoldUntil(const Controls& controls, const std::function<bool()>& isMet, float maxSeconds) {
    // The condition is tested before each frame, so one that is already met returns 0 without
    // running any. With 1 s, `frame` goes from 0 to 50, and 1 s is the longest time returned.
    for (int frame = 0; frame <= RoundToInt(maxSeconds / kFrame); ++frame) {
        if (isMet()) return static_cast<float>(frame) * kFrame;
        Step(controls);
    }
    return std::numeric_limits<float>::infinity();
}

float TestDrive::AccelerateTo(float speed) {
    constexpr float kPatience = 120;
    return HoldUntil(
        {.throttle = 1}, [&] { return car->speed >= speed; }, kPatience);
}

}  // namespace ll
