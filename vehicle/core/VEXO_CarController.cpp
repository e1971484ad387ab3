/*
 * Gathers the state of a car's parts into one set of published fields and relays events around the
 * car. Each physics step copies the driver's inputs, then what the parts apply, then the engine,
 * gearbox and speed figures; the order matters because the speeds are computed from the gear and
 * clutch inputs and the ratios published just before. Enabling the car announces it unless an AI
 * drives it, subscribes it to behaviour changes and schedules the selected preset.
 */
#include "vehicle/core/VEXO_CarController.h"

#include "platform/physics/RigidBody.h"
#include "vehicle/addons/VEXO_Nos.h"
#include "vehicle/chassis/BehaviorPreset.h"
#include "vehicle/chassis/VEXO_Axle.h"
#include "vehicle/chassis/VEXO_Axles.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/Units.h"
#include "vehicle/core/VEXO_Events.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/core/VEXO_Settings.h"
#include "vehicle/drivetrain/VEXO_Clutch.h"
#include "vehicle/drivetrain/VEXO_Differential.h"
#include "vehicle/drivetrain/VEXO_Engine.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"
#include "vehicle/extras/trailer/VEXO_TrailerAttacher.h"
#include "vehicle/extras/trailer/VEXO_TrailerController.h"
#include "vehicle/feedback/damage/VEXO_Damage.h"
#include "vehicle/feedback/effects/VEXO_Particles.h"
#include "vehicle/feedback/lights/VEXO_Lights.h"
#include "vehicle/feedback/sound/VEXO_Audio.h"
#include "vehicle/input/VEXO_Input.h"

