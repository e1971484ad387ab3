#pragma once

#include "vehicle/core/VEXO_Component.h"

namespace ll {

class VEXO_Axle;
class VEXO_Axles;

/// The driver aids. ABS, ESP and TCS leave requests on the wheels; the helpers act on the body itself.
class VEXO_Stability : public VEXO_Component {
public:
    // Taken from the car at the start.
    Ref<VEXO_Axles> AxleManager;
    Ref<VEXO_Axle> frontAxle;
    Ref<VEXO_Axle> rearAxle;

    bool ABS = true;
    bool ESP = true;
    bool TCS = true;
    float engageABSThreshold = 0.35f;  ///< slip
    float engageESPThreshold = 0.35f;  ///< slip of an axle's two wheels together
    float engageTCSThreshold = 0.35f;
    float ABSIntensity = 1;  ///< 0..1
    float ESPIntensity = 1;
    float TCSIntensity = 1;
    bool ABSEngaged = false;  ///< acted in this step
    bool ESPEngaged = false;
    bool TCSEngaged = false;

    bool steeringHelper = true;      ///< bleeds off sliding and turns the body with the steering
    bool tractionHelper = true;      ///< softens the front tyres while the driver steers into a slide
    bool angularDragHelper = false;  ///< damps turning more the faster the car goes
    bool driftAngleLimiter = false;
    float maxDriftAngle = 35;  ///< degrees
    float driftAngleCorrectionFactor = 5;
    float steerHelperStrength = 0.025f;
    float tractionHelperStrength = 0.05f;
    float angularDragHelperStrength = 0.075f;

    float groundedFactor = 0;    ///< 0..1; rises while the car is on the ground
    float wheelForceFactor = 0;  ///< the share of the car's weight on its wheels, smoothed

    void Reload() override;
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void TakeSlot(VEXO_CarController& car) override;

    void UpdateGroundedFactor(VEXO_CarController& car);
    void UpdateESP();
    void UpdateTCS(VEXO_CarController& car);
    void UpdateABS(VEXO_CarController& car);

    float WeightOnWheels(VEXO_CarController& car) const;
    void HelpSteering(VEXO_CarController& car);
    void HelpTraction(VEXO_CarController& car);
    void HelpAngularDrag(VEXO_CarController& car) const;
    void LimitDriftAngle(VEXO_CarController& car) const;
    void AssistDrift(VEXO_CarController& car) const;
};

}  // namespace ll
