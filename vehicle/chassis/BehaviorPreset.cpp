/*
 * Imposes a handling preset on a car, part by part. ApplyBehavior walks through the car and hands
 * each part it finds to the matching Tune overload. Switches and curves are overwritten, while
 * most strengths are only pulled into the preset's range, so a car's own tuning survives where it
 * fits.
 */
#include "vehicle/chassis/BehaviorPreset.h"

#include "platform/physics/RigidBody.h"
#include "vehicle/chassis/VEXO_Axle.h"
#include "vehicle/chassis/VEXO_Axles.h"
#include "vehicle/chassis/VEXO_Stability.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/BehaviorType.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/drivetrain/VEXO_Differential.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"
#include "vehicle/input/VEXO_Input.h"

namespace ll {
namespace {

// With a range of 0.2 to 0.5, a value of 0.3 stays and 0.8 becomes 0.5.
void Limit(float& value, float minimum, float maximum) {
    value = Clamp(value, minimum, maximum);
}

void Tune(VEXO_Stability& aids, const BehaviorType& b) {
    aids.ABS = b.ABS;
    aids.ESP = b.ESP;
    aids.TCS = b.TCS;
    aids.steeringHelper = b.steeringHelper;
    aids.tractionHelper = b.tractionHelper;
    aids.angularDragHelper = b.angularDragHelper;
    Limit(aids.steerHelperStrength, b.steeringHelperStrengthMinimum, b.steeringHelperStrengthMaximum);
    Limit(aids.tractionHelperStrength, b.tractionHelperStrengthMinimum, b.tractionHelperStrengthMaximum);
    Limit(aids.angularDragHelperStrength, b.angularDragHelperMinimum, b.angularDragHelperMaximum);
}

void Tune(VEXO_Input& stage, const BehaviorType& b) {
    stage.steeringCurve = b.steeringCurve;
    stage.steeringLimiter = b.limitSteering;
    stage.counterSteering = b.counterSteering;
    Limit(stage.counterSteerFactor, b.counterSteeringMinimum, b.counterSteeringMaximum);
    // Comes after the new settings, so that input gathered under the old ones is not carried on.
    stage.ResetInputs();
}

void Tune(VEXO_WheelCollider& wheel, const BehaviorType& b) {
    wheel.driftMode = b.driftMode;
    wheel.stableFrictionCurves = b.highSpeedWheelStabilizer;
    // Wheels ahead of their parent's origin get the front curves. A wheel exactly at 0 counts as
    // rear.
    if (wheel.Owner().LocalPosition().z > 0) {
        wheel.SetFrictionCurvesForward(b.forwardExtremumSlip_F, b.forwardExtremumValue_F, b.forwardAsymptoteSlip_F,
                                       b.forwardAsymptoteValue_F);
        wheel.SetFrictionCurvesSideways(b.sidewaysExtremumSlip_F, b.sidewaysExtremumValue_F, b.sidewaysAsymptoteSlip_F,
                                        b.sidewaysAsymptoteValue_F);
    } else {
        wheel.SetFrictionCurvesForward(b.forwardExtremumSlip_R, b.forwardExtremumValue_R, b.forwardAsymptoteSlip_R,
                                       b.forwardAsymptoteValue_R);
        wheel.SetFrictionCurvesSideways(b.sidewaysExtremumSlip_R, b.sidewaysExtremumValue_R, b.sidewaysAsymptoteSlip_R,
                                        b.sidewaysAsymptoteValue_R);
    }
}

void Tune(VEXO_Axle& axle, const BehaviorType& b) {
    // Only ever raised: a car that is already stiffer than the minimum keeps its own value.
    axle.antirollForce = std::max(axle.antirollForce, b.antiRollMinimum);
    Limit(axle.steerSpeed, b.steeringSpeedMinimum, b.steeringSpeedMaximum);
    for (VEXO_WheelCollider* wheel : axle.Wheels()) {
        if (wheel) Tune(*wheel, b);
    }
}

void Tune(VEXO_Gearbox& gearbox, const BehaviorType& b) {
    gearbox.shiftThreshold = b.gearShiftingThreshold;
    Limit(gearbox.shiftingTime, b.gearShiftingDelayMinimum, b.gearShiftingDelayMaximum);
}

}  // namespace

void ApplyBehavior(const BehaviorType& behavior, VEXO_CarController& car) {
    car.Rigid()->angularDamping = behavior.angularDrag;
    if (car.Stability()) Tune(*car.Stability(), behavior);
    if (car.Inputs()) Tune(*car.Inputs(), behavior);
    // A car with fewer than two axles keeps its axle and wheel settings, since wheels are tuned
    // only through their axles.
    if (car.AxleManager() && car.AxleManager()->Axles().size() > 1) {
        for (VEXO_Axle* axle : car.AxleManager()->Axles()) {
            if (axle) Tune(*axle, behavior);
        }
    }
    if (car.Gearbox()) Tune(*car.Gearbox(), behavior);
    for (VEXO_Differential* differential : car.Differentials()) {
        if (differential) differential->differentialType = behavior.differentialType;
    }
}

}  // namespace ll
