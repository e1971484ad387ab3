/*
 * Runs the rig that films the player's car and decides which view it uses. SetTarget stores the
 * car and resets the rig; after that OnFrame reads the orbit and eases the field of view, and
 * OnLateFrame runs the step of the current mode. Input events only set flags or cameraMode, and
 * the late frame notices a changed mode by comparing it with lastCameraMode and then resets the
 * rig. OccludeRay and OutOfVolumes only work out places; moving the rig is up to their caller.
 */
#include "vehicle/input/camera/VEXO_Camera.h"

#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_Events.h"
#include "vehicle/core/VEXO_Settings.h"
#include "vehicle/input/VEXO_InputManager.h"
#include "vehicle/input/camera/VEXO_CinematicCamera.h"
#include "vehicle/input/camera/VEXO_Exterior_Cameras.h"
#include "vehicle/input/camera/VEXO_FixedCamera.h"

namespace ll {
namespace {

// Relies on TRUCKTRAILER being the last mode; one declared after it would be left out of the
// cycle.
constexpr int kModeCount = static_cast<int>(VEXO_Camera::CameraMode::TRUCKTRAILER) + 1;
constexpr float kAutoChangeSeconds = 10;
constexpr float kFieldOfViewRate = 5;
constexpr float kOcclusionRadius = 0.2f;
constexpr float kShortestOcclusionRay = 0.01f;
constexpr float kOverRoof = 0.6f;  ///< m between the roof and a view that a wall has put over it

/// The car's own solids, in its space.
Bounds BodyOf(const Object& car) {
    Bounds body;
    for (const Collider* solid : car.GetAllInChildren<Collider>()) {
        if (solid->IsTrigger()) continue;
        const Bounds local = solid->LocalBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of the corner's number picks the far side on one axis: corner 5 takes the
            // largest x, the smallest y and the largest z.
            const Vec3 place{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                             corner & 4 ? local.max.z : local.min.z};
            // Goes through world space into the car's, corner by corner, so that a collider turned
            // against the car is still enclosed whole.
            body.Encapsulate(car.InverseTransformPoint(solid->Owner().TransformPoint(place)));
        }
    }
    return body;
}

template <class Mount>
Mount* FindMount(const VEXO_CarController* car, Ref<Mount>& cached) {
    if (!car) return nullptr;
    // Searches again as long as nothing is found, so a mount that is added later is picked up.
    if (!cached) cached = car->Owner().GetInChildren<Mount>();
    return cached;
}

}  // namespace

VEXO_HoodCamera* VEXO_Camera::CameraTarget::HoodCamera() {
    return FindMount(playerVehicle.Get(), hoodCamera);
}

VEXO_WheelCamera* VEXO_Camera::CameraTarget::WheelCamera() {
    return FindMount(playerVehicle.Get(), wheelCamera);
}

void VEXO_Camera::SetTarget(VEXO_CarController* player) {
    // Also forgets the mounts cached for the previous car, which FindMount would otherwise go on
    // returning.
    cameraTarget = {};
    cameraTarget.playerVehicle = player;
    if (TPSAutoFocus) Run(AutoFocus(kFocusSeconds));
    ResetCamera();
    TPSLastRotation = GetPlayerRotation();
}

void VEXO_Camera::RemoveTarget() {
    Owner().SetParent(nullptr);
    cameraTarget.playerVehicle = nullptr;
}

void VEXO_Camera::ChangeCamera() {
    // TPS and TRUCKTRAILER are available whatever the settings, so the loop ends.
    do {
        cameraSwitchCount = (cameraSwitchCount + 1) % kModeCount;
    } while (!IsAvailable(static_cast<CameraMode>(cameraSwitchCount)));
    cameraMode = static_cast<CameraMode>(cameraSwitchCount);
}

void VEXO_Camera::ResetCamera() {
    FixedCamera().canTrackNow = false;
    TPSTiltAngle = 0;
    if (pivot) pivot->SetLocalPose({}, {});
    if (actualCamera) {
        actualCamera->Owner().SetLocalPose({}, {});
        actualCamera->orthographic = false;
    }
    orbitHolding = false;
    // The start rotation serves once: it is cleared below, and later resets begin with no orbit
    // unless it is set again.
    orbitX = TPSStartRotation.y;
    orbitY = TPSStartRotation.x;
    TPSStartRotation = {};
    occluded.reset();

    ResetMode();
    // Jumps to the target width instead of easing, and comes after ResetMode so that it uses
    // whatever target that leaves.
    if (actualCamera) actualCamera->fieldOfView = targetFieldOfView;
}

