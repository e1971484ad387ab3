/*
 * Tunes the wheels axle by axle, colours headlights and tyre smoke, and records what was applied.
 * A suspension setter passes its value to a Tune helper, and Record writes the result into
 * customizationData and commits it. While Apply runs a whole record through the setters, those
 * commits are held back and one follows at the end. Initialize and Restore capture the car as
 * built before they apply anything; the other way round, the changes would be taken for the built
 * state.
 */
#include "vehicle/extras/customization/VEXO_VehicleUpgrade_CustomizationManager.h"

#include "platform/render/ParticleSystem.h"
#include "vehicle/chassis/VEXO_Axle.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/feedback/effects/VEXO_Particles.h"
#include "vehicle/feedback/effects/VEXO_WheelSlipParticles.h"
#include "vehicle/feedback/lights/VEXO_Light.h"
#include "vehicle/feedback/lights/VEXO_Lights.h"

namespace ll {
namespace {

constexpr float kTooShortTravel = 0.01f;  // m
constexpr float kShortTravel = 0.05f;
constexpr float kSmokeAlpha = 0.35f;

// Each of these returns the value to record, or nothing when it could not be applied.

std::optional<float> TuneWheels(VEXO_Axle* axle, float value, void (*tune)(VEXO_WheelCollider&, float)) {
    // Only a missing axle counts as not applied. A missing wheel is skipped, and the value is
    // still recorded.
    if (!axle) return {};
    for (VEXO_WheelCollider* wheel : axle->Wheels()) {
        if (wheel) tune(*wheel, value);
    }
    return value;
}

std::optional<float> TuneCamber(VEXO_Axle* axle, float angle) {
    return TuneWheels(axle, angle, [](VEXO_WheelCollider& wheel, float value) { wheel.camber = value; });
}

// The wheel gets the complement, while the clamped value is what gets recorded: 0.3 sets the
// wheel's targetPosition to 0.7 and records 0.3, and 1.4 sets it to 0 and records 1.
std::optional<float> TuneTarget(VEXO_Axle* axle, float target) {
    return TuneWheels(axle, Clamp01(target), [](VEXO_WheelCollider& wheel, float value) {
        wheel.GetWheelCollider().suspensionSpring.targetPosition = 1 - value;
    });
}

// The corrected travel is recorded, not the one asked for: 0.01 is stored as 0.05, so applying the
// record later gives the same result.
std::optional<float> TuneTravel(VEXO_Axle* axle, float travel) {
    return TuneWheels(
        axle, travel > kTooShortTravel ? travel : kShortTravel,
        [](VEXO_WheelCollider& wheel, float value) { wheel.GetWheelCollider().suspensionDistance = value; });
}

// Writes one field of the left wheel's spring, then copies the whole struct to the right wheel.
// The right wheel thereby takes the left one's target position and its other force as well,
// whatever it had before.
std::optional<float> TuneSpring(VEXO_Axle* axle, float SuspensionSpring::*field, float value) {
    if (!axle || !axle->leftWheelCollider || !axle->rightWheelCollider) return {};
    SuspensionSpring& spring = axle->leftWheelCollider->GetWheelCollider().suspensionSpring;
    spring.*field = value;
    axle->rightWheelCollider->GetWheelCollider().suspensionSpring = spring;
    return value;
}

// The left wheel's values stand for the axle. Without an axle the fields keep what they held.
void CaptureAxle(const VEXO_Axle* axle, float& camber, float& target, float& travel, float& spring, float& damper) {
    if (!axle) return;
    const WheelCollider& wheel = axle->leftWheelCollider->GetWheelCollider();
    camber = axle->leftWheelCollider->camber;
    // Stored as the setters take it, so that applying what was captured leaves the car's ride height as built.
    target = 1 - wheel.suspensionSpring.targetPosition;
    travel = wheel.suspensionDistance;
    spring = wheel.suspensionSpring.spring;
    damper = wheel.suspensionSpring.damper;
}

/// Wheel by wheel, and for each wheel ground by ground.
std::vector<ParticleSystem*> SmokeEmitters(const VEXO_Particles& particles) {
    std::vector<ParticleSystem*> emitters;
    for (const VEXO_Particles::WheelParticles& wheel : particles.wheelParticles) {
        for (VEXO_WheelSlipParticles* smoke : wheel.allWheelParticles) {
            if (smoke && smoke->WheelParticles()) emitters.push_back(smoke->WheelParticles());
        }
    }
    return emitters;
}

}  // namespace

void VEXO_VehicleUpgrade_CustomizationManager::SetFrontCambers(float camberAngle) {
    Record(TuneCamber(Front(), camberAngle), customizationData->cambersFront);
}

void VEXO_VehicleUpgrade_CustomizationManager::SetRearCambers(float camberAngle) {
    Record(TuneCamber(Rear(), camberAngle), customizationData->cambersRear);
}

void VEXO_VehicleUpgrade_CustomizationManager::SetFrontSuspensionsTargetPos(float targetPosition) {
    Record(TuneTarget(Front(), targetPosition), customizationData->suspensionTargetFront);
}

void VEXO_VehicleUpgrade_CustomizationManager::SetRearSuspensionsTargetPos(float targetPosition) {
    Record(TuneTarget(Rear(), targetPosition), customizationData->suspensionTargetRear);
}

void VEXO_VehicleUpgrade_CustomizationManager::SetAllSuspensionsTargetPos(float targetPosition) {
    SetFrontSuspensionsTargetPos(targetPosition);
    SetRearSuspensionsTargetPos(targetPosition);
}

void VEXO_VehicleUpgrade_CustomizationManager::SetFrontSuspensionsDistances(float distance) {
    Record(TuneTravel(Front(), distance), customizationData->suspensionDistanceFront);
}

void VEXO_VehicleUpgrade_CustomizationManager::SetRearSuspensionsDistances(float distance) {
    Record(TuneTravel(Rear(), distance), customizationData->suspensionDistanceRear);
}

void VEXO_VehicleUpgrade_CustomizationManager::SetFrontSuspensionsSpringForce(float targetValue) {
    Record(TuneSpring(Front(), &SuspensionSpring::spring, targetValue), customizationData->suspensionSpringForceFront);
}

void VEXO_VehicleUpgrade_CustomizationManager::SetRearSuspensionsSpringForce(float targetValue) {
    Record(TuneSpring(Rear(), &SuspensionSpring::spring, targetValue), customizationData->suspensionSpringForceRear);
}

void VEXO_VehicleUpgrade_CustomizationManager::SetFrontSuspensionsSpringDamper(float targetValue) {
    Record(TuneSpring(Front(), &SuspensionSpring::damper, targetValue), customizationData->suspensionDamperFront);
}

void VEXO_VehicleUpgrade_CustomizationManager::SetRearSuspensionsSpringDamper(float targetValue) {
    Record(TuneSpring(Rear(), &SuspensionSpring::damper, targetValue), customizationData->suspensionDamperRear);
}

// The colour is recorded whenever the car has a lights component, even if that lists no
// headlights.
void VEXO_VehicleUpgrade_CustomizationManager::SetHeadlightsColor(const Color& color) {
    const VEXO_Lights* lights = CarController() ? CarController()->Lights() : nullptr;
    if (!lights) return;
    for (VEXO_Light* lamp : lights->Headlights()) lamp->SetLightColor(color);
    customizationData->headlightColor = color;
    Changed();
}

// What is recorded matches what is shown: with emitters, a colour of alpha 1 is stored with alpha
// 0.35. With none to colour, it is stored as given.
void VEXO_VehicleUpgrade_CustomizationManager::SetSmokeColor(const Color& color) {
    const VEXO_Particles* particles = CarController() ? CarController()->Particles() : nullptr;
    if (!particles) return;
    const std::vector<ParticleSystem*> emitters = SmokeEmitters(*particles);
    for (ParticleSystem* emitter : emitters) emitter->startColor = color.WithAlpha(kSmokeAlpha);
    customizationData->wheelSmokeColor = emitters.empty() ? color : color.WithAlpha(kSmokeAlpha);
    Changed();
}

void VEXO_VehicleUpgrade_CustomizationManager::Repair() {
    VEXO::Repair(CarController());
}

// Apply goes through the setters, so the built values also overwrite the loadout's record and are
// committed. Without a car nothing is captured, but then there is no loadout either, and the
// function returns before applying empty defaults.
void VEXO_VehicleUpgrade_CustomizationManager::Restore() {
    CaptureOnce(customizationDataDefault);
    if (!AdoptLoadout()) return;
    Apply(customizationDataDefault);
    CaptureOnce(*customizationData);
}

VEXO_Axle* VEXO_VehicleUpgrade_CustomizationManager::Front() {
    return CarController() ? CarController()->FrontAxle() : nullptr;
}

VEXO_Axle* VEXO_VehicleUpgrade_CustomizationManager::Rear() {
    return CarController() ? CarController()->RearAxle() : nullptr;
}

// The built state is captured first, before the loadout can change the car. A loadout record that
// was never filled is then filled from the car as it stands, so applying it does not impose the
// record's initial values.
Routine VEXO_VehicleUpgrade_CustomizationManager::InitializeAtFrameEnd() {
    co_await EndOfFrame();
    CaptureOnce(customizationDataDefault);
    if (!AdoptLoadout()) co_return;
    CaptureOnce(*customizationData);
    Apply(*customizationData);
}

// Shares the pointer and does not copy the record, so the setters write straight into the loadout.
// On failure the manager keeps the record it had.
bool VEXO_VehicleUpgrade_CustomizationManager::AdoptLoadout() {
    const VEXO_CustomizationLoadout* loadout = Loadout();
    if (loadout) customizationData = loadout->customizationData;
    return loadout != nullptr;
}

// The record's own flag makes this happen once. Without a car the flag stays unset, so a later
// call can still capture.
void VEXO_VehicleUpgrade_CustomizationManager::CaptureOnce(VEXO_CustomizationData& data) {
    VEXO_CarController* car = CarController();
    if (data.initialized || !car) return;
    data.initialized = true;
    CaptureAxle(Front(), data.cambersFront, data.suspensionTargetFront, data.suspensionDistanceFront,
                data.suspensionSpringForceFront, data.suspensionDamperFront);
    CaptureAxle(Rear(), data.cambersRear, data.suspensionTargetRear, data.suspensionDistanceRear,
                data.suspensionSpringForceRear, data.suspensionDamperRear);
    // The first headlight and the first smoke emitter stand for the rest. If there are none, the
    // field keeps its value.
    if (const VEXO_Lights* lights = car->Lights()) {
        const VEXO_Lights::Lamps headlights = lights->Headlights();
        if (!headlights.empty()) data.headlightColor = headlights.front()->GetLightColor();
    }
    if (const VEXO_Particles* particles = car->Particles()) {
        const std::vector<ParticleSystem*> emitters = SmokeEmitters(*particles);
        if (!emitters.empty()) data.wheelSmokeColor = emitters.front()->startColor;
    }
}

// Takes a copy because the setters write to customizationData, which may be the very record passed
// in; the values still to be applied cannot change underway.
void VEXO_VehicleUpgrade_CustomizationManager::Apply(VEXO_CustomizationData data) {
    // Every save waits for the disk, so the twelve changes share one.
    applyingAll = true;
    SetHeadlightsColor(data.headlightColor);
    SetSmokeColor(data.wheelSmokeColor);
    SetFrontCambers(data.cambersFront);
    SetRearCambers(data.cambersRear);
    SetFrontSuspensionsTargetPos(data.suspensionTargetFront);
    SetRearSuspensionsTargetPos(data.suspensionTargetRear);
    SetFrontSuspensionsDistances(data.suspensionDistanceFront);
    SetRearSuspensionsDistances(data.suspensionDistanceRear);
    SetFrontSuspensionsSpringForce(data.suspensionSpringForceFront);
    SetRearSuspensionsSpringForce(data.suspensionSpringForceRear);
    SetFrontSuspensionsSpringDamper(data.suspensionDamperFront);
    SetRearSuspensionsSpringDamper(data.suspensionDamperRear);
    // Left set, the flag would stop later setters from committing.
    applyingAll = false;
    Commit();
}

// The field is a reference into customizationData. An empty result leaves it alone and commits
// nothing, so the loadout does not claim a setting that the car could not take.
void VEXO_VehicleUpgrade_CustomizationManager::Record(std::optional<float> applied, float& field) {
    if (!applied) return;
    field = *applied;
    Changed();
}

void VEXO_VehicleUpgrade_CustomizationManager::Changed() {
    if (!applyingAll) Commit();
}

}  // namespace ll
