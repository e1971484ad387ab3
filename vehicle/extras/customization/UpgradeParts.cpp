/*
 * Applies upgrade levels to a car. The base class does the work in Apply: it finds the value on
 * the car, remembers what it was built with, interpolates from there by level and lets the
 * subclass pass the result on. Each subclass supplies the pointer to its value and the message for
 * a car that lacks it; brakes and top speed also update what follows from theirs. SetLevel only
 * stores the level, so UpdateStats has to follow before the car changes.
 */
#include "vehicle/extras/customization/UpgradeParts.h"

#include "platform/core/Log.h"
#include "vehicle/chassis/VEXO_Axle.h"
#include "vehicle/chassis/VEXO_Axles.h"
#include "vehicle/chassis/VEXO_Stability.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/drivetrain/VEXO_Engine.h"

namespace ll {

void UpgradePart::SetLevel(int newLevel) {
    if (newLevel <= kTopLevel) level = newLevel;
}

void UpgradePart::UpdateStats() {
    Apply(false);
}

void UpgradePart::Restore() {
    level = 0;
    Apply(true);
}

float* UpgradePart::ValueOrError() {
    if (float* value = CarController() ? FindValue(*CarController()) : nullptr) return value;
    Log::Error("{}", Complaint());
    SetEnabled(false);
    return nullptr;
}

void UpgradePart::Apply(bool restoring) {
    float* value = ValueOrError();
    if (!value) return;
    float& built = BuiltValue();
    // Zero or less, such as kNotTaken, means not recorded yet. It must be taken before the value
    // is overwritten, or upgrades would pile up. An engine built with 400 at efficiency 1.15 gets
    // 424 at level 2 and 460 at level 5.
    if (built <= 0) built = *value;
    *value = Lerp(built, built * efficiency, static_cast<float>(level) / kTopLevel);
    Spread(*CarController(), *value, restoring);
}

float* VEXO_VehicleUpgrade_Engine::FindValue(VEXO_CarController& car) {
    return car.Engine() ? &car.Engine()->maximumTorqueAsNM : nullptr;
}

const char* VEXO_VehicleUpgrade_Engine::Complaint() const {
    return "Engine couldn't found in the vehicle. VEXO_VehicleUpgrade_Engine needs it to upgrade the engine level";
}

float* VEXO_VehicleUpgrade_Brake::FindValue(VEXO_CarController& car) {
    return car.FrontAxle() ? &car.FrontAxle()->maxBrakeTorque : nullptr;
}

const char* VEXO_VehicleUpgrade_Brake::Complaint() const {
    return "Axles couldn't found in your vehicle. VEXO_VehicleUpgrade_Brake needs it to upgrade the brake level.";
}

void VEXO_VehicleUpgrade_Brake::Spread(VEXO_CarController& car, float value, bool restoring) {
    for (VEXO_Axle* axle : car.AxleManager()->Axles()) {
        // Null entries are passed over. The front axle already holds the value, as Apply wrote it
        // through the pointer from FindValue.
        if (axle && (!restoring || axle == car.RearAxle())) axle->maxBrakeTorque = value;
    }
}

float* VEXO_VehicleUpgrade_Handling::FindValue(VEXO_CarController& car) {
    return car.Stability() ? &car.Stability()->tractionHelperStrength : nullptr;
}

const char* VEXO_VehicleUpgrade_Handling::Complaint() const {
    return "Stability component couldn't found in the vehicle. VEXO_VehicleUpgrade_Handling needs it to upgrade "
           "handling.";
}

float* VEXO_VehicleUpgrade_Speed::FindValue(VEXO_CarController& car) {
    return car.Engine() ? &car.Engine()->maximumSpeed : nullptr;
}

const char* VEXO_VehicleUpgrade_Speed::Complaint() const {
    return "Engine couldn't found in the vehicle. VEXO_VehicleUpgrade_Speed needs it to upgrade the speed level";
}

void VEXO_VehicleUpgrade_Speed::Spread(VEXO_CarController& car, float /*value*/, bool /*restoring*/) {
    // The engine can't be null here, because Apply returns before Spread when FindValue has found
    // none.
    car.Engine()->UpdateMaximumSpeed();
}

}  // namespace ll
