/*
 * Each physics step scales the last received torque by the final drive, splits it by the wheels'
 * speed difference and hands both shares to the axle. The slip ratios outlive a step, so an
 * override, which skips measuring them, keeps the split as it was.
 */
#include "vehicle/drivetrain/VEXO_Differential.h"

#include "vehicle/chassis/VEXO_Axle.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/Units.h"
#include "vehicle/core/VEXO_CarController.h"

namespace ll {
namespace {

float SpeedOf(VEXO_WheelCollider* wheel) {
    return wheel && wheel->IsActiveAndEnabled() ? std::abs(wheel->GetWheelCollider().Rpm()) : 0;
}

}  // namespace

void VEXO_Differential::OverrideDifferential(float targetOutputLeft, float targetOutputRight) {
    overrideDifferential = true;
    Deliver(targetOutputLeft, targetOutputRight);
}

void VEXO_Differential::Reload() {
    receivedTorqueAsNM = producedTorqueAsNM = 0;
    leftWheelRPM = rightWheelRPM = 0;
    wheelSlipRatio = leftWheelSlipRatio = rightWheelSlipRatio = 0;
    outputLeft = outputRight = 0;
}

void VEXO_Differential::TakeSlot(VEXO_CarController& car) {
    car.UpdateDifferentials();
}

void VEXO_Differential::OnPhysicsStep() {
    if (!connectedAxle) return;
    if (!overrideDifferential) MeasureSlip();
    const float torque = receivedTorqueAsNM * finalDriveRatio;
    Deliver(torque * (0.5f - leftWheelSlipRatio), torque * (0.5f - rightWheelSlipRatio));
}

void VEXO_Differential::MeasureSlip() {
    leftWheelRPM = SpeedOf(connectedAxle->leftWheelCollider);
    rightWheelRPM = SpeedOf(connectedAxle->rightWheelCollider);
    // With a Limited unit at 80 percent, 300 RPM left and 100 right give a lead of 200 / 400 =
    // 0.5, times an openness of 0.2 is 0.1: the left wheel gets 0.4 of the torque, the right 0.6.
    // The two ratios are opposites, so the shares still add up to the whole.
    const float leftLead = QuotientOrZero(leftWheelRPM - rightWheelRPM, leftWheelRPM + rightWheelRPM);
    wheelSlipRatio = std::abs(leftLead);
    leftWheelSlipRatio = leftLead * Openness();
    rightWheelSlipRatio = -leftWheelSlipRatio;
}

float VEXO_Differential::Openness() const {
    if (differentialType == DifferentialType::Open) return 1;
    return differentialType == DifferentialType::Limited ? 1 - limitedSlipRatio / 100 : 0;
}

void VEXO_Differential::Deliver(float left, float right) {
    outputLeft = left;
    outputRight = right;
    producedTorqueAsNM = left + right;
    if (!connectedAxle) return;
    connectedAxle->isPower = true;
    connectedAxle->ReceiveOutput(left, right);
}

}  // namespace ll
