/*
 * Finds the player's car through the vehicle registry and reads or tops up its fuel. The car is
 * looked up 0.1 s after the start and kept, and the fuel methods work on that kept car.
 */
#include "game/road/car/CarManagement.h"

#include "vehicle/addons/VEXO_FuelTank.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/core/VEXO_SceneManager.h"

namespace ll {

VEXO_CarController* PlayerCar() {
    return VEXO_SceneManager::Instance().activePlayerVehicle;
}

VEXO_FuelTank* FuelTankOf(VEXO_CarController* car) {
    VEXO_OtherAddons* addons = car ? car->OtherAddonsManager() : nullptr;
    return addons ? addons->FuelTank() : nullptr;
}

void CarManagement::OnStart() {
    constexpr float kRegistrationDelay = 0.1f;
    CallAfter(kRegistrationDelay, [this] { SetCarStats(); });
}

void CarManagement::SetCarStats() {
    car = PlayerCar();
}

void CarManagement::FillCar(float liters) {
    VEXO_FuelTank* tank = FuelTankOf(car);
    // The tank's fuelTankCapacity is used as the litres now in it. With 9 in the tank and a limit
    // of 10, adding 2 gives 10.
    if (tank) tank->fuelTankCapacity = std::min(tank->fuelTankCapacity + liters, maxFuelTankCapacity);
}

float CarManagement::GetRemainingFuel() const {
    const VEXO_FuelTank* tank = FuelTankOf(car);
    return tank ? tank->fuelTankCapacity : 0;
}

}  // namespace ll
