/*
 * Turns the driver's inputs and the torque of the drivetrain into requests on two wheels. OnFrame
 * copies the inputs, and the physics step moves the steering, works out the brake torques, applies
 * the anti-roll forces and ends in Output, which hands everything to the wheels. Motor torque
 * comes in separately through ReceiveOutput and waits in the produced fields until then. An axle
 * without a wheel on one side still serves the other, but gets no anti-roll force.
 */
#include "vehicle/chassis/VEXO_Axle.h"

#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/chassis/VEXO_Axles.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/Units.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"

namespace ll {
namespace {

constexpr float kSteerDegreesPerSecond = 150;
constexpr float kHandbrakeFreePlay = 0.2f;

bool TouchesGround(VEXO_WheelCollider& wheel) {
    return wheel.IsAttached() && wheel.GetWheelCollider().IsGrounded();
}

/// How far a wheel that touches the ground hangs down, as a share of its travel.
float Droop(VEXO_WheelCollider& wheel) {
    const WheelCollider& collider = wheel.GetWheelCollider();
    const float depth = -wheel.Owner().InverseTransformPoint(collider.GroundHit()->point).y;
    // With a radius of 0.35, a contact 0.45 below the wheel and 0.2 of travel, the droop is 0.1 /
    // 0.2 = 0.5. The caller must have checked the contact, as the hit is dereferenced.
    return QuotientOrZero(depth - collider.radius, collider.suspensionDistance);
}

}  // namespace

// Signs are kept, so slips of 0.3 and -0.1 make 0.2, and opposite ones cancel.
float VEXO_Axle::SidewaysSlipSum() const {
    float sum = 0;
    for (VEXO_WheelCollider* wheel : Wheels()) sum += wheel ? wheel->SidewaysSlip() : 0;
    return sum;
}

float VEXO_Axle::ForwardSlipSum() const {
    float sum = 0;
    for (VEXO_WheelCollider* wheel : Wheels()) sum += wheel ? wheel->ForwardSlip() : 0;
    return sum;
}

// Output multiplies these values in place, so they need to be set afresh for each step; with a
// multiplier of 2, a stale 100 would become 200 and then 400.
void VEXO_Axle::ReceiveOutput(float left, float right) {
    producedMotorTorqueNM_Left = left;
    producedMotorTorqueNM_Right = right;
}

void VEXO_Axle::Reload() {
    throttleInput = brakeInput = steerInput = handbrakeInput = steerAngle = 0;
    producedMotorTorqueNM_Left = producedMotorTorqueNM_Right = producedBrakeTorqueNM = producedHandbrakeTorqueNM = 0;
    tractionHelpedSidewaysStiffness = 1;
}

void VEXO_Axle::TakeSlot(VEXO_CarController& car) {
    VEXO_Axles* holder = car.AxleManager();
    if (!holder) {
        SetEnabled(false);
        return;
    }
    AxleList& axles = holder->Axles();
    // Axles() may just have collected this axle from the children, so it is added only if it is
    // not in the list yet.
    if (std::find(axles.begin(), axles.end(), this) == axles.end()) axles.emplace_back(this);
}

void VEXO_Axle::OnFrame() {
    const VEXO_CarController* car = CarController();
    if (!car) return;
    throttleInput = car->throttleInput_P;
    steerInput = car->steerInput_P;
    brakeInput = car->brakeInput_P;
    handbrakeInput = car->handbrakeInput_P;
    if (leftWheelCollider && rightWheelCollider) {
        isGrounded = TouchesGround(*leftWheelCollider) || TouchesGround(*rightWheelCollider);
    }
}

void VEXO_Axle::OnPhysicsStep() {
    VEXO_CarController* car = CarController();
    if (!car) return;
    for (VEXO_WheelCollider* wheel : Wheels()) {
        if (wheel) wheel->connectedAxle = this;
    }
    // At `steerSpeed` 1 and a step of 0.02 s the angle moves by up to 3 degrees, so reaching a
    // full 40 takes 14 steps.
    steerAngle =
        MoveTowards(steerAngle, steerInput * maxSteerAngle, steerSpeed * kSteerDegreesPerSecond * Time::Delta());
    producedBrakeTorqueNM = brakeInput * maxBrakeTorque;
    producedHandbrakeTorqueNM = handbrakeInput * maxBrakeTorque;
    ResistRoll(*car);
    Output(*car);
}

void VEXO_Axle::ResistRoll(VEXO_CarController& car) {
    const auto [left, right] = Wheels();
    if (!left || !right || !TouchesGround(*left) || !TouchesGround(*right)) return;
    // Droops of 0.8 on the left and 0.3 on the right give 250 N: the left side, which stands
    // higher on its spring, is pushed down and the right one up by the same amount.
    const float force = (Droop(*left) - Droop(*right)) * antirollForce;
    car.Rigid()->AddForceAtPosition(left->Owner().Up() * -force, left->Owner().Position());
    car.Rigid()->AddForceAtPosition(right->Owner().Up() * force, right->Owner().Position());
}

void VEXO_Axle::Output(VEXO_CarController& car) {
    producedMotorTorqueNM_Left *= powerMultiplier;
    producedMotorTorqueNM_Right *= powerMultiplier;
    producedBrakeTorqueNM *= brakeMultiplier;
    producedHandbrakeTorqueNM *= handbrakeMultiplier;

    const bool handbrakePulled = isHandbrake && handbrakeInput >= kHandbrakeFreePlay;
    // In park the full torque replaces the scaled one, so pedal position and multipliers no longer
    // count. This has to follow the scaling above.
    if (car.Gearbox() && car.Gearbox()->IsParked()) {
        if (isBrake) producedBrakeTorqueNM = maxBrakeTorque;
        if (handbrakePulled) producedHandbrakeTorqueNM = maxBrakeTorque;
    }

    // Each wheel gets half of the axle's brake torque, 2500 of 5000 N m, while the motor torques
    // already come per side.
    const auto apply = [&](VEXO_WheelCollider* wheel, float motorTorque) {
        if (!wheel) return;
        if (isPower) wheel->AddMotorTorque(motorTorque);
        if (isSteer) wheel->ApplySteering(steerMultiplier * steerAngle);
        if (isBrake) wheel->AddBrakeTorque(producedBrakeTorqueNM / 2);
        if (handbrakePulled) wheel->AddHandbrakeTorque(producedHandbrakeTorqueNM / 2);
    };
    apply(leftWheelCollider, producedMotorTorqueNM_Left);
    apply(rightWheelCollider, producedMotorTorqueNM_Right);
}

}  // namespace ll