namespace ll {
namespace {

constexpr float kMostAxles = 20;
/// Sums over the wheels smaller than this are not worth averaging.
constexpr float kNegligibleSum = 0.1f;
/// Below this slip the wheels' speed is pulled towards the body's.
constexpr float kSmallSlip = 0.15f;

// An empty list gives 0, since the divisor is at least 1. Inputs of 1 and 0 on two axles give 0.5.
// Unlike the wheel sums below, this needs every entry to be non-null.
float MeanInput(const AxleList& axles, float VEXO_Axle::*input) {
    float sum = 0;
    for (const VEXO_Axle* axle : axles) sum += axle->*input;
    return sum / Clamp(static_cast<float>(axles.size()), 1, kMostAxles);
}

float SumOverWheels(const VEXO_Axle& axle, auto measure) {
    float sum = 0;
    for (VEXO_WheelCollider* wheel : axle.Wheels()) {
        if (wheel && wheel->IsAttached()) sum += measure(*wheel);
    }
    return sum;
}

float SumOverWheels(const AxleList& axles, auto measure) {
    float sum = 0;
    for (const VEXO_Axle* axle : axles) {
        if (axle) sum += SumOverWheels(*axle, measure);
    }
    return sum;
}

// Counts two wheels per axle whether or not they are attached: 2 axles give 4. An empty list gives
// 1, so it can be divided by.
float WheelCount(const AxleList& axles) {
    return Clamp(2 * static_cast<float>(axles.size()), 1, 2 * kMostAxles);
}

float RadiusOf(VEXO_WheelCollider& wheel) {
    return wheel.GetWheelCollider().radius;
}

}  // namespace

bool VEXO_CarController::IsGrounded() {
    VEXO_Axles* holder = AxleManager();
    return holder &&
           std::ranges::any_of(holder->Axles(), [](const VEXO_Axle* axle) { return axle && axle->isGrounded; });
}

void VEXO_CarController::SetEngine(bool state) {
    if (VEXO_Engine* engine = Engine()) engine->engineRunning = state;
}

// Four wheels of radius 0.35 sum to 1.4 and give 0.35. With one torn off, the sum of 1.05 is still
// divided by 4 and gives about 0.26.
float VEXO_CarController::GetAverageWheelRadius(const AxleList& axles) {
    const float sum = SumOverWheels(axles, RadiusOf);
    return sum >= kNegligibleSum ? sum / WheelCount(axles) : sum;
}

float VEXO_CarController::GetAverageWheelRadius(const VEXO_Axle& poweredAxle) {
    return std::max(SumOverWheels(poweredAxle, RadiusOf), 0.0f) / 2;
}

// Adds magnitudes, so wheels turning in opposite directions do not cancel out and a reversing car
// gives a positive figure.
float VEXO_CarController::GetAverageWheelRPM(const AxleList& axles) {
    const float sum = SumOverWheels(axles, [](auto& wheel) { return std::abs(wheel.GetWheelCollider().Rpm()); });
    return sum > kNegligibleSum ? sum / WheelCount(axles) : sum;
}

// Slips keep their sign, so 0.3 on one wheel and -0.3 on another cancel to 0.
float VEXO_CarController::GetAverageWheelSlip(const AxleList& axles) {
    const float sum = SumOverWheels(axles, [](auto& wheel) { return wheel.ForwardSlip(); });
    return std::abs(sum) < kNegligibleSum ? 0 : sum / WheelCount(axles);
}

// Ratios of 3 and 4 give 3.5. The fallback of 1 leaves the gearing products in PublishSpeeds
// unchanged.
float VEXO_CarController::GetFinalDriveRatio() {
    float sum = 0;
    int count = 0;
    for (const VEXO_Differential* differential : Differentials()) {
        if (!differential || !differential->Owner().IsActive()) continue;
        sum += differential->finalDriveRatio;
        ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : 1;
}

// ineffectiveBehavior is tested only here, but the selection is read again after the wait, because
// it can change in between.
void VEXO_CarController::CheckBehavior() {
    if (!ineffectiveBehavior && VEXOSettings().SelectedBehaviorType()) Run(ApplyBehaviorAfterStep());
}

Routine VEXO_CarController::ApplyBehaviorAfterStep() {
    // The wheels read their curves when they start, which would undo a preset applied any sooner.
    co_await NextPhysicsStep();
    if (const auto* behavior = VEXOSettings().SelectedBehaviorType()) ApplyBehavior(*behavior, *this);
}

void VEXO_CarController::OnWheelDeflated() {
    if (VEXO_Audio* audio = Audio()) audio->DeflateWheel();
}

void VEXO_CarController::OnWheelInflated() {
    if (VEXO_Audio* audio = Audio()) audio->InflateWheel();
}

// PublishSpeeds dereferences the body without a check, so the car must have one before its first
// step.
void VEXO_CarController::OnCreate() {
    if (!Rigid()) Owner().Add<RigidBody>();
    VEXO_MainComponent::OnCreate();
}

void VEXO_CarController::OnEnable() {
    if (!HasAI()) VEXO_Events::Event_OnVEXOSpawned(*this);
    VEXO_Events::OnBehaviorChanged.Add(this, &VEXO_CarController::CheckBehavior);
    CheckBehavior();
    ResetVehicle();
}

// Mirrors OnEnable: a disabled car gets no behaviour changes, and enabling it again does not
// subscribe it twice.
void VEXO_CarController::OnDisable() {
    if (!HasAI()) VEXO_Events::Event_OnVEXODestroyed(*this);
    VEXO_Events::OnBehaviorChanged.Remove(this, &VEXO_CarController::CheckBehavior);
}

void VEXO_CarController::OnPhysicsStep() {
    PlayerInputs();
    VehicleInputs();
    Drivetrain();
}

void VEXO_CarController::OnCollisionEnter(const Collision& collision) {
    VEXO_Events::Event_OnVEXOCollision(*this, collision);
    if (VEXO_Damage* damage = Damage()) damage->OnCollision(collision);
    if (VEXO_Particles* particles = Particles()) particles->OnCollision(collision);
    if (VEXO_Audio* audio = Audio()) audio->OnCollision(collision);
}

// Damage and audio are told only when a contact begins; one that lasts reaches just the event's
// listeners and the particles.
void VEXO_CarController::OnCollisionStay(const Collision& collision) {
    VEXO_Events::Event_OnVEXOCollision(*this, collision);
    if (VEXO_Particles* particles = Particles()) particles->OnCollisionContinued(collision);
}

void VEXO_CarController::OnCollisionExit(const Collision& collision) {
    if (VEXO_Particles* particles = Particles()) particles->OnCollisionEnded(collision);
}

// A trailer that the hitch refers to but that is not marked as attached counts as none.
VEXO_TrailerController* VEXO_CarController::ConnectedTrailer() {
    VEXO_OtherAddons* addons = OtherAddonsManager();
    const VEXO_TrailerAttacher* hitch = addons ? addons->TrailAttacher() : nullptr;
    return hitch && hitch->attachedTrailer && hitch->attachedTrailer->attached ? hitch->attachedTrailer.Get() : nullptr;
}

bool VEXO_CarController::HasAI() {
    const VEXO_OtherAddons* addons = OtherAddonsManager();
    return addons && addons->AI.IsFilled();
}

// Without an input part the last values stay. When control is taken away, the driver's other
// inputs drop to 0, while brake and handbrake go to 0 or 1 as the input part's two settings say,
// so a car can be left braked.
void VEXO_CarController::PlayerInputs() {
    const VEXO_Input* stage = Inputs();
    if (!stage) return;
    if (canControl) {
        throttleInput_P = stage->throttleInput;
        brakeInput_P = stage->brakeInput;
        steerInput_P = stage->steerInput;
        handbrakeInput_P = stage->handbrakeInput;
        clutchInput_P = stage->clutchInput;
        nosInput_P = stage->nosInput;
    } else {
        throttleInput_P = steerInput_P = clutchInput_P = nosInput_P = 0;
        brakeInput_P = stage->applyBrakeOnDisable ? 1 : 0;
        handbrakeInput_P = stage->applyHandBrakeOnDisable ? 1 : 0;
    }
}

void VEXO_CarController::VehicleInputs() {
    fuelInput_V = Engine() ? Engine()->fuelInput : 0;
    throttleInput_V = MeanInput(PoweredAxles(), &VEXO_Axle::throttleInput);
    brakeInput_V = MeanInput(BrakedAxles(), &VEXO_Axle::brakeInput);
    steerInput_V = MeanInput(SteeredAxles(), &VEXO_Axle::steerInput);
    handbrakeInput_V = MeanInput(HandbrakedAxles(), &VEXO_Axle::handbrakeInput);
    clutchInput_V = Clutch() ? Clutch()->clutchInput : 0;
    gearInput_V = Gearbox() ? Gearbox()->gearInput : 0;

    const VEXO_Nos* nos = OtherAddonsManager() ? OtherAddonsManager()->Nos() : nullptr;
    nosInput_V = nos && nos->nosInUse ? 1 : 0;

    // Without a lights part these flags keep their last values, unlike the inputs above, which
    // fall to 0 when their part is missing.
    if (const VEXO_Lights* switches = Lights()) {
        lowBeamLights = switches->lowBeamHeadlights;
        highBeamLights = switches->highBeamHeadlights;
        indicatorsLeftLights = switches->indicatorsLeft;
        indicatorsRightLights = switches->indicatorsRight;
        indicatorsAllLights = switches->indicatorsAll;
    }

    if (const VEXO_Axle* front = FrontAxle()) steerAngle = front->steerAngle;
}

void VEXO_CarController::Drivetrain() {
    PublishEngine();
    PublishGearbox();
    differentialRatio = GetFinalDriveRatio();
    PublishSpeeds();
    PublishDifferentialTorque();
}

void VEXO_CarController::PublishEngine() {
    const VEXO_Engine* engine = Engine();
    if (!engine) return;
    engineStarting = engine->engineStarting;
    engineRunning = engine->engineRunning;
    engineRPM = engine->engineRPM;
    minEngineRPM = engine->minEngineRPM;
    maxEngineRPM = engine->maxEngineRPM;
    producedEngineTorque = engine->producedTorqueAsNM;
}

void VEXO_CarController::PublishGearbox() {
    const VEXO_Gearbox* gearbox = Gearbox();
    // A gearbox without gears is skipped, because back() on an empty list of ratios is undefined.
    // The gear fields then keep their earlier values.
    if (!gearbox || !gearbox->HasGears()) return;
    currentGear = gearbox->currentGear;
    currentGearRatio = gearbox->CurrentRatio();
    lastGearRatio = gearbox->gearRatios.back();
    shiftingNow = gearbox->shiftingNow;
    reversingNow = gearbox->currentGearState.gearState == GearState::InReverseGear;
    NGearNow = gearbox->currentGearState.gearState == GearState::Neutral;
    direction = reversingNow ? -1 : 1;
    producedGearboxTorque = gearbox->producedTorqueAsNM;
}

void VEXO_CarController::PublishSpeeds() {
    const AxleList& powered = PoweredAxles();
    const float radius = GetAverageWheelRadius(powered);
    const float wheelRpm = GetAverageWheelRPM(powered);
    const float slip = std::abs(GetAverageWheelSlip(powered));

    speed = Dot(Rigid()->Velocity(), Owner().Forward()) * kMpsToKmh;
    // With gearInput_V 1, 500 wheel rpm, a final drive of 4 and a gear ratio of 2, clutchInput_V 0
    // gives 4000 and 0.5 gives 2000. At 1 the wheels imply no engine speed at all.
    tractionWheelRPM2EngineRPM = gearInput_V * wheelRpm * differentialRatio * currentGearRatio * (1 - clutchInput_V);
    wheelRPM2Speed = RimSpeed(radius, wheelRpm);
    // The weight grows with slip. At slip 0 the wheels' figure stands; at 0.05 the weight is 0.5,
    // so 50 km/h at the wheels and 40 at the body give 45.
    if (slip < kSmallSlip) wheelRPM2Speed = Lerp(wheelRPM2Speed, speed, slip * 10);
    // Runs the gearing the other way: 4000 engine rpm through ratios of 2 and 4 is 500 wheel rpm,
    // which the mean radius turns into km/h.
    targetWheelSpeedForCurrentGear = RimSpeed(radius, QuotientOrZero(engineRPM, currentGearRatio * differentialRatio));
    maximumSpeed = RimSpeed(radius, QuotientOrZero(maxEngineRPM, lastGearRatio * differentialRatio));
}

// Differentials on inactive objects add nothing to the sum. Two active ones at 300 and 500 N m
// publish 400.
void VEXO_CarController::PublishDifferentialTorque() {
    float sum = 0;
    for (const VEXO_Differential* differential : Differentials()) {
        if (differential && differential->Owner().IsActive()) sum += differential->producedTorqueAsNM;
    }
    producedDifferentialTorque = QuotientOrZero(sum, static_cast<float>(ActiveDifferentials()));
}

}  // namespace ll
