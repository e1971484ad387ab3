/*
 * Drives the chase views. TPS, TPS2 and TRUCKTRAILER ease on from TPSLastRotation, set the camera
 * back from the car or the car and trailer, and end in FinishChase, which handles occlusion,
 * stores the rotation for the next frame and then adds the pitch and tilt. The lag takes its own
 * path: OnPhysicsStep measures the acceleration, MoveAccelerationPoint smooths it into a point
 * near the car, and AccelerationLag reads how far off that point lies. The FitTo routine changes
 * distance and height over several frames while the chase goes on reading them.
 */
#include <algorithm>

#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_GetBounds.h"
#include "vehicle/extras/trailer/VEXO_TrailerController.h"
#include "vehicle/input/camera/VEXO_Camera.h"

namespace ll {
namespace {

// Fitting to a car: multiples of half its longest side.
constexpr float kDistancePerExtent = 2.75f;
constexpr float kHeightPerExtent = 0.65f;
constexpr float kTrailerFocusSeconds = 3;

/// Cars drop onto their springs as a game begins, which is no fall.
constexpr double kSettlingSeconds = 1;

namespace tps1 {
constexpr float kFreeFallSmoothSeconds = 11;
constexpr float kOrbitSmoothSeconds = 0.025f;
constexpr float kPitchPerLag = 500;
constexpr float kTiltShare = 1.0f / 250;
constexpr float kWidestAtKmh = 360;
}  // namespace tps1

namespace tps2 {
constexpr float kTurnRate = 5;  ///< a second, at a damping of 1
constexpr float kOffsetRate = 5;
constexpr float kFreeFallOffsetRate = 10;
constexpr float kFullDriftAimKmh = 100;
constexpr float kShiftPerLag = 50;
constexpr float kPitchPerLag = 300;
constexpr float kFullTiltSlide = 10;  ///< m/s
constexpr float kTiltPerSlide = 0.04f;
constexpr float kWidestAtKmh = 260;
}  // namespace tps2

namespace shake {
constexpr float kFullAtKmh = 260;
constexpr float kReach = 0.1f;  ///< m
constexpr float kRollPerMetre = 4;
constexpr double kFrequency = 3;
}  // namespace shake

namespace lag {
constexpr float kLargestSpeedChange = 0.1f;  ///< m/s a step
constexpr float kGoneAtKmh = 200;
constexpr float kSideways = 0.04f;
constexpr float kLengthways = 1.75f;
constexpr float kSmoothSeconds = 0.3f;
constexpr float kReach = 2;
}  // namespace lag

}  // namespace

Routine VEXO_Camera::AutoFocus(float duration) {
    if (cameraTarget.playerVehicle) co_await AutoFocus(Car().Owner(), duration);
}

Routine VEXO_Camera::AutoFocus(Object& target, float duration) {
    return FitTo(VEXO_GetBounds::MaxBoundsExtent(target), duration);
}

Routine VEXO_Camera::AutoFocus(Object& first, Object& second, float duration) {
    // The extents are added, so car and trailer fit one behind the other: 2.5 and 5 make 7.5,
    // which gives a distance of 20.625 m and a height of 4.875 m.
    return FitTo(VEXO_GetBounds::MaxBoundsExtent(first) + VEXO_GetBounds::MaxBoundsExtent(second), duration);
}

Routine VEXO_Camera::FitTo(float extent, float duration) {
    const float startDistance = TPSDistance;
    const float startHeight = TPSHeight;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        TPSDistance = Lerp(startDistance, extent * kDistancePerExtent, SmoothStep(elapsed / duration));
        TPSHeight = Lerp(startHeight, extent * kHeightPerExtent, SmoothStep(elapsed / duration));
        co_await NextFrame();
    }
    // Ends on the exact values whatever the last frame's length was. With a duration of 0 the loop
    // is skipped and these two lines do the whole fit at once.
    TPSDistance = extent * kDistancePerExtent;
    TPSHeight = extent * kHeightPerExtent;
}

// On true the mode has already changed, and the caller places nothing in this call. A trailer
// whose object is inactive counts as none.
bool VEXO_Camera::SwitchesToTrailer() {
    const VEXO_TrailerController* trailer = Car().ConnectedTrailer();
    if (!trailer || !trailer->Owner().IsActive()) return false;
    cameraMode = CameraMode::TRUCKTRAILER;
    return true;
}

