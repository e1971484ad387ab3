/*
 * Picks a gear in each physics step and turns the torque last received into torque for the
 * differentials. SelectGear settles the state and gearInput, then Output applies the ratio and
 * raises the event. A change is a routine: ShiftToGear starts ChangeGear, which raises
 * shiftingNow, waits, then writes state and gear; meanwhile SelectGear holds Neutral, so no torque
 * passes. Reverse has no index of its own: currentGear is clamped to 0 and the state alone carries
 * the direction. An override skips SelectGear but not Output.
 */
#include "vehicle/drivetrain/VEXO_Gearbox.h"

#include "platform/core/Time.h"
#include "vehicle/core/Units.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/drivetrain/VEXO_Engine.h"

namespace ll {
namespace {

constexpr float kFastestIntoReverse = 20;  ///< km/h
constexpr float kHoldSeconds = 1;
constexpr float kHoldOver = 0.02f;  ///< seconds left
constexpr float kLongestHold = 10;

std::vector<float> StockRatios(int gears) {
    switch (gears) {
        case 1: return {1};
        case 2: return {2, 1};
        case 3: return {2, 1.5f, 1};
        case 4: return {2.86f, 1.62f, 1, 0.72f};
        case 5: return {4.23f, 2.52f, 1.66f, 1.22f, 1};
        case 6: return {4.35f, 2.5f, 1.66f, 1.23f, 1, 0.85f};
        case 7: return {4.5f, 2.5f, 1.66f, 1.23f, 1, 0.9f, 0.8f};
        case 8: return {4.6f, 2.5f, 1.86f, 1.43f, 1.23f, 1.05f, 0.9f, 0.72f};
        // A negative count gives an empty list, which HasGears() reports as no gearbox.
        default: return std::vector<float>(std::max(gears, 0), 0);
    }
}

GearState StateAt(SemiAutomaticDNRPGear selector) {
    switch (selector) {
        case SemiAutomaticDNRPGear::D: return GearState::InForwardGear;
        case SemiAutomaticDNRPGear::N: return GearState::Neutral;
        case SemiAutomaticDNRPGear::R: return GearState::InReverseGear;
        case SemiAutomaticDNRPGear::P: break;
    }
    return GearState::Park;
}

}  // namespace

bool VEXO_Gearbox::IsParked() const {
    return transmissionType == TransmissionType::Automatic_DNRP && automaticGearSelector == SemiAutomaticDNRPGear::P;
}

bool VEXO_Gearbox::SelectorAllows(SemiAutomaticDNRPGear position) const {
    return transmissionType != TransmissionType::Automatic_DNRP || automaticGearSelector == position;
}

void VEXO_Gearbox::ShiftUp() {
    if (!SelectorAllows(SemiAutomaticDNRPGear::D)) return;
    if (IsInReverse()) {
        ShiftToGear(0);
    } else if (currentGear < GearCount() - 1) {
        ShiftToGear(currentGear + 1);
    }
}

void VEXO_Gearbox::ShiftDown() {
    if (!SelectorAllows(SemiAutomaticDNRPGear::D)) return;
    if (currentGear >= 1) {
        ShiftToGear(currentGear - 1);
    } else {
        // Under Automatic_DNRP this does nothing, since getting here needs the selector at D and
        // ShiftReverse wants it at R.
        ShiftReverse();
    }
}

void VEXO_Gearbox::ShiftReverse() {
    const VEXO_CarController* car = CarController();
    if (SelectorAllows(SemiAutomaticDNRPGear::R) && car && car->speed <= kFastestIntoReverse) ShiftToGear(kReverseGear);
}

void VEXO_Gearbox::ShiftToGear(int gear) {
    if (!shiftingNow) gearChange = Run(ChangeGear(gear));
}

void VEXO_Gearbox::ShiftToN() {
    if (shiftingNow) return;
    GearState& state = currentGearState.gearState;
    // A toggle that forgets where it came from: Reverse goes to Neutral, and the next call leads
    // to a forward gear. Under Automatic_DNRP the next SelectGear overwrites the result with the
    // selector's state.
    state = state == GearState::Neutral ? GearState::InForwardGear : GearState::Neutral;
}

Routine VEXO_Gearbox::ChangeGear(int gear) {
    shiftingNow = true;
    co_await Seconds(shiftingTime);
    // Starts the hold that OnFrame counts down and SelectAutomatically waits for.
    lastTimeShifted = kHoldSeconds;
    currentGearState.gearState = gear == kReverseGear ? GearState::InReverseGear : GearState::InForwardGear;
    shiftingNow = false;
    // kReverseGear (-1) becomes 0 here, so reverse uses the first ratio.
    currentGear = ClampGear(gear);
}

void VEXO_Gearbox::OverrideGear(int targetGear, float targetGearInput, GearState gearState) {
    currentGear = ClampGear(targetGear);
    gearInput = targetGearInput;
    currentGearState.gearState = gearState;
    overrideGear = true;
}

void VEXO_Gearbox::InitGears(int totalGears) {
    gearRatios = StockRatios(totalGears);
    currentGear = ClampGear(currentGear);
}

float VEXO_Gearbox::TopSpeedOf(int gear) {
    const VEXO_CarController* car = CarController();
    // Speed at equal revs is inverse to the ratio, and the last gear is taken to reach
    // maximumSpeed. With the default ratios and a maximum of 240 km/h, first gear tops out at 240
    // * 0.85 / 4.35 = 46.9 km/h and second at 81.6.
    return car ? QuotientOrZero(car->maximumSpeed * gearRatios.back(), gearRatios[gear]) : 0;
}

const std::vector<float>& VEXO_Gearbox::TargetSpeeds() {
    targetSpeeds.resize(gearRatios.size());
    for (int gear = 0; gear < GearCount(); ++gear) targetSpeeds[gear] = TopSpeedOf(gear);
    return targetSpeeds;
}

std::vector<float> VEXO_Gearbox::FindTargetSpeed() {
    return TargetSpeeds();
}

const std::vector<float>& VEXO_Gearbox::GearRPMs() {
    const VEXO_Engine* engine = CarController() ? CarController()->Engine() : nullptr;
    gearRPMs.clear();
    for (const float ratio : gearRatios) gearRPMs.push_back(engine ? QuotientOrZero(engine->maxEngineRPM, ratio) : 0);
    return gearRPMs;
}

int VEXO_Gearbox::FindEligibleGear() {
    const VEXO_CarController* car = CarController();
    for (int gear = 0; car && gear < GearCount(); ++gear) {
        if (TopSpeedOf(gear) > car->speed) return gear;
    }
    return 0;
}

void VEXO_Gearbox::Reload() {
    // The routine has to stop first, or it would finish later and overwrite the state and gear set
    // below. It can then no longer clear shiftingNow, so that is done by hand.
    Stop(gearChange);
    shiftingNow = false;
    lastTimeShifted = 0;
    currentGearState.gearState = defaultGearState;
    currentGear = 0;
    gearInput = receivedTorqueAsNM = producedTorqueAsNM = 0;
}

void VEXO_Gearbox::TakeSlot(VEXO_CarController& car) {
    car.Gearbox.Set(this);
}

void VEXO_Gearbox::OnFrame() {
    lastTimeShifted = Clamp(lastTimeShifted - Time::Delta(), 0, kLongestHold);
}

void VEXO_Gearbox::OnPhysicsStep() {
    VEXO_CarController* car = CarController();
    if (!car) return;
    if (!overrideGear) SelectGear(*car);
    Output(*car);
}

void VEXO_Gearbox::SelectGear(const VEXO_CarController& car) {
    GearState& state = currentGearState.gearState;
    if (transmissionType == TransmissionType::Automatic_DNRP) state = StateAt(automaticGearSelector);
    if (transmissionType != TransmissionType::Manual && HasGears()) SelectAutomatically(car);

    // The order sets the priority: forceToRGear beats forceToNGear, and a running change beats
    // both.
    if (forceToNGear) state = GearState::Neutral;
    if (forceToRGear) state = GearState::InReverseGear;
    if (shiftingNow) state = GearState::Neutral;
    gearInput = state == GearState::Park || state == GearState::Neutral ? 0 : 1;
}

void VEXO_Gearbox::SelectAutomatically(const VEXO_CarController& car) {
    // With the 46.9 km/h from above and a shiftThreshold of 0.8, first gear is left from 37.5
    // km/h.
    const float leavingSpeed = TargetSpeeds()[ClampGear(currentGear)] * shiftThreshold;
    if (!dontShiftTimer) lastTimeShifted = 0;
    if (shiftingNow || lastTimeShifted > kHoldOver || IsInReverse()) return;

    if (currentGear >= 1 && car.engineRPM <= shiftDownRPM) {
        // Jumps straight to the eligible gear instead of stepping down one by one.
        const int eligible = FindEligibleGear();
        if (eligible != currentGear) ShiftToGear(eligible);
    }
    // Both speeds must agree, so wheels spinning on the spot cannot cause an upshift by revs
    // alone.
    if (car.engineRPM >= shiftUpRPM && car.wheelRPM2Speed >= leavingSpeed && car.speed >= leavingSpeed) ShiftUp();
}

void VEXO_Gearbox::Output(VEXO_CarController& car) {
    const float ratio = HasGears() ? CurrentRatio() : 0;
    // 300 Nm in a first gear of 4.35 gives 1305 Nm, negative in reverse; two active differentials
    // then get 652.5 Nm each.
    producedTorqueAsNM = receivedTorqueAsNM * (IsInReverse() ? -ratio : ratio) * gearInput;
    output.NM = QuotientOrZero(producedTorqueAsNM, static_cast<float>(car.ActiveDifferentials()));
    outputEvent.Raise(output);
}

}  // namespace ll
