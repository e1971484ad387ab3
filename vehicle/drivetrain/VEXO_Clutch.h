#pragma once

#include <algorithm>

#include "vehicle/core/VEXO_Component.h"
#include "vehicle/core/VEXO_Output.h"

namespace ll {

/// Passes the engine's torque on as far as it is engaged, and works its own pedal.
class VEXO_Clutch : public VEXO_Component {
public:
    bool overrideClutch = false;
    float clutchInput = 1;     ///< 0 engaged, 1 pressed
    float clutchInputRaw = 1;  ///< before it snaps to either end
    /// 0..1: how far the clutch slips to keep the engine off a stall. Unlike the pedal it takes no torque away: a
    /// slipping clutch still passes on all that the engine makes.
    float stallSlip = 0;
    float clutchInertia = 0.5f;   ///< 0..1; the pedal moves 2 (1 - inertia) a second
    bool automaticClutch = true;  ///< when off the pedal stays where it is unless overridden
    bool forceToPressClutch = false;
    bool pressClutchWhileShiftingGears = true;
    bool pressClutchWhileHandbraking = true;
    float engageRPM = 1600;  ///< below this the clutch slips a little under throttle
    float receivedTorqueAsNM = 0;
    float producedTorqueAsNM = 0;

    VEXO_Event_Output outputEvent;
    VEXO_Output output;

    void ReceiveOutput(const VEXO_Output& received) { receivedTorqueAsNM = received.NM; }
    /// How free of the wheels the engine turns: 0 locked to them, 1 free.
    float Slip() const { return std::max(clutchInput, stallSlip); }

    void OverrideInput(float targetInput);
    void DisableOverride() { overrideClutch = false; }

    void Reload() override;
    void OnPhysicsStep() override;

private:
    void TakeSlot(VEXO_CarController& car) override;
    void WorkPedal(const VEXO_CarController& car);
    float WantedPedal(const VEXO_CarController& car) const;
    void Output();
};

}  // namespace ll
