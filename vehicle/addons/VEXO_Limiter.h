#pragma once

#include <vector>

#include "vehicle/core/VEXO_Component.h"

namespace ll {

/// Cuts the fuel above a speed of its own for each gear.
class VEXO_Limiter : public VEXO_Addon {
public:
    std::vector<float> limitSpeedAtGear;  ///< km/h; 0 or less for no limit
    bool autoSet = false;                 ///< use each gear's top speed
    bool limitingNow = false;
    bool applyDownhillForce = true;    ///< also hold the body back, as a cut cannot on a slope
    float downhillForceStrength = 20;  ///< m/s2

    /// For builders: one entry, without a limit, for each gear of the car. Without a gearbox the limiter is disabled.
    void ResetLimits();

    void Reload() override;
    void OnPhysicsStep() override;

private:
    void TakeAddonSlot(VEXO_OtherAddons& addons) override;
    void SetLimiting(bool limiting);
};

}  // namespace ll
