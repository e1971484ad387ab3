/*
 * Advances scaled and unscaled time once a frame, and step time in fixed steps that catch up with
 * scaled time. The Time functions work on this one Clock; Delta and Now give the step's values
 * while inStep is set.
 */
#include "platform/core/Time.h"

#include "platform/core/World.h"
#include "platform/core/detail/Clock.h"

namespace ll {

namespace {

/// After a longer stall the game loses time, rather than stalling again on the steps it would owe.
constexpr double kLongestFrame = 0.2;
// Keeps the step above zero, as StepBlend divides by it and TakeStep would otherwise never catch
// up.
constexpr float kShortestStep = 1e-4f;

}  // namespace

void Clock::BeginFrame(double seconds) {
    // At scale 0.5, a stall of 0.5 s counts as 0.2 unscaled and 0.1 scaled.
    seconds = std::clamp(seconds, 0.0, kLongestFrame);
    ++frame;
    unscaledNow += seconds;
    now += seconds * scale;
    unscaledDelta = static_cast<float>(seconds);
    delta = unscaledDelta * scale;
}

bool Clock::TakeStep() {
    // With steps of 0.02 and scaled time 0.05 ahead, two calls succeed and the third fails,
    // leaving 0.01, a StepBlend of 0.5.
    if (stepNow + stepSize > now + kTolerance) return false;
    stepNow += stepSize;
    return true;
}

float Time::Delta() {
    const Clock& clock = Service<Clock>();
    return clock.inStep ? clock.stepSize : clock.delta;
}

float Time::UnscaledDelta() {
    return Service<Clock>().unscaledDelta;
}

double Time::Now() {
    const Clock& clock = Service<Clock>();
    return clock.inStep ? clock.stepNow : clock.now;
}

double Time::UnscaledNow() {
    return Service<Clock>().unscaledNow;
}

std::uint64_t Time::FrameCount() {
    return Service<Clock>().frame;
}

float Time::Scale() {
    return Service<Clock>().scale;
}

void Time::SetScale(float scale) {
    Service<Clock>().scale = std::max(scale, 0.0f);
}

float Time::StepSize() {
    return Service<Clock>().stepSize;
}

void Time::SetStepSize(float seconds) {
    Service<Clock>().stepSize = std::max(seconds, kShortestStep);
}

float Time::StepBlend() {
    const Clock& clock = Service<Clock>();
    // The tolerance in TakeStep can put stepNow slightly past now, which the clamp turns into 0.
    return Clamp01(static_cast<float>(clock.now - clock.stepNow) / clock.stepSize);
}

int Time::TargetFrameRate() {
    return Service<Clock>().targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    Service<Clock>().targetFrameRate = std::max(framesPerSecond, 0);
}

}  // namespace ll
