/*
 * Watches the player's car from a standing place, zooming with distance, and picks a new place
 * ahead once the car is too far off. OnLateFrame measures the distance, hands a field of view to
 * the player's camera, aims a little ahead of the car and calls ChangePosition last. Both go
 * through TrackingCamera, so nothing happens until canTrackNow is set and the camera has a car.
 */
#include "vehicle/input/camera/VEXO_FixedCamera.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/input/camera/VEXO_Camera.h"

namespace ll {
namespace {

constexpr float kCloseUpShare = 0.1f;  ///< of the greatest distance
constexpr float kCloseUpFOV = 70;
constexpr float kZoomPace = 1.5f;
constexpr float kLeadPerKmh = 0.025f;  ///< m
constexpr float kDriftPerKmh = 0.02f;  ///< m/s

constexpr float kSpreadDegrees = 15;
constexpr float kStandOff = 3;
constexpr float kLowestPerch = 2.5f;
constexpr float kHighestPerch = 7.5f;
constexpr float kPerchShare = 0.9f;  ///< of the greatest distance

}  // namespace

void VEXO_FixedCamera::ChangePosition() {
    const VEXO_Camera* camera = TrackingCamera();
    if (!camera) return;
    const Object& car = camera->cameraTarget.playerVehicle->Owner();
    // Up to 15 degrees to either side of the car's nose, so the places vary but stay near its
    // path.
    const Vec3 direction = AngleAxis(Random().Range(-kSpreadDegrees, kSpreadDegrees), car.Up()) * car.Forward();

    // From where the camera aims: a car's origin may lie on the ground, and a ray from there hits the road at once.
    const QueryFilter solids{kDefaultRaycastLayers, Triggers::Ignore, &car};
    if (const auto hit = Physics::Raycast(camera->GetPlayerPosition(), direction, maxDistance, solids)) {
        Owner().SetPosition(hit->point);
        // Turning to the car first makes forward point away from what was hit; the step of 3 m
        // then brings the mount out of the surface.
        Owner().LookAt(car.Position());
        Owner().SetPosition(hit->point + Owner().Forward() * kStandOff);
    } else {
        const float height = Random().Range(kLowestPerch, kHighestPerch);
        // Nine tenths keeps the new place within reach: on level ground the default 50 gives 45 m,
        // or about 45.6 m from the highest perch, so the next frame does not jump again.
        Owner().SetPosition(car.Position() + kUp * height + direction * (maxDistance * kPerchShare));
    }
}

void VEXO_FixedCamera::OnLateFrame() {
    VEXO_Camera* camera = TrackingCamera();
    if (!camera) return;
    const Object& car = camera->cameraTarget.playerVehicle->Owner();
    const float speed = camera->cameraTarget.playerVehicle->AbsoluteSpeed();

    distance = Distance(Owner().Position(), car.Position());
    const float nearFOV = distance <= maxDistance * kCloseUpShare ? kCloseUpFOV : maximumFOV;
    // Narrows as the car gets farther away: with the defaults, 25 m gives a share of 0.75 and so
    // 30 degrees. Within 5 m the start is 70 instead of 60, for a wider close-up.
    camera->targetFieldOfView = Lerp(nearFOV, minimumFOV, kZoomPace * distance / maxDistance);

    // The aim leads with speed, by 2.5 m at 100 km/h.
    targetPosition = car.Position() + car.Forward() * (speed * kLeadPerKmh);
    const Vec3 drift = -car.Forward() * (speed * kDriftPerKmh * Time::Delta());
    Owner().SetPosition(Owner().Position() + Owner().TransformDirection(drift));
    Owner().LookAt(targetPosition);
    if (distance > maxDistance) ChangePosition();
}

VEXO_Camera* VEXO_FixedCamera::TrackingCamera() {
    if (!canTrackNow) return nullptr;
    VEXO_Camera* camera = VEXOSceneManager().activePlayerCamera;
    return camera && camera->cameraTarget.playerVehicle ? camera : nullptr;
}

}  // namespace ll
