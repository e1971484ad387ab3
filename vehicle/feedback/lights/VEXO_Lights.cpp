/*
 * Keeps the list of a car's lamps and the switch states that they read. Lamps enter through
 * RegisterLight or GetAllLights. Each frame drops entries whose lamp is gone, copies the brake and
 * reverse states from the car and advances the blink timer that the indicators share.
 */
#include "vehicle/feedback/lights/VEXO_Lights.h"

#include "platform/core/Time.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/feedback/lights/VEXO_Light.h"

namespace ll {
namespace {

constexpr float kLeastBrakeInput = 0.1f;

}  // namespace

void VEXO_Lights::RegisterLight(VEXO_Light& newLight) {
    // Registering a lamp twice leaves one entry.
    if (std::ranges::find(lights, &newLight, &Ref<VEXO_Light>::Get) == lights.end()) lights.emplace_back(newLight);
    if (newLight.lightType == LightType::Headlight_HighBeam) highBeamLightFound = true;
    if (newLight.lightType == LightType::Taillight) tailLightFound = true;
}

void VEXO_Lights::GetAllLights() {
    // Replaces the list but not the found flags, which RegisterLight sets.
    lights = Owner().GetAllInChildren<VEXO_Light>(Inactive::Include);
}

VEXO_Lights::Lamps VEXO_Lights::Headlights() const {
    return OfTypes({LightType::Headlight_LowBeam, LightType::Headlight_HighBeam});
}

VEXO_Lights::Lamps VEXO_Lights::Brakelights() const {
    return OfTypes({LightType::Brakelight, LightType::Taillight});
}

VEXO_Lights::Lamps VEXO_Lights::Reverselights() const {
    return OfTypes({LightType::Reverselight});
}

VEXO_Lights::Lamps VEXO_Lights::Indicatorlights() const {
    return OfTypes({LightType::IndicatorLeftLight, LightType::IndicatorRightLight});
}

void VEXO_Lights::OnFrame() {
    CheckLights();
    Inputs();
    IndicatorTimer();
}

void VEXO_Lights::TakeSlot(VEXO_CarController& car) {
    car.Lights.Set(this);
}

VEXO_Lights::Lamps VEXO_Lights::OfTypes(std::initializer_list<LightType> types) const {
    Lamps found;
    for (const Ref<VEXO_Light>& lamp : lights) {
        // A lamp destroyed since the last CheckLights is still listed as null, hence the test.
        if (lamp && std::ranges::find(types, lamp->lightType) != types.end()) found.push_back(lamp);
    }
    return found;
}

void VEXO_Lights::CheckLights() {
    // One pass by index: the lamp that moves into a freed place waits for the next frame's pass.
    for (std::size_t i = 0; i < lights.size(); ++i) {
        if (!lights[i]) lights.erase(lights.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void VEXO_Lights::Inputs() {
    const VEXO_CarController* car = CarController();
    // Without a car the two states keep their last values.
    if (!car) return;
    brakeLights = car->brakeInput_V >= kLeastBrakeInput;
    reverseLights = car->reversingNow;
}

void VEXO_Lights::IndicatorTimer() {
    // Held at 0 while no indicator is on, so a blink begins with its lit half.
    indicatorTimer = indicatorsLeft || indicatorsRight || indicatorsAll ? indicatorTimer + Time::Delta() : 0;
    // The overshoot is dropped rather than carried over: 0.99 plus 0.02 gives 0, which keeps the
    // timer below one period even after a long frame.
    if (indicatorTimer >= kBlinkPeriod) indicatorTimer = 0;
}

}  // namespace ll