void VEXO_Camera::TPS() {
    if (SwitchesToTrailer()) return;
    const Vec3 angles = DampedChaseAngles();
    // Leaves the camera's pose and TPSLastRotation as they were. A bad angle stored there would be
    // the start of the next frame's damping and so spoil the frames after it.
    if (!IsFinite(angles)) return;
    const Quat rotation = Euler(angles);
    // TPSOffset turns with the car and the distance with the view, but the height goes along kUp
    // and so does not lean when the car rolls.
    const Vec3 offset = rotation * kForward * -TPSDistance + GetPlayerRotation() * TPSOffset + kUp * TPSHeight;
    Owner().SetPose(GetPlayerPosition() + offset, rotation);

    WidenViewWithSpeed(tps1::kWidestAtKmh);
    const float slide = Clamp(LocalVelocity().x, -1, 1);
    // Squares the slide but keeps its sign, so slight slides hardly tilt: with the default tilt
    // settings a slide of 1 m/s or more gives 0.06 degrees, and 0.5 m/s gives 0.015.
    TPSTiltAngle = slide * std::abs(slide) * tps1::kTiltShare * TPSTiltMaximum * TPSTiltMultiplier;
    FinishChase(Car().Owner().InverseTransformDirection(AccelerationLag()).z * tps1::kPitchPerLag);
}

Vec3 VEXO_Camera::DampedChaseAngles() {
    const bool looksForward = !lookBackNow && (!TPSAutoReverse || Car().direction == 1);
    // A damping of 0.75 smooths over 0.25 s, and looking back uses 0 s to turn at once. In free
    // fall the long time below replaces both.
    const float groundedSeconds = lookBackNow ? 0 : 1 - TPSRotationDamping;
    const float seconds = IsInFreeFall() ? tps1::kFreeFallSmoothSeconds : groundedSeconds;
    const Vec3 car = EulerAngles(GetPlayerRotation());
    const Vec3 last = EulerAngles(TPSLastRotation);
    // Works from the stored rotation, which lacks the pitch and tilt added for the picture. The
    // speed of each axis is kept in angleVelocities between frames.
    const auto damp = [&](int axis, float target, float smoothSeconds) {
        return SmoothDampAngle(last[axis], target, angleVelocities[axis], smoothSeconds, Time::Delta());
    };

    Vec3 angles;
    // Seen the other way, the same slope tips the opposite way, hence the changed sign.
    if (TPSLockX) angles.x = damp(0, looksForward ? car.x : -car.x, seconds);
    if (useOrbitInTPSCameraMode && orbitY != 0) angles.x = orbitY_Smoothed;
    if (useOrbitInTPSCameraMode && orbitX != 0) {
        // With TPSLockY the orbit counts from the car's yaw, so a car at 90 and an orbit of 30 aim
        // at 120; without it the orbit is the yaw itself. OrbitYawOfPresentView makes the same
        // distinction when an orbit begins.
        angles.y = damp(1, (TPSLockY ? car.y : 0) + orbitX_Smoothed, tps1::kOrbitSmoothSeconds);
    } else if (TPSLockY) {
        angles.y = damp(1, looksForward ? car.y : car.y + 180, seconds);
    }
    if (TPSLockZ) angles.z = damp(2, car.z, seconds);
    return angles;
}

void VEXO_Camera::TPS2() {
    if (!SwitchesToTrailer()) ChaseAround(GetPlayerPosition(), ChaseAim() + DriftAim());
}

void VEXO_Camera::TRUCKTRAILER() {
    if (VEXO_TrailerController* trailer = Car().ConnectedTrailer()) {
        return ChaseAround(Lerp(Car().Owner().Position(), trailer->CenterPosition(), 0.5f), ChaseAim());
    }
    SetTarget(&Car());
    cameraMode = CameraMode::TPS;
}

void VEXO_Camera::ResetTruckTrailer() {
    const VEXO_TrailerController* trailer = Car().ConnectedTrailer();
    if (!trailer) {
        if (TPSAutoFocus) Run(AutoFocus(kFocusSeconds));
    } else if (trailer->manualSetCameraDistanceAndHeight) {
        // The trailer's own numbers apply at once, while the fits in the other branches ease in.
        TPSDistance = trailer->TPSDistance;
        TPSHeight = trailer->TPSHeight;
    } else {
        Run(AutoFocus(Car().Owner(), trailer->Owner(), kTrailerFocusSeconds));
    }
}

