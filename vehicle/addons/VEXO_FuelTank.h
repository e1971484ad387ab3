#pragma once

#include "vehicle/core/VEXO_Component.h"

namespace ll {

/// Burns fuel by throttle and engine speed, and stops the engine when there is none left.
class VEXO_FuelTank : public VEXO_Addon {
public:
    float fuelTankCapacity = 60;         ///< the litres in the tank now
    float fuelTankFillAmount = 1;        ///< 0..1 of the full level, as it stood at the last OnFrame
    bool stopEngine = true;              ///< when empty
    float fuelTankCapacityDefault = 60;  ///< the full level: the litres at the start
    float baseLitersPerHour = 1;         ///< without load
    float maxLitersPerHour = 25;         ///< at full throttle and the rev limit
    float minimalIdleThrottle = 0.05f;   ///< the least load while the engine turns
    float currentLitersPerHour = 0;

    /// 0..1 of the full level as the litres stand now, whatever has run since OnFrame. From OnStart on.
    float FillAmountNow() const;

    void Refill() { fuelTankCapacity = fuelTankCapacityDefault; }
    /// One frame's worth of a flow of this many litres a second, up to the full level.
    void Refill(float amountOfFuel);

    void OnStart() override;
    void OnFrame() override;

private:
    void TakeAddonSlot(VEXO_OtherAddons& addons) override;
    /// 0..1.
    float Load(VEXO_CarController& car) const;
};

}  // namespace ll
