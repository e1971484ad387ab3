/*
 * Sets up a view when the mode changes and runs the views other than the chase. ResetMode prepares
 * a mode: it hangs the rig on a mount or frees it, and picks the first field of view. The method
 * named after the mode then updates it, and WHEEL and CINEMATIC go back to TPS when something
 * blocks the view. The mounts move by themselves, so those views mostly need only rotation, zoom
 * or occlusion.
 */
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/input/camera/VEXO_Camera.h"
#include "vehicle/input/camera/VEXO_CinematicCamera.h"
#include "vehicle/input/camera/VEXO_Exterior_Cameras.h"
#include "vehicle/input/camera/VEXO_FixedCamera.h"

namespace ll {
namespace {

constexpr float kFixedStartFOV = 60;
constexpr float kCinematicStartFOV = 30;
constexpr float kTopWidestAtKmh = 100;
constexpr float kTopZoomRate = 3;
constexpr float kTopFollowRate = 15;

void Detach(Object& object) {
    if (object.Parent()) object.SetParent(nullptr);
}

}  // namespace

void VEXO_Camera::ResetMode() {
    // Settled before the switch, because the FPS and WHEEL cases use their mounts without testing
    // for null.
    const bool lacksMount = (cameraMode == CameraMode::FPS && !cameraTarget.HoodCamera()) ||
                            (cameraMode == CameraMode::WHEEL && !cameraTarget.WheelCamera());
    if (lacksMount) cameraMode = CameraMode::TPS;

    switch (cameraMode) {
        case CameraMode::TPS:
        case CameraMode::TRUCKTRAILER:
            Detach(Owner());
            // Back from another view, the chase starts behind the car as it now stands. From where it was left, it
            // swung round the car for half a second, through whatever stood beside it, and the occlusion then drew
            // it inside the car.
            if (cameraTarget.playerVehicle) TPSLastRotation = Car().Owner().Rotation();
            if (cameraMode == CameraMode::TRUCKTRAILER && cameraTarget.playerVehicle) ResetTruckTrailer();
            targetFieldOfView = TPSMinimumFOV;
            break;
        case CameraMode::FPS:
            HangOn(cameraTarget.HoodCamera()->Owner());
            targetFieldOfView = hoodCameraFOV;
            cameraTarget.HoodCamera()->FixShake();
            break;
        case CameraMode::WHEEL:
            HangOn(cameraTarget.WheelCamera()->Owner());
            targetFieldOfView = wheelCameraFOV;
            break;
        case CameraMode::FIXED:
            HangOn(FixedCamera().Owner());
            targetFieldOfView = kFixedStartFOV;
            // The fixed mount neither moves nor zooms until this is set.
            FixedCamera().canTrackNow = true;
            break;
        case CameraMode::CINEMATIC:
            HangOn(CinematicCamera().Pivot());
            targetFieldOfView = kCinematicStartFOV;
            break;
        case CameraMode::TOP:
            Detach(Owner());
            targetFieldOfView = minimumOrtSize;
            targetPosition = TopViewTarget();
            // Starts over the car itself, so that TOP eases from there to the leading point and
            // not from wherever the last view was.
            Owner().SetPosition(GetPlayerPosition());
            break;
    }
}

void VEXO_Camera::HangOn(Object& mount) {
    Owner().SetParent(&mount);
    // Comes after the parent is set, since the pose is relative to it; zero puts the rig exactly
    // on the mount.
    Owner().SetLocalPose({}, {});
}

void VEXO_Camera::FPS() {
    const Quat orbit = useOrbitInHoodCameraMode ? Euler(orbitY_Smoothed, orbitX_Smoothed, 0) : Quat{};
    // The rotation is the car's and not the mount's, so a mount that sways on its joint moves the
    // view without turning it. The orbit is applied in the car's frame.
    Owner().SetRotation(GetPlayerRotation() * orbit);
}

void VEXO_Camera::WHEEL() {
    if (useOcclusion) occluded = OccludeRay();
    if (occluded) cameraMode = CameraMode::TPS;
}

void VEXO_Camera::FIXED() {
    Object& mount = FixedCamera().Owner();
    // A parent would carry the mount along, while this view needs it to stay by the road.
    Detach(mount);
    if (useOcclusion) occluded = OccludeRay();
    // Moves the mount and not the rig, which hangs on it and comes along.
    if (occluded) mount.SetPosition(*occluded);
}

void VEXO_Camera::CINEMATIC() {
    Detach(CinematicCamera().Owner());
    targetFieldOfView = CinematicCamera().targetFOV;
    if (useOcclusion && OccludeRay()) cameraMode = CameraMode::TPS;
}

Point VEXO_Camera::TopViewTarget() const {
    return GetPlayerPosition() + GetPlayerRotation() * kForward * topCameraDistanceOffset;
}

void VEXO_Camera::TOP() {
    const float pace = Clamp01(Car().AbsoluteSpeed() / kTopWidestAtKmh);
    // At 50 km/h the pace is 0.5, so with the defaults the view leads by 5 m and its size goal is
    // 15.
    topCameraDistanceOffset = maximumZDistanceOffset * pace;
    targetFieldOfView = Lerp(minimumOrtSize, maximumOrtSize, pace);
    actualCamera->orthographic = useOrthoForTopCamera;
    actualCamera->orthographicSize =
        Lerp(actualCamera->orthographicSize, targetFieldOfView, kTopZoomRate * Time::Delta());

    targetPosition = TopViewTarget();
    // A share of the way still left, so the motion slows as it nears the goal: a frame of 0.02 s
    // covers 30%.
    const float follow = kTopFollowRate * Time::Delta();
    Owner().SetPose(Lerp(Owner().Position(), targetPosition, follow),
                    Slerp(Owner().Rotation(), Euler(topCameraAngle), follow));
    // The rig itself stays at the aim point; the pivot is what stands off, back along the rig's
    // line of sight.
    pivot->SetLocalPosition({0, 0, -topCameraDistance});
}

}  // namespace ll