Vec3 VEXO_Camera::ChaseAim() const {
    const int ahead = TPSAutoReverse ? Car().direction : 1;
    // The two reversals cancel: looking back with a direction of -1 aims along the car's forward
    // again.
    return Car().Owner().Forward() * static_cast<float>(lookBackNow ? -ahead : ahead);
}

Vec3 VEXO_Camera::DriftAim() const {
    const auto drifts = [](const VEXO_WheelCollider* wheel) { return wheel && wheel->driftMode; };
    // One wheel in drift mode is enough, and null wheels are passed over. Otherwise the zero
    // vector leaves ChaseAim as it is.
    if (std::ranges::none_of(Car().AllWheelColliders(), drifts)) return {};
    // ChaseAim has length 1 while this is in m/s, so the travel soon outweighs the nose: at 50
    // km/h, about 13.9 m/s, half of it still adds a vector nearly 7 long.
    return GetPlayerRotation() * Flat(LocalVelocity()) * Clamp01(Car().AbsoluteSpeed() / tps2::kFullDriftAimKmh);
}

void VEXO_Camera::TurnToward(const Vec3& aim) {
    const Vec3 last = EulerAngles(TPSLastRotation);
    const Vec3 toAim = EulerAngles(LookRotation(aim));
    // An unlocked pitch or yaw keeps its last value, while an unlocked roll goes back to level.
    const Quat wanted = Euler(TPSLockX ? toAim.x : last.x, TPSLockY ? toAim.y : last.y,
                              TPSLockZ ? EulerAngles(GetPlayerRotation()).z : 0);
    // A rate of 0 holds the view still in the air. On the ground the default damping of 0.5 gives
    // 2.5 a second, so a frame of 0.02 s covers 5% of the way.
    const float rate = IsInFreeFall() ? 0 : TPSRotationDamping * tps2::kTurnRate;
    Quat rotation = Slerp(TPSLastRotation, wanted, rate * Time::Delta());

    if (useOrbitInTPSCameraMode && (orbitX != 0 || orbitY != 0)) {
        const Vec3 angles = EulerAngles(rotation);
        // Only the axis that is being orbited is replaced. Here the orbit's yaw is absolute and
        // not counted from the car as it can be in TPS.
        rotation = Euler(orbitY != 0 ? orbitY_Smoothed : angles.x, orbitX != 0 ? orbitX_Smoothed : angles.y, 0);
    }
    Owner().SetRotation(rotation);
}

void VEXO_Camera::ChaseAround(const Point& base, const Vec3& aim) {
    // Must come first, since the distance below is measured back along the forward direction that
    // this sets.
    TurnToward(aim);
    // The offset fades out in the air, at twice the rate at which it comes back after landing.
    easedTPSOffset = IsInFreeFall() ? Lerp(easedTPSOffset, Vec3{}, tps2::kFreeFallOffsetRate * Time::Delta())
                                    : Lerp(easedTPSOffset, TPSOffset, tps2::kOffsetRate * Time::Delta());
    const Vec3 offset = GetPlayerRotation() * easedTPSOffset - Owner().Forward() * TPSDistance + kUp * TPSHeight;
    Owner().SetPosition(base + offset + AccelerationLag() * tps2::kShiftPerLag);

    WidenViewWithSpeed(tps2::kWidestAtKmh);
    const float slide = Clamp(LocalVelocity().x, -tps2::kFullTiltSlide, tps2::kFullTiltSlide);
    // Grows evenly with the slide, unlike the tilt in TPS: with the default settings 5 m/s gives 3
    // degrees, and 10 m/s or more gives 6.
    TPSTiltAngle = slide * tps2::kTiltPerSlide * TPSTiltMaximum * TPSTiltMultiplier;
    FinishChase(Car().Owner().InverseTransformDirection(AccelerationLag()).z * tps2::kPitchPerLag);
}

