/*
 * Drives a tailpipe's smoke, flame, light and lens flare from the engine, the throttle and the
 * boost. Each frame the smoke is set first, then the flame, which decides whether a pop is under
 * way and how bright the light is, and last the flare, which is scaled by that light and so has to
 * follow it. A second class gathers the pipes below its object and takes a slot among the car's
 * addons.
 */
#include "vehicle/feedback/effects/VEXO_Exhaust.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/drivetrain/VEXO_Engine.h"
#include "vehicle/feedback/lights/FlareBrightness.h"

namespace ll {
namespace {

constexpr float kCameraSearchInterval = 1;  // s
constexpr float kFastestSmoking = 25;       // km/h
constexpr float kLiftedThrottle = 0.25f;
constexpr float kLowestPopRpm = 5000;
constexpr float kHighestPopRpm = 5500;
constexpr float kLongestPop = 0.5f;  // s
constexpr float kBoosting = 0.75f;
constexpr float kBrightestFlame = 3;
constexpr float kDimmestFlicker = 0.25f;

/// Apart from the world's random source, so that flames do not change a run.
struct Flicker {
    RandomSource random{1};
};

}  // namespace

void VEXO_Exhaust::FindMainCamera() {
    mainCam = Camera::Main();
}

void VEXO_Exhaust::Smoke() {
    if (!particle) return;
    // The engine test also establishes that there is a car, so it has to come before the speed is
    // read.
    particle->emission.enabled = IsEngineRunning() && CarController()->AbsoluteSpeed() <= kFastestSmoking;
    if (!particle->emission.enabled) return;
    const float throttle = CarController()->throttleInput_V;
    // Throttle scales the maximum, and the minimum is a floor: with the defaults, a throttle of
    // 0.1 gives 2, raised to 5, and 0.5 gives 10.
    particle->emission.rateOverTime = Clamp(maxEmission * throttle, minEmission, maxEmission);
    particle->startSpeed = Clamp(maxSpeed * throttle, minSpeed, maxSpeed);
    particle->startSize = Clamp(maxSize * throttle, minSize, maxSize);
}

void VEXO_Exhaust::Flame() {
    const bool running = IsEngineRunning();
    const VEXO_CarController* car = CarController();
    if (!running && particle) particle->emission.enabled = false;
    // An open throttle resets the timer, so each lift allows a new pop of about half a second.
    if (running && car->throttleInput_V >= kLiftedThrottle) flameTime = 0;

    // A stalled engine ends a pop as well, or the pop's sound, which follows this flag, would go on for good.
    popping = running && IsPopDue(*car);
    if (flame) flame->emission.enabled = popping;
    // The light starts each frame dark, so it and the flare go out as soon as a pop ends.
    if (flameLight) flameLight->intensity = 0;
    if (!popping) return;

    flameTime += Time::Delta();
    const Color& color = car->nosInput_V >= kBoosting ? boostFlameColor : flameColor;
    if (flame) flame->startColor = color;
    if (flameLight) {
        // Drawn afresh each frame, from 0.25 * 3 = 0.75 up to 3.
        flameLight->intensity = Service<Flicker>().random.Range(kDimmestFlicker, 1.0f) * kBrightestFlame;
        flameLight->color = color;
    }
}

void VEXO_Exhaust::LensFlare_SRP() {
    if (!lensFlare_SRP) return;
    const bool seen = mainCam && flameLight;
    finalFlareBrightness = seen ? FlareBrightness(flareBrightness, Owner(), mainCam->Owner()) : 0;
    lensFlare_SRP->intensity = seen ? finalFlareBrightness * flameLight->intensity : 0;
}

void VEXO_Exhaust::OnStart() {
    particle = Owner().Get<ParticleSystem>();
    if (!particle) {
        Log::Error("No ParticleSystem found on this exhaust named {}, disabling this script!", Owner().Name());
        SetEnabled(false);
        return;
    }
    if (flame) flameLight = Owner().GetInChildren<Light>();
    if (flameLight) flameLight->renderMode = LightRenderMode::Vertex;
    FindMainCamera();
    // A change of main camera is picked up within about a second.
    CallEvery(kCameraSearchInterval, kCameraSearchInterval, [this] { FindMainCamera(); });
    lensFlare_SRP = Owner().GetInChildren<LensFlare>();
}

void VEXO_Exhaust::OnFrame() {
    if (!particle) return;
    // A car that has lost its engine part is treated as one whose engine stopped: its flames and flare go out with
    // the smoke instead of burning on as they were.
    Smoke();
    Flame();
    LensFlare_SRP();
}

bool VEXO_Exhaust::IsEngineRunning() {
    const VEXO_Engine* engine = CarController() ? CarController()->Engine() : nullptr;
    return engine && engine->engineRunning;
}

bool VEXO_Exhaust::IsPopDue(const VEXO_CarController& car) const {
    // The timer advances only during a pop, so a lift at 7000 rpm can still give one when the revs
    // have fallen to 5500.
    const bool inBand = car.engineRPM >= kLowestPopRpm && car.engineRPM <= kHighestPopRpm;
    const bool justLifted = car.throttleInput_V <= kLiftedThrottle && flameTime <= kLongestPop;
    // Boost is enough by itself, whatever the setting, the revs or the timer.
    return (flameOnCutOff && inBand && justLifted) || car.nosInput_V >= kBoosting;
}

void VEXO_Exhausts::GetAllExhausts() {
    exhausts = Owner().GetAllInChildren<VEXO_Exhaust>(Inactive::Include);
}

void VEXO_Exhausts::OnCreate() {
    VEXO_Addon::OnCreate();
    GetAllExhausts();
}

void VEXO_Exhausts::TakeAddonSlot(VEXO_OtherAddons& addons) {
    addons.Exhausts.Set(this);
}

}  // namespace ll
