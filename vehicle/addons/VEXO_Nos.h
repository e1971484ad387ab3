#pragma once

#include "vehicle/core/VEXO_Component.h"

namespace ll {

/// The nitrous boost: a few seconds of extra torque that come back after a rest.
class VEXO_Nos : public VEXO_Addon {
public:
    bool nosInUse = false;
    float torqueMultiplier = 2.5f;
    float amount = 1;           ///< what is left, 0..1
    float durationTime = 3;     ///< seconds in a full bottle
    float timer = 3;            ///< seconds left
    float regenerateTime = 2;   ///< seconds of rest before it refills
    float regenerateTimer = 1;  ///< seconds rested
    float regenerateRate = 1;   ///< seconds of boost regained a second

    void Reload() override;
    void OnFrame() override;

private:
    void TakeAddonSlot(VEXO_OtherAddons& addons) override;
    void Regenerate();
};

}  // namespace ll
