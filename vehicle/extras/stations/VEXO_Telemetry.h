#pragma once

#include <vector>

#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class Text;
class VEXO_CarController;
class VEXO_WheelCollider;

/// Lists the live values of the player's car, for tuning. Any label may be left unset.
class VEXO_Telemetry : public VEXO_GenericComponent {
public:
    struct WheelInfo {
        Ref<Text> wheelName;
        Ref<Text> RPM_Wheel;
        Ref<Text> Torque_Wheel;
        Ref<Text> Brake_Wheel;
        Ref<Text> Force_Wheel;
        Ref<Text> Angle_Wheel;
        Ref<Text> Sideways_Wheel;
        Ref<Text> Forward_Wheel;
        Ref<Text> GroundHit_Wheel;
    };

    Ref<VEXO_CarController> carController;
    /// One for each of the first four wheels. A row without a wheel is blank.
    std::vector<WheelInfo> wheelInfos;
    Ref<Text> ABS, ESP, TCS;
    Ref<Text> wheelSpeed, physicalSpeed, engineRPM, gear, finalTorque, controllable;
    Ref<Text> throttle_P, steer_P, brake_P, handbrake_P, clutch_P;
    Ref<Text> throttle_V, steer_V, brake_V, handbrake_V, clutch_V;

    void OnFrame() override;

private:
    void ShowWheels(VEXO_CarController& car) const;
    static void ShowWheel(const WheelInfo& row, VEXO_WheelCollider& wheel);
    void ShowAids(VEXO_CarController& car) const;
    void ShowDrivetrain(const VEXO_CarController& car) const;
    void ShowInputs(const VEXO_CarController& car) const;
};

}  // namespace ll
