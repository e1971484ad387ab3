#pragma once

#include "platform/core/Component.h"

namespace ll {

class VEXO_CarController;
class VEXO_FuelTank;

/// The car that the vehicle registry reports as the player's; null until there is one.
VEXO_CarController* PlayerCar();
/// Null for no car, or for a car without a tank.
VEXO_FuelTank* FuelTankOf(VEXO_CarController* car);

/// The game's access to the car's fuel.
class CarManagement : public Component {
public:
    static inline Ref<CarManagement> Instance;

    float maxFuelTankCapacity = 10;  ///< litres

    /// What does not fit is spilt.
    void FillCar(float liters);
    /// In litres; 0 until the car is known.
    float GetRemainingFuel() const;
    void SetCarStats();

    void OnCreate() override { Instance = this; }
    void OnStart() override;

private:
    Ref<VEXO_CarController> car;
};

}  // namespace ll
