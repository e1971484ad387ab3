/*
 * Turns throttle and engine speed into a burn rate and takes the fuel off the tank frame by frame.
 * OnStart fixes the full level that filling and the fill amount are measured against. OnFrame
 * records the fill amount before it burns, so the stored value is that of the frame's start.
 */
#include "vehicle/addons/VEXO_FuelTank.h"

#include "platform/core/Time.h"
#include "vehicle/core/Units.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/drivetrain/VEXO_Engine.h"

namespace ll {
namespace {

constexpr float kSecondsPerHour = 3600;
constexpr float kTurningRpm = 100;
/// A rev limit this low is taken for a mistake, and a typical one stands in for it.
constexpr float kImplausibleRevLimit = 1000;
constexpr float kTypicalRevLimit = 6000;

}  // namespace

void VEXO_FuelTank::Refill(float amountOfFuel) {
    fuelTankCapacity = std::min(fuelTankCapacity + Time::Delta() * amountOfFuel, fuelTankCapacityDefault);
}

float VEXO_FuelTank::FillAmountNow() const {
    return Clamp01(QuotientOrZero(fuelTankCapacity, fuelTankCapacityDefault));
}

void VEXO_FuelTank::TakeAddonSlot(VEXO_OtherAddons& addons) {
    addons.FuelTank.Set(this);
}

void VEXO_FuelTank::OnStart() {
    fuelTankCapacityDefault = fuelTankCapacity;
}

void VEXO_FuelTank::OnFrame() {
    fuelTankFillAmount = FillAmountNow();

    VEXO_CarController* car = CarController();
    VEXO_Engine* engine = car ? car->Engine() : nullptr;
    if (!engine || !engine->engineRunning) return;

    // With the default rates, a load of 0.5 burns 1 + 0.5 * 24 = 13 litres an hour.
    currentLitersPerHour = Lerp(baseLitersPerHour, maxLitersPerHour, Load(*car));
    fuelTankCapacity -= Time::Delta() * currentLitersPerHour / kSecondsPerHour;
    if (fuelTankCapacity > 0) return;
    fuelTankCapacity = 0;
    if (stopEngine) engine->StopEngine();
}

float VEXO_FuelTank::Load(VEXO_CarController& car) const {
    const VEXO_Engine& engine = *car.Engine();
    float throttle = car.throttleInput_V;
    // A turning engine burns something even with the pedal released. At or below this speed the
    // throttle counts as it is.
    if (engine.engineRPM > kTurningRpm) throttle = std::max(throttle, minimalIdleThrottle);
    const float revLimit = engine.maxEngineRPM > kImplausibleRevLimit ? car.maxEngineRPM : kTypicalRevLimit;
    return throttle * Clamp01(engine.engineRPM / revLimit);
}

}  // namespace ll
