#pragma once

#include <string>

#include "platform/math/Curve.h"
#include "vehicle/core/DrivetrainTypes.h"

namespace ll {

/// A behaviour preset: one way for every car to handle. A pair of bounds keeps a car's own value where it lies between
/// them.
struct BehaviorType {
    std::string behaviorName = "New Behavior";

    bool ABS = true;
    bool ESP = true;
    bool TCS = true;
    bool steeringHelper = true;
    bool tractionHelper = true;
    bool angularDragHelper = false;
    bool highSpeedWheelStabilizer = false;
    bool driftMode = false;
    bool driftAngleLimiter = false;
    float driftAngleLimit = 30;  ///< degrees
    float driftAngleCorrectionFactor = 3;

    /// Multiplies the steering input by km/h. These keys are degrees of a 40 degree lock: a preset that is meant to be
    /// driven brings them into 0..1.
    Curve steeringCurve{{0, 40}, {50, 20}, {100, 11}, {150, 6}, {200, 5}};
    float steeringSensitivity = 1;
    bool counterSteering = true;
    bool limitSteering = true;
    DifferentialType differentialType = DifferentialType::Open;

    float counterSteeringMinimum = 0.5f;
    float counterSteeringMaximum = 1;
    float steeringSpeedMinimum = 0.5f;
    float steeringSpeedMaximum = 1;
    float steeringHelperStrengthMinimum = 0.1f;
    float steeringHelperStrengthMaximum = 1;
    float tractionHelperStrengthMinimum = 0.1f;
    float tractionHelperStrengthMaximum = 1;
    float angularDrag = 0.1f;
    float angularDragHelperMinimum = 0.1f;
    float angularDragHelperMaximum = 1;
    float antiRollMinimum = 500;
    float gearShiftingThreshold = 0.8f;
    float gearShiftingDelayMinimum = 0.15f;  ///< s
    float gearShiftingDelayMaximum = 0.5f;

    // The tyres' friction curves: _F for the front wheels, _R for the rear.
    float forwardExtremumSlip_F = 0.4f;
    float forwardExtremumValue_F = 1;
    float forwardAsymptoteSlip_F = 0.8f;
    float forwardAsymptoteValue_F = 0.5f;

    float forwardExtremumSlip_R = 0.4f;
    float forwardExtremumValue_R = 0.95f;
    float forwardAsymptoteSlip_R = 0.75f;
    float forwardAsymptoteValue_R = 0.5f;

    float sidewaysExtremumSlip_F = 0.4f;
    float sidewaysExtremumValue_F = 1;
    float sidewaysAsymptoteSlip_F = 0.5f;
    float sidewaysAsymptoteValue_F = 0.75f;

    float sidewaysExtremumSlip_R = 0.4f;
    float sidewaysExtremumValue_R = 1.05f;
    float sidewaysAsymptoteSlip_R = 0.5f;
    float sidewaysAsymptoteValue_R = 0.8f;
};

}  // namespace ll
