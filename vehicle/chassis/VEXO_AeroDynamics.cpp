/*
 * Sets a car's centre of mass and adds the forces of air and road to its body. OnStart places the
 * centre once; after that the physics step handles damping and air drag anywhere, but down force
 * and rolling resistance only on the ground, and last looks for an overturned car. The forward
 * speed is measured once per step and shared by the three forces.
 */
#include "vehicle/chassis/VEXO_AeroDynamics.h"

#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_CarController.h"

namespace ll {
namespace {

constexpr const char* kComName = "COM";
constexpr float kDownForceScale = 0.15f;
constexpr float kThinnestAirSpeed = 80;  ///< m/s at which the air's drag factor has fallen furthest
constexpr float kRollingResistanceScale = 50;
constexpr float kRollingFadeSpeed = 0.5f;  ///< m/s
constexpr float kOverturnedRoll = 60;      ///< degrees to either side
constexpr float kStrandedSpeed = 8;        ///< km/h
constexpr float kResetLift = 3;            ///< m

}  // namespace

Object& VEXO_AeroDynamics::COM() {
    if (!com) com = Owner().Find(kComName);
    if (!com) {
        // The child has to be in `com` before RecalculateCOM runs, because that calls back into
        // COM() and must find it set.
        com = Owner().AddChild(kComName);
        RecalculateCOM();
    }
    return *com;
}

void VEXO_AeroDynamics::RecalculateCOM() {
    const WorldBounds looks = CarController() ? RendererBounds(CarController()->Owner()) : WorldBounds{};
    const float middle = Owner().InverseTransformPoint(looks.Center()).y;
    // A centre at 0.7 with a half height of 0.75 gives 0.7 - 0.3 = 0.4. Without a car there is
    // nothing to measure, and the point goes 0.25 below the origin.
    COM().SetLocalPosition({0, looks.IsEmpty() ? -0.25f : middle - 0.4f * looks.Extents().y, 0});
}

void VEXO_AeroDynamics::TakeSlot(VEXO_CarController& car) {
    car.AeroDynamics.Set(this);
}

void VEXO_AeroDynamics::OnStart() {
    if (CarController()) PlaceCentreOfMass(*CarController());
}

void VEXO_AeroDynamics::OnPhysicsStep() {
    if (!CarController()) return;
    VEXO_CarController& car = *CarController();
    if (dynamicCOM) PlaceCentreOfMass(car);
    UpdateDrag(car);

    const float forwardSpeed = Dot(car.Rigid()->Velocity(), Owner().Forward());
    ResistAir(car, forwardSpeed);
    if (car.IsGrounded()) {
        PressDown(car, forwardSpeed);
        ResistRolling(car, forwardSpeed);
    }
    if (autoReset) CheckOverturn(car);
}

void VEXO_AeroDynamics::PlaceCentreOfMass(VEXO_CarController& car) {
    car.Rigid()->SetCenterOfMass(Owner().InverseTransformPoint(COM().Position()));
}

void VEXO_AeroDynamics::UpdateDrag(VEXO_CarController& car) {
    // A negative value means not noted yet. The damping must be read before the first scaling, or
    // the reduced value would become the base.
    if (defaultDrag < 0) defaultDrag = car.Rigid()->linearDamping;
    if (ignoreRigidbodyDragOnAccelerate) car.Rigid()->linearDamping = defaultDrag * (1 - car.throttleInput_V);
}

void VEXO_AeroDynamics::PressDown(VEXO_CarController& car, float forwardSpeed) const {
    const auto& wheels = car.AllWheelColliders();
    // The square makes reversing press down too. At 30 m/s and `downForce` 10 this is 1350 N, or
    // 337.5 N for each of four wheels; the share of a missing wheel is lost.
    const Vec3 force = Owner().Up() * (-Square(forwardSpeed) * downForce * kDownForceScale);
    for (const VEXO_WheelCollider* wheel : wheels) {
        if (wheel)
            car.Rigid()->AddForceAtPosition(force / static_cast<float>(wheels.size()), wheel->Owner().Position());
    }
}

void VEXO_AeroDynamics::ResistAir(VEXO_CarController& car, float forwardSpeed) {
    const float speed = std::abs(forwardSpeed);
    // At 40 m/s the factor is halfway, 0.2675, so `airResistance` 10 gives 107 N. The forward
    // speed sets the size, the whole velocity the direction.
    const float drag = Lerp(0.5f, 0.035f, speed / kThinnestAirSpeed) * speed * airResistance;
    car.Rigid()->AddForceAtPosition(Normalized(car.Rigid()->Velocity()) * -drag, COM().Position());
}

void VEXO_AeroDynamics::ResistRolling(VEXO_CarController& car, float forwardSpeed) const {
    // It fades out towards a standstill, where it would push the car instead of holding it.
    const float against = -Clamp(forwardSpeed / kRollingFadeSpeed, -1, 1);
    // Half throttle leaves 250 of the default 500 N.
    const float force = wheelResistance * kRollingResistanceScale * (1 - car.throttleInput_V);
    car.Rigid()->AddForce(car.Owner().Forward() * (force * against));
}

void VEXO_AeroDynamics::CheckOverturn(VEXO_CarController& car) {
    if (car.AbsoluteSpeed() >= kStrandedSpeed || car.Rigid()->IsKinematic()) return;
    Object& root = car.Owner();
    const Vec3 angles = EulerAngles(root.Rotation());
    // Roll is read as 0 to 360, so the angles between 60 and 300 count as overturned.
    if (angles.z <= kOverturnedRoll || angles.z >= 360 - kOverturnedRoll) return;

    autoResetTimer += Time::Delta();
    if (autoResetTimer <= autoResetTime) return;
    // Of the rotation only the heading is kept; the lift gives the car room to drop onto its
    // wheels.
    root.SetPose(root.Position() + kUp * kResetLift, Yaw(angles.y));
    autoResetTimer = 0;
}

}  // namespace ll