std::optional<Point> VEXO_Camera::OccludeRay() {
    const Point from = GetPlayerPosition();
    const Vec3 way = Owner().Position() - from;
    // A rig practically on top of the car gives the cast no usable direction.
    if (!cameraTarget.playerVehicle || Length(way) < kShortestOcclusionRay) return std::nullopt;

    LayerMask walls = occlusionLayerMask;
    const VEXO_Settings& settings = VEXOSettings();
    for (const std::string* name : {&settings.VEXOLayer, &settings.VEXOPropLayer, &settings.VEXODetachablePartLayer}) {
        // Solids on these layers do not count as walls. A name without a layer is passed over.
        if (const auto layer = Layer::Find(*name)) walls = walls.Without(*layer);
    }
    const Object& car = Car().Owner();
    const QueryFilter filter{walls, Triggers::Ignore, &car};
    const auto hit = Physics::SphereCast(from, kOcclusionRadius, way, Length(way), filter);
    if (!hit) return std::nullopt;
    // Backs off from the wall by the radius, so that the view does not sit in its surface.
    const Point stop = hit->point + hit->normal * kOcclusionRadius;

    // A wall just behind the car would draw the view in among its seats. It goes over the roof instead, towards where
    // it would have been.
    Bounds body = BodyOf(car);
    if (body.IsEmpty()) return stop;
    // Grown by the radius, so that a view less than 0.2 m from the body also counts as inside it.
    body.min -= Vec3(kOcclusionRadius);
    body.max += Vec3(kOcclusionRadius);
    if (!body.Contains(car.InverseTransformPoint(stop))) return stop;
    // With a roof at 1.2 m, the grown box ends at 1.4; from a centre at 0.5 the lift is 1.4 - 0.5
    // + 0.6 = 1.5. The view is then at 2.0, and the sphere round it clears the roof by 0.6 m.
    const Point over = from + car.Up() * (body.max.y - car.InverseTransformPoint(from).y + kOverRoof);
    const Vec3 rest = Owner().Position() - over;
    // The way on from above the roof may be blocked as well, so it gets its own cast; if that is
    // free, the rig's place stands.
    const auto overHit = Physics::SphereCast(over, kOcclusionRadius, rest, Length(rest), filter);
    return overHit ? overHit->point + overHit->normal * kOcclusionRadius : Owner().Position();
}

/// Each capsule counts as the cylinder round it, and the camera moves only across both its axis and its line of sight
/// to the car: neither onto the car, as a crown just behind it would push it, nor down onto it from under the crown.
Point VEXO_Camera::OutOfVolumes(Point place) {
    if (occlusionVolumeLayerMask.bits == 0 || !cameraTarget.playerVehicle) return place;
    Physics::OverlapSphere(volumesHere, place, kOcclusionRadius,
                           {occlusionVolumeLayerMask, Triggers::Hit, &Car().Owner()});
    // Each capsule is tested against the place as the ones before it left it. Colliders of other
    // shapes are ignored.
    for (const Collider* volume : volumesHere) {
        const auto* capsule = dynamic_cast<const CapsuleCollider*>(volume);
        if (!capsule) continue;
        const Object& owner = capsule->Owner();
        const Vec3 axis = owner.TransformDirection(capsule->Direction() == CapsuleAxis::X   ? kRight
                                                   : capsule->Direction() == CapsuleAxis::Y ? kUp
                                                                                            : kForward);
        const Point center = owner.TransformPoint(capsule->Center());
        const float along = Dot(place - center, axis);
        // Beyond the cylinder's ends there is nothing to leave.
        if (std::abs(along) > capsule->Height() / 2) continue;
        const Vec3 across = Cross(axis, place - GetPlayerPosition());
        // The axis points along the line of sight, so no direction is across both.
        if (LengthSquared(across) < 1e-6f) continue;
        const Vec3 side = Normalized(across);
        // Across the axis, the camera is `sideways` along `side` and `depth` along the sight line from the axis.
        const Vec3 out = place - (center + axis * along);
        const float sideways = Dot(out, side), depth = Length(out - side * sideways);
        const float clear = capsule->Radius() + kOcclusionRadius;
        if (depth >= clear || Square(sideways) + Square(depth) >= Square(clear)) continue;
        // Half the width of the circle at this depth. With a clearance of 1 and a depth of 0.6 the
        // edge lies 0.8 from the middle, so a camera 0.3 to the side moves another 0.5.
        const float edge = std::sqrt(Square(clear) - Square(depth));
        // Leaves by the side it is already on, which is the shorter way; dead centre goes along
        // `side`.
        place += side * ((sideways >= 0 ? edge : -edge) - sideways);
    }
    return place;
}

bool VEXO_Camera::IsCameraActive() const {
    return actualCamera && actualCamera->IsActiveAndEnabled();
}

Point VEXO_Camera::GetPlayerPosition() const {
    if (!cameraTarget.playerVehicle) return {};
    return calculateCenterPosition ? Car().CenterPosition() : Car().Owner().Position();
}

Quat VEXO_Camera::GetPlayerRotation() const {
    return cameraTarget.playerVehicle ? Car().Owner().Rotation() : Quat{};
}

VEXO_FixedCamera& VEXO_Camera::FixedCamera() {
    return VEXO_FixedCamera::Instance();
}

