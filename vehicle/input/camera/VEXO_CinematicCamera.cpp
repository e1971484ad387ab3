/*
 * Keeps a mount ten metres from the player's car, turning gradually until it faces the car from
 * ahead, and passes on a field of view set on an object below it. Without an active camera that
 * has a car, the mount stays put.
 */
#include "vehicle/input/camera/VEXO_CinematicCamera.h"

#include "platform/core/Time.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/input/camera/VEXO_Camera.h"

namespace ll {
namespace {

constexpr float kTurnRate = 3;
constexpr float kMetresAhead = 10;

}  // namespace

Object& VEXO_CinematicCamera::Pivot() {
    if (!pivot) pivot = Owner().AddChild("Pivot");
    return *pivot;
}

void VEXO_CinematicCamera::OnFrame() {
    const VEXO_Camera* camera = VEXOSceneManager().activePlayerCamera;
    if (!camera || !camera->cameraTarget.playerVehicle) return;
    const Object& car = camera->cameraTarget.playerVehicle->Owner();

    const Vec3 own = EulerAngles(Owner().Rotation());
    // Only the yaw is steered, so a car at 30 asks for 210; the mount keeps its own pitch and
    // roll.
    const Quat facingCar = Euler(own.x, EulerAngles(car.Rotation()).y + 180, own.z);
    const Quat rotation = Slerp(Owner().Rotation(), facingCar, kTurnRate * Time::Delta());
    // Uses the eased rotation, so in a turn the mount swings round the car at a constant distance.
    targetPosition = car.Position() - rotation * kForward * kMetresAhead;
    Owner().SetPose(targetPosition, rotation);
}

void VEXO_FOVForCinematicCamera::OnCreate() {
    cinematicCamera = Owner().GetInParents<VEXO_CinematicCamera>(Inactive::Include);
}

void VEXO_FOVForCinematicCamera::OnFrame() {
    if (cinematicCamera) cinematicCamera->targetFOV = FOV;
}

}  // namespace ll