// The caller must have set this frame's position and rotation, as both are read back from the
// object.
void VEXO_Camera::FinishChase(float extraPitch) {
    if (useOcclusion) {
        occluded = OccludeRay();
        if (occluded) Owner().SetPosition(*occluded);
        // Starts from the position that the wall test may just have moved, so this correction has
        // the last word.
        Owner().SetPosition(OutOfVolumes(Owner().Position()));
    }
    // Pitch, tilt and shake are for this frame's picture only; the next frame goes on from before them.
    TPSLastRotation = Owner().Rotation();
    Owner().SetRotation(TPSLastRotation * Euler(TPSPitch + extraPitch, 0, TPSYaw + TPSTiltAngle));
    if (TPSShake) Shake();
}

void VEXO_Camera::Shake() {
    const float reach = Clamp01(Car().AbsoluteSpeed() / shake::kFullAtKmh) * shake::kReach;
    const auto phase = static_cast<float>(Time::Now() * shake::kFrequency);
    // Taking off 0.5 centres the noise on 0. At 260 km/h that is roughly 0.05 m either way and 0.2
    // degrees of roll; at 130 km/h it is half as much. The three paths through the noise keep the
    // axes from moving together.
    const Vec3 noise = (Vec3{PerlinNoise(phase, 0), PerlinNoise(0, phase), PerlinNoise(phase, phase)} - 0.5f) * reach;
    Owner().SetPose(Owner().Position() + Owner().Right() * noise.x + Owner().Up() * noise.y,
                    Owner().Rotation() * Euler(0, 0, noise.z * shake::kRollPerMetre));
}

void VEXO_Camera::WidenViewWithSpeed(float widestAtKmh) {
    // Sets only the goal: with the default 40 and 60, TPS at 180 km/h asks for 50 degrees.
    targetFieldOfView = Lerp(TPSMinimumFOV, TPSMaximumFOV, Car().AbsoluteSpeed() / widestAtKmh);
}

void VEXO_Camera::OnPhysicsStep() {
    if (!IsFollowing()) return;
    const Vec3 velocity = LocalVelocity();
    // Limits a jolt: a crash that takes 5 m/s in one step counts as 0.1. The full velocity is
    // stored below, so the rest is not carried into the next step.
    const Vec3 change = ClampLength(velocity - lastVelocity, lag::kLargestSpeedChange);
    lastVelocity = velocity;
    const float share = 1 - Clamp01(Car().AbsoluteSpeed() / lag::kGoneAtKmh);
    // Sideways it is the speed itself that counts, lengthways its change. Both fade with speed: at
    // 100 km/h a change of 0.1 gives 0.1 * 1.75 * 0.5 = 0.0875.
    acceleration = Vec3{velocity.x * lag::kSideways, 0, change.z * lag::kLengthways} * share;
}

void VEXO_Camera::MoveAccelerationPoint() {
    if (!TPSDynamic) {
        acceleration_Smoothed = {};
        return;
    }
    if (!TPSAccelerationPoint) TPSAccelerationPoint = Object::Create("TPSAccelerationPoint");
    acceleration_Smoothed =
        SmoothDamp(acceleration_Smoothed, acceleration, accelerationVelocity, lag::kSmoothSeconds, Time::Delta());
    const Quat rotation = GetPlayerRotation();
    // The minus puts the point behind a car that gains speed and ahead of one that brakes.
    TPSAccelerationPoint->SetPose(GetPlayerPosition() - rotation * (acceleration_Smoothed * lag::kReach), rotation);
}

// Needs the point set for the car's present pose, or the car's travel since then counts as lag.
// With a step of 0.02 s, a point 0.35 m behind gives 0.007 m, which pitches TPS by -3.5 degrees
// and shifts TPS2 by 0.35 m.
Vec3 VEXO_Camera::AccelerationLag() const {
    if (!TPSDynamic || !TPSAccelerationPoint) return {};
    return (TPSAccelerationPoint->Position() - GetPlayerPosition()) * Time::StepSize();
}

Vec3 VEXO_Camera::LocalVelocity() const {
    return Car().Owner().InverseTransformDirection(Car().Rigid()->Velocity());
}

bool VEXO_Camera::IsInFreeFall() const {
    return TPSFreeFall && Time::Now() >= kSettlingSeconds && !Car().IsGrounded();
}

}  // namespace ll
