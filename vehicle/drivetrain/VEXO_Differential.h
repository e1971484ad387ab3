#pragma once

#include "vehicle/core/DrivetrainTypes.h"
#include "vehicle/core/VEXO_Component.h"
#include "vehicle/core/VEXO_Output.h"

namespace ll {

class VEXO_Axle;

/// Multiplies its share of the gearbox's torque by the final drive and splits it between the wheels of one axle,
/// moving torque from the faster wheel to the slower.
class VEXO_Differential : public VEXO_Component {
public:
    using DifferentialType = ll::DifferentialType;

    bool overrideDifferential = false;
    DifferentialType differentialType = DifferentialType::Limited;
    float limitedSlipRatio = 80;    ///< percent of that move which a Limited unit takes back
    float finalDriveRatio = 3.73f;  ///< the engine rewrites it from its wanted top speed
    float receivedTorqueAsNM = 0;
    float producedTorqueAsNM = 0;
    float leftWheelRPM = 0;  ///< without sign
    float rightWheelRPM = 0;
    float wheelSlipRatio = 0;      ///< 0..1
    float leftWheelSlipRatio = 0;  ///< share of the torque moved away from this side
    float rightWheelSlipRatio = 0;
    float outputLeft = 0;  ///< N m
    float outputRight = 0;
    Ref<VEXO_Axle> connectedAxle;

    void ReceiveOutput(const VEXO_Output& received) { receivedTorqueAsNM = received.NM; }

    /// Hands the axle these torques at once, and freezes the split until the override ends.
    void OverrideDifferential(float targetOutputLeft, float targetOutputRight);
    void DisableOverride() { overrideDifferential = false; }

    void Reload() override;
    void OnPhysicsStep() override;

private:
    void TakeSlot(VEXO_CarController& car) override;
    void MeasureSlip();
    /// How much of the wheels' speed difference moves torque, 0..1.
    float Openness() const;
    void Deliver(float left, float right);
};

}  // namespace ll
