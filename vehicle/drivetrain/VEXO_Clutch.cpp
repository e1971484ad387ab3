#include "vehicle/drivetrain/VEXO_Clutch.h"

#include "platform/core/Time.h"
#include "vehicle/core/VEXO_CarController.h"

namespace ll {
namespace {

constexpr float kStandstillSpeed = 10;  ///< km/h
constexpr float kBiteThrottle = 0.1f;   ///< lets the pedal out fully at a standstill
constexpr float kPullAwaySlip = 0.25f;
constexpr float kPullAwayBand = 100;  ///< RPM
/// Below idle by this share of it, the pedal is fully down.
constexpr float kStallBand = 0.3f;
constexpr float kPulledHandbrake = 0.75f;
constexpr float kSnapMargin = 0.02f;

}  // namespace

void VEXO_Clutch::OverrideInput(float targetInput) {
    clutchInput = clutchInputRaw = targetInput;
    stallSlip = 0;
    overrideClutch = true;
}

void VEXO_Clutch::Reload() {
    receivedTorqueAsNM = producedTorqueAsNM = stallSlip = 0;
    clutchInput = clutchInputRaw = 1;
}

void VEXO_Clutch::TakeSlot(VEXO_CarController& car) {
    car.Clutch.Set(this);
}

void VEXO_Clutch::OnPhysicsStep() {
    const VEXO_CarController* car = CarController();
    if (!car) return;
    if (!overrideClutch) {
        if (automaticClutch) WorkPedal(*car);
        clutchInput = forceToPressClutch ? 1 : Clamp01(clutchInput);
    }
    Output();
}

void VEXO_Clutch::WorkPedal(const VEXO_CarController& car) {
    clutchInputRaw = MoveTowards(clutchInputRaw, WantedPedal(car), 2 * (1 - clutchInertia) * Time::Delta());
    clutchInput = clutchInputRaw;
    if (clutchInput > 1 - kSnapMargin) clutchInput = 1;
    if (clutchInput < kSnapMargin) clutchInput = 0;
    // Wheels that cannot turn, against a wall, would drag the engine down to a stall; a driver's foot slips the clutch
    // at once and keeps the engine near its idle, still pushing. It lets go as soon as the engine picks up.
    stallSlip = car.throttleInput_P > kBiteThrottle
                    ? Clamp01((car.minEngineRPM - car.engineRPM) / (kStallBand * car.minEngineRPM))
                    : 0;
}

float VEXO_Clutch::WantedPedal(const VEXO_CarController& car) const {
    if (pressClutchWhileHandbraking && car.handbrakeInput_V >= kPulledHandbrake) return 1;
    if (pressClutchWhileShiftingGears && car.shiftingNow) return 1;

    const float throttle = car.throttleInput_P;
    float pedal = car.AbsoluteSpeed() < kStandstillSpeed ? 1 - Clamp01(throttle / kBiteThrottle) : 0;
    if (throttle > kBiteThrottle) pedal += kPullAwaySlip * Clamp01((engageRPM - car.engineRPM) / kPullAwayBand);
    return Clamp01(pedal);
}

void VEXO_Clutch::Output() {
    producedTorqueAsNM = receivedTorqueAsNM * (1 - clutchInput);
    output.NM = producedTorqueAsNM;
    outputEvent.Raise(output);
}

}  // namespace ll