VEXO_CinematicCamera& VEXO_Camera::CinematicCamera() {
    return VEXO_CinematicCamera::Instance();
}

void VEXO_Camera::OnCreate() {
    // Inactive ones count too, as OnFrame switches this object off when isRendering is false.
    actualCamera = Owner().GetInChildren<Camera>(Inactive::Include);
    if (pivot) return;
    pivot = Owner().Find("Pivot");
    if (!pivot) pivot = Owner().AddChild("Pivot");
    pivot->SetLocalPose({}, {});
    if (actualCamera) actualCamera->Owner().SetParent(pivot);
}

void VEXO_Camera::OnEnable() {
    VEXO_Events::Event_OnVEXOCameraSpawned(*this);
    VEXO_InputManager::OnChangedCamera.Add(this, [this] { ChangeCamera(); });
    VEXO_InputManager::OnLookBackCamera.Add(this, [this](bool state) { lookBackNow = state; });
    VEXO_InputManager::OnHoldOrbitCamera.Add(this, [this](bool state) { orbitHolding = state; });
}

void VEXO_Camera::OnFrame() {
    // Must come before the test below: a camera that is switched off fails IsCameraActive and
    // could not be switched on again after it.
    if (actualCamera && actualCamera->Owner().IsActiveSelf() != isRendering)
        actualCamera->Owner().SetActive(isRendering);
    if (!IsCameraActive() || !cameraTarget.playerVehicle) return;
    ReadOrbitInput();
    // Closes a share of the gap each frame: at 0.02 s it is a tenth, so 60 on its way to 70
    // becomes 61.
    actualCamera->fieldOfView = Lerp(actualCamera->fieldOfView, targetFieldOfView, kFieldOfViewRate * Time::Delta());
    MoveAccelerationPoint();
}

void VEXO_Camera::OnLateFrame() {
    // While time stands still the rig keeps its pose, and a change of mode waits.
    if (!IsFollowing() || Time::Scale() <= 0) return;
    // A place found before occlusion was turned off must not linger.
    if (!useOcclusion) occluded.reset();
    // Goes before the comparison, so that a mode changed by the step itself is reset in this same
    // frame.
    RunModeStep();
    if (cameraMode != lastCameraMode) ResetCamera();
    // Read after the reset, which may itself fall back to another mode; that fallback then does
    // not count as a further change.
    lastCameraMode = cameraMode;
    ChangeAutomatically();
}

void VEXO_Camera::OnDisable() {
    VEXO_InputManager::OnChangedCamera.RemoveAll(this);
    VEXO_InputManager::OnLookBackCamera.RemoveAll(this);
    VEXO_InputManager::OnHoldOrbitCamera.RemoveAll(this);
    // The key's release would go unheard.
    lookBackNow = false;
}

bool VEXO_Camera::IsFollowing() const {
    return IsCameraActive() && cameraTarget.playerVehicle && Car().Owner().IsActive();
}

bool VEXO_Camera::IsAvailable(CameraMode mode) {
    switch (mode) {
        case CameraMode::FPS: return useHoodCameraMode && cameraTarget.HoodCamera();
        case CameraMode::WHEEL: return useWheelCameraMode && cameraTarget.WheelCamera();
        // These two mounts are made when they are first needed.
        case CameraMode::FIXED: return useFixedCameraMode;
        case CameraMode::CINEMATIC: return useCinematicCameraMode;
        case CameraMode::TOP: return useTopCameraMode;
        case CameraMode::TPS:
        case CameraMode::TRUCKTRAILER: return true;
    }
    return false;
}

void VEXO_Camera::RunModeStep() {
    const bool chases = cameraMode == CameraMode::TPS || cameraMode == CameraMode::TRUCKTRAILER;
    if ((chases && useOrbitInTPSCameraMode) || (cameraMode == CameraMode::FPS && useOrbitInHoodCameraMode)) ORBIT();
    switch (cameraMode) {
        case CameraMode::TPS: return tPSMode == TPSMode::TPS2 ? TPS2() : TPS();
        case CameraMode::FPS: return FPS();
        case CameraMode::WHEEL: return WHEEL();
        case CameraMode::FIXED: return FIXED();
        case CameraMode::CINEMATIC: return CINEMATIC();
        case CameraMode::TOP: return TOP();
        case CameraMode::TRUCKTRAILER: return TRUCKTRAILER();
    }
}

void VEXO_Camera::ChangeAutomatically() {
    // Held at 0 while the option is off, so that turning it on starts a full 10 seconds.
    autoChangeCameraTimer = useAutoChangeCamera ? autoChangeCameraTimer + Time::Delta() : 0;
    if (autoChangeCameraTimer < kAutoChangeSeconds) return;
    autoChangeCameraTimer = 0;
    // Comes after the comparison in OnLateFrame, so the rig's reset falls in the next late frame.
    ChangeCamera();
}

}  // namespace ll
