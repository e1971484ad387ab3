/*
 * Works in two loops that meet in fuelInput: the frame update makes it from throttle, idle
 * governor and fuel cuts, and the physics step turns it into engine speed, boost, temperature and
 * torque, which goes out through outputEvent. The speed steps push wantedEngineRPMRaw about, and
 * engineRPM trails it through a smoothing filter. An RPM override skips the fuel and speed stages,
 * yet torque is still made from the last fuelInput. The wanted top speed is kept here too, and a
 * change to it rewrites the final drives of the differentials that drive an axle.
 */
#include "vehicle/drivetrain/VEXO_Engine.h"

#include "platform/core/Time.h"
#include "vehicle/chassis/VEXO_Axle.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/Units.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/drivetrain/VEXO_Clutch.h"
#include "vehicle/drivetrain/VEXO_Differential.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"
#include "vehicle/extras/customization/UpgradeParts.h"

namespace ll {
namespace {

constexpr float kCrankSeconds = 1;
constexpr float kRateToRpm = 1000;          ///< the rate fields are in thousands of RPM a second
constexpr float kWindDownRate = 5000;       ///< RPM a second once stopped
constexpr float kRevLimitMargin = 100;      ///< RPM below the limit where cuts begin, and the most it is overshot
constexpr float kRevCutShare = 0.3f;        ///< of each period
constexpr float kRevCutRate = 20000;        ///< RPM a second
constexpr float kFreeRevvingClutch = 0.9f;  ///< from here on the engine is free of the wheels
constexpr float kFreeRiseFactor = 8.5f;
constexpr float kFreeFallFactor = 7.2f;
constexpr float kPumpingLossRate = 200;  ///< RPM a second at the limit, off the throttle
constexpr float kMaxTemperature = 150;
constexpr float kTorqueLimit = 1.8f;  ///< times the peak, whatever the multipliers

/// How free of the wheels the engine turns.
float ClutchSlip(VEXO_CarController& car) {
    return car.Clutch() ? car.Clutch()->Slip() : 0;
}

bool Drives(const VEXO_Differential* differential) {
    return differential && differential->Owner().IsActiveSelf() && differential->connectedAxle;
}

/// The km/h that the top gear would give at `rpm` through a final drive of 1; none when nothing is driven.
std::optional<float> DirectTopSpeed(VEXO_CarController& car, float rpm) {
    const VEXO_Gearbox* gearbox = car.Gearbox();
    if (!gearbox || !gearbox->HasGears()) return std::nullopt;
    float radii = 0;
    float count = 0;
    for (const VEXO_Differential* differential : car.Differentials()) {
        if (!Drives(differential)) continue;
        radii += VEXO_CarController::GetAverageWheelRadius(*differential->connectedAxle);
        ++count;
    }
    if (count == 0) return std::nullopt;
    // The last entry of gearRatios is taken as the top gear, so the list must run from low gear to
    // high.
    return RimSpeed(radii / count, QuotientOrZero(rpm, gearbox->gearRatios.back()));
}

float MeanWheelRpm(const AxleList& axles) {
    float sum = 0;
    float count = 0;
    for (const VEXO_Axle* axle : axles) {
        for (VEXO_WheelCollider* wheel : axle->Wheels()) {
            if (!wheel) continue;
            // Signs are kept, so wheels turning opposite ways cancel out; the caller drops the
            // sign of the mean.
            sum += wheel->GetWheelCollider().Rpm();
            ++count;
        }
    }
    return QuotientOrZero(sum, count);
}

}  // namespace

void VEXO_Engine::StartEngine() {
    // The engineStarting test keeps a call made during cranking from launching a second routine.
    if (!engineRunning && !engineStarting) cranking = Run(Crank());
}

Routine VEXO_Engine::Crank() {
    engineStarting = true;
    co_await Seconds(kCrankSeconds);
    engineRunning = true;
    engineStarting = false;
}

void VEXO_Engine::OverrideRPM(float targetRPM) {
    // Both speeds are set, so that once the override ends the filter starts from this value and
    // does not slide toward an old target.
    engineRPM = wantedEngineRPMRaw = targetRPM;
    overrideEngineRPM = true;
}

void VEXO_Engine::SetSpeedLimiterCut(bool cut) {
    speedLimiterCut = cut;
    // Refreshed here as well, so readers of the flag need not wait for the next frame; fuelInput
    // itself drops only in UpdateFuel.
    cutFuel = revLimiterCut || speedLimiterCut;
}

void VEXO_Engine::UpdateMaximumSpeed() {
    VEXO_CarController* car = CarController();
    if (!car) return;
    const std::optional<float> directSpeed = DirectTopSpeed(*car, maxEngineRPM);
    if (!directSpeed) return;
    if (*directSpeed > 0 && maximumSpeed > 0) {
        for (VEXO_Differential* differential : car->Differentials()) {
            // If the top gear alone would give 900 km/h and 240 are wanted, the final drive
            // becomes 900 / 240 = 3.75.
            if (Drives(differential)) differential->finalDriveRatio = *directSpeed / maximumSpeed;
        }
    }
    auto* upgrade = car->Owner().GetInChildren<VEXO_VehicleUpgrade_Speed>(Inactive::Include);
    // The upgrade takes its base speed only while it has none, so later, upgraded speeds do not
    // replace it.
    if (upgrade && upgrade->defMaxSpeed <= 0) upgrade->defMaxSpeed = maximumSpeed;
}

void VEXO_Engine::DeriveMaximumSpeed() {
    VEXO_CarController* car = CarController();
    if (!car) return;
    if (const std::optional<float> directSpeed = DirectTopSpeed(*car, maxEngineRPM)) {
        maximumSpeed = QuotientOrZero(*directSpeed, car->GetFinalDriveRatio());
    }
}

void VEXO_Engine::Reload() {
    // Must come first: a crank still waiting would otherwise set engineRunning after the reset.
    Stop(cranking);
    engineStarting = false;
    engineRPM = wantedEngineRPMRaw = engineRunning ? minEngineRPM : 0;
    engineVelocity = 0;
    multiplier = 1;
    fuelInput = idleInput = producedTorqueAsNM = 0;
    cutFuel = revLimiterCut = speedLimiterCut = false;
    revLimiterTimer = 0;
    if (turboCharged) {
        turboChargePsi = turboChargePsi_Old = 0;
        turboBlowOut = false;
    }
    if (simulateEngineTemperature) engineTemperature = ambientTemperature + 20;
    engineLoad = knockFactor = 0;
    sensitiveEngineInertia = engineInertia;
}

void VEXO_Engine::TakeSlot(VEXO_CarController& car) {
    car.Engine.Set(this);
}

void VEXO_Engine::OnCreate() {
    VEXO_Component::OnCreate();
    maximumSpeed_Old = maximumSpeed;
    UpdateMaximumSpeed();
}

void VEXO_Engine::OnStart() {
    // Saved before UpdateLoad starts to overwrite engineAccelerationRate; scaling the live rate
    // would compound step after step.
    if (enableDynamicAcceleration) baseEngineAccelerationRate = engineAccelerationRate;
    if (autoCreateNMCurve) NMCurve = {{minEngineRPM, 0.7f}, {peakRPM, 1}, {maxEngineRPM, 0.85f}};
}

void VEXO_Engine::OnFrame() {
    const VEXO_CarController* car = CarController();
    if (!car) return;
    if (!overrideEngineRPM) UpdateFuel(*car);
    if (maximumSpeed != maximumSpeed_Old) UpdateMaximumSpeed();
    maximumSpeed_Old = maximumSpeed;
}

void VEXO_Engine::OnPhysicsStep() {
    VEXO_CarController* car = CarController();
    if (!car) return;
    if (!overrideEngineRPM) UpdateRPM(*car);
    UpdateTurbo();
    if (simulateEngineTemperature) UpdateTemperature();
    UpdateTorque();
    BrakeOverspeedingWheels(*car);
    Output();
}

void VEXO_Engine::UpdateFuel(const VEXO_CarController& car) {
    const float idleLow = 0.9f * minEngineRPM;
    const float idleHigh = 1.1f * minEngineRPM;
    // For an idle of 750 the band is 675 to 825 RPM: full idle fuel at 675 or less, half at 750,
    // none from 825 up.
    idleInput = engineRPM <= idleHigh ? 1 - InverseLerp(idleLow, idleHigh, wantedEngineRPMRaw) : 0;
    fuelInput = Clamp01(car.throttleInput_P + idleInput);

    // Has to run before the cut zeroes fuelInput, because the limiter tests how much fuel is being
    // asked for.
    UpdateRevLimiter();
    cutFuel = revLimiterCut || speedLimiterCut;
    if (cutFuel) fuelInput = 0;
    if (!engineRunning) fuelInput = idleInput = 0;
}

void VEXO_Engine::UpdateRevLimiter() {
    if (!engineRevLimiter || engineRPM < maxEngineRPM - kRevLimitMargin) {
        revLimiterCut = false;
        revLimiterTimer = 0;
        return;
    }
    revLimiterTimer += Time::Delta();
    const float period = 1 / revLimiterCutFrequency;
    // At 15 cuts a second a period lasts about 67 ms, and fuel is off for the first 20 ms of it.
    // The timer restarts on leaving the limit, so each new visit begins with a cut.
    revLimiterCut = std::fmod(revLimiterTimer, period) < kRevCutShare * period;
    if (revLimiterCut && fuelInput >= 0.5f) wantedEngineRPMRaw -= kRevCutRate * Time::Delta();
}

void VEXO_Engine::UpdateRPM(VEXO_CarController& car) {
    const float dt = Time::Delta();
    sensitiveEngineInertia = Lerp(engineInertia, 0.75f * engineInertia, 0.7f * RevShare() + 0.3f * Clamp01(engineLoad));
    // Load goes first: it may rewrite engineAccelerationRate, which the rise below uses, and the
    // knock is worked out from it.
    UpdateLoad(car);
    UpdateKnock();

    // With the default rate, full fuel adds 750 RPM a second in gear, and 8.5 times that, 6375,
    // when the engine revs freely.
    const float rise = engineAccelerationRate * fuelInput * kRateToRpm * dt;
    const float fall = engineDecelerationRate * Friction() * kRateToRpm * dt;
    if (!engineRunning) {
        wantedEngineRPMRaw -= kWindDownRate * dt;
    } else if (ClutchSlip(car) >= kFreeRevvingClutch) {
        wantedEngineRPMRaw += kFreeRiseFactor * rise - kFreeFallFactor * fall;
        if (fuelInput <= 0.1f) wantedEngineRPMRaw -= kPumpingLossRate * RevShare() * dt;
    } else {
        wantedEngineRPMRaw += rise - fall;
        CoupleToWheels(car);
    }

    wantedEngineRPMRaw = Clamp(wantedEngineRPMRaw, 0, maxEngineRPM + kRevLimitMargin);
    engineRPM = SmoothDamp(engineRPM, wantedEngineRPMRaw, engineVelocity, 0.35f * sensitiveEngineInertia, dt);
}

void VEXO_Engine::UpdateLoad(VEXO_CarController& car) {
    const VEXO_Clutch* clutch = car.Clutch();
    // A fully engaged clutch adds 0.3 to the load, a pedal at 0.4 adds 0.18, and from half way
    // down it adds nothing.
    const float clutchLoad = clutch && clutch->clutchInput < 0.5f ? 0.3f * (1 - clutch->clutchInput) : 0;
    engineLoad = Clamp01(car.throttleInput_P + clutchLoad);
    if (enableDynamicAcceleration) engineAccelerationRate = Lerp(1.2f, 0.7f, engineLoad) * baseEngineAccelerationRate;
}

void VEXO_Engine::UpdateKnock() {
    if (!enableKnockDetection) {
        knockFactor = 0;
        return;
    }
    // An engine knocks when it labours at low speed, and more so when it is hot.
    const float lugging = 1 - InverseLerp(0.3f * maxEngineRPM, 0.6f * maxEngineRPM, engineRPM);
    // With a limit of 7000 the engine lugs fully up to 2100 RPM and not at all from 4200, so full
    // load at 2000 gives 0.8.
    knockFactor = Clamp01(lugging * engineLoad * 0.8f);
    const float overheat = engineTemperature - optimalTemperature - 10;
    // Heat counts from 10 degrees above the optimum: for an optimum of 85, an engine at 115 adds
    // 20 / 40 = 0.5.
    if (simulateEngineTemperature && overheat > 0) knockFactor = Clamp01(knockFactor + overheat / 40);
}

float VEXO_Engine::Friction() const {
    const float friction = engineFriction + 0.3f * RevShare();
    if (!simulateEngineTemperature) return friction;
    if (engineTemperature < optimalTemperature) {
        // Cold oil drags: friction is half as high again at ambient temperature and falls to
        // normal at the optimum. It stays there for 20 degrees, then climbs to 1.3 times at 150.
        return friction * Lerp(1.5f, 1, InverseLerp(ambientTemperature, optimalTemperature, engineTemperature));
    }
    return friction * Lerp(1, 1.3f, InverseLerp(optimalTemperature + 20, kMaxTemperature, engineTemperature));
}

void VEXO_Engine::CoupleToWheels(VEXO_CarController& car) {
    const AxleList& powered = car.PoweredAxles();
    const VEXO_Gearbox* gearbox = car.Gearbox();
    const float gearRatio = gearbox && gearbox->HasGears() ? gearbox->CurrentRatio() : 1;
    const float coupledRpm = MeanWheelRpm(powered) * gearRatio * car.GetFinalDriveRatio();
    // Standing wheels leave the engine alone, so it can idle in gear. A NaN let through would stay
    // in wantedEngineRPMRaw, since each step builds on the last.
    if (coupledRpm == 0 || std::isnan(coupledRpm)) return;

    // Spinning wheels hold the engine less firmly than gripping ones.
    const float spin = Clamp01(2 * Square(VEXO_CarController::GetAverageWheelSlip(powered) * car.throttleInput_V));
    // At the default coupling rate of 1.5, gripping wheels and a locked clutch give 4.05 a second,
    // so a step of 0.02 s closes about 8 percent of the gap. Full spin lowers the rate to 1.5.
    const float rate = (1 - ClutchSlip(car)) * engineCouplingToWheelsRate * Lerp(2.7f, 1, spin);
    wantedEngineRPMRaw = Lerp(wantedEngineRPMRaw, std::abs(coupledRpm), Time::Delta() * rate);
}

void VEXO_Engine::UpdateTurbo() {
    const bool spooling = engineRunning && turboCharged;
    const float spool = spooling ? InverseLerp(1.5f * minEngineRPM, 0.8f * maxEngineRPM, engineRPM) : 0;
    // The power of 1.5 makes boost come late: half spool at full fuel asks for only 0.35 of the
    // maximum, about 4.2 of 12 psi. When not spooling the target is zero, and pressure bleeds off
    // at 10 psi a second.
    const float targetPsi = spool * std::sqrt(spool) * maxTurboChargePsi * fuelInput;
    const float psiPerSecond = spooling ? Lerp(10, 20, fuelInput) : 10;
    turboChargePsi = MoveTowards(turboChargePsi, targetPsi, psiPerSecond * Time::Delta());

    // True only in the step where the fuel falls through the threshold, which is why lastFuelInput
    // is stored last. A fuel cut counts as a lift too, as it zeroes fuelInput.
    const bool lifted = lastFuelInput >= throttleLiftThreshold && fuelInput < throttleLiftThreshold;
    turboBlowOut = spooling && lifted && turboChargePsi > turboBlowOffMinPsi;
    lastFuelInput = fuelInput;
}

void VEXO_Engine::UpdateTemperature() {
    // At an ambient 20 degrees the engine settles at 85 without load and at 115 under full load.
    const float target = engineRunning ? ambientTemperature + 65 + 30 * engineLoad : ambientTemperature;
    const float degreesPerSecond = engineRunning ? 2 : 5;
    engineTemperature = MoveTowards(engineTemperature, target, degreesPerSecond * Time::Delta());
    engineTemperature = Clamp(engineTemperature, ambientTemperature, kMaxTemperature);
}

float VEXO_Engine::TemperatureTorqueFactor() const {
    if (!simulateEngineTemperature) return 1;
    // Torque is 0.85 at ambient temperature, whole from the optimum to 15 degrees above it, and
    // down to 0.7 at 150.
    if (engineTemperature < optimalTemperature) {
        return Lerp(0.85f, 1, InverseLerp(ambientTemperature, optimalTemperature, engineTemperature));
    }
    return Lerp(1, 0.7f, InverseLerp(optimalTemperature + 15, kMaxTemperature, engineTemperature));
}

void VEXO_Engine::UpdateTorque() {
    if (!engineRunning) {
        producedTorqueAsNM = 0;
        return;
    }
    float torque = NMCurve.Evaluate(engineRPM) * maximumTorqueAsNM * fuelInput * TemperatureTorqueFactor();
    if (enableVVT && engineRPM >= vvtOptimalRange.x && engineRPM <= vvtOptimalRange.y) torque *= vvtTorqueMultiplier;
    torque *= 1 - 0.3f * knockFactor;
    if (turboCharged && turboChargePsi > 0) {
        // Unclamped, so a coefficient below 1 works as well, and pressure left above a lowered
        // maximum gives more than the full-boost factor.
        torque *= LerpUnclamped(1, turboChargerCoEfficient, QuotientOrZero(turboChargePsi, maxTurboChargePsi));
    }
    // Reading the multiplier also resets it to 1, so a caller who wants a lasting effect has to
    // set it again for every step.
    torque *= std::exchange(multiplier, 1.0f);
    // The lower bound matters because a negative multiplier turns the torque round; at a peak of
    // 200 N m both ends lie at 360.
    producedTorqueAsNM = Clamp(torque, -kTorqueLimit * maximumTorqueAsNM, kTorqueLimit * maximumTorqueAsNM);
}

void VEXO_Engine::BrakeOverspeedingWheels(VEXO_CarController& car) {
    const bool inGear = car.Gearbox() && car.Gearbox()->gearInput > 0;
    if (!inGear || !car.Clutch() || ClutchSlip(car) >= kFreeRevvingClutch || car.Differentials().empty()) return;
    const float engineSpeed = car.targetWheelSpeedForCurrentGear;
    // The speed is a divisor below, so a value near zero has to leave here.
    if (Approximately(engineSpeed, 0)) return;

    for (const VEXO_Axle* axle : car.PoweredAxles()) {
        for (VEXO_WheelCollider* wheel : axle->Wheels()) {
            if (!wheel) continue;
            const float excess = (std::abs(wheel->wheelRPM2Speed) - engineSpeed) / engineSpeed;
            // Against an engine speed of 50, a wheel at 72.5 is 45 percent too fast and gets a
            // feedback of 0.5; up to 10 percent goes unbraked.
            const float feedback = SmoothStep(InverseLerp(0.1f, 0.8f, excess));
            if (feedback >= 0.05f) wheel->AddNegativeFeedback(feedback);
        }
    }
}

void VEXO_Engine::Output() {
    // Raised with the engine off as well, so that listeners receive the zero and do not hold on to
    // the last torque.
    output.NM = producedTorqueAsNM;
    outputEvent.Raise(output);
}

}  // namespace ll
