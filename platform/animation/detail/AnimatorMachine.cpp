/*
 * Steps one animator through its state machine. Each Advance first takes at most one open
 * transition, then moves the clock, samples the current state's clip, blends it with the pose held
 * from before the change, and writes the result to the joints. Parameter values sit in a vector
 * parallel to the controller's parameter list, so one index serves both.
 */
#include "platform/animation/detail/AnimatorMachine.h"

#include "platform/core/Log.h"

namespace ll {

// The skeleton and the values are built from the controller member, so it must stay declared ahead
// of them.
Animator::Machine::Machine(Object& animated, AnimatorControllerPtr shared)
    : root(animated),
      controller(std::move(shared)),
      skeleton(animated, *controller),
      values(controller->parameters.size()) {
    // Fills the pose at once, so that a cross-fade begun on the first frame has a complete pose to
    // start from.
    skeleton.Sample(state, ClipTime(), pose);
}

double* Animator::Machine::Parameter(std::string_view name, Kind kind) {
    const std::size_t index = ParameterIndex(name);
    if (index < values.size() && controller->parameters[index].kind == kind) return &values[index];
    Log::Warning("The animator of '{}' has no parameter '{}' of that kind.", root.Name(), name);
    return nullptr;
}

void Animator::Machine::Enter(std::string_view name, float normalizedTime, float fadeSeconds) {
    const auto found = std::ranges::find(controller->states, name, &AnimatorController::State::name);
    if (found == controller->states.end()) {
        Log::Warning("The animator of '{}' has no state '{}'.", root.Name(), name);
        return;
    }
    state = found - controller->states.begin();
    time = normalizedTime * ClipLength();
    // Copies the last pose, which may itself be partway through a blend.
    fadeFrom = pose;
    fadeLength = fadeLeft = fadeSeconds;
}

void Animator::Machine::Advance(float seconds) {
    // Transitions are judged on the time reached last frame, before this frame's seconds are
    // added.
    const auto open = std::ranges::find_if(controller->transitions, [this](const auto& way) { return IsOpen(way); });
    if (open != controller->transitions.end()) Take(*open);

    time += seconds * State().speed;
    fadeLeft = std::max(fadeLeft - seconds, 0.0f);
    const float clipTime = ClipTime();
    skeleton.Sample(state, clipTime, pose);
    // With a fade of 0.2 s and 0.05 s left, the share is 0.75 before smoothing. The fadeLeft check
    // also keeps a zero fadeLength out of the division.
    if (fadeLeft > 0) Skeleton::Blend(fadeFrom, SmoothStep(1 - fadeLeft / fadeLength), pose);
    skeleton.Apply(pose);
    if (!State().clip) return;
    for (const auto& [curve, apply] : State().clip->properties) apply(root, curve.Evaluate(clipTime));
}

std::size_t Animator::Machine::ParameterIndex(std::string_view name) const {
    const auto& parameters = controller->parameters;
    return std::ranges::find(parameters, name, &AnimatorController::Parameter::name) - parameters.begin();
}

bool Animator::Machine::Holds(const AnimatorController::Condition& condition) const {
    using enum AnimatorController::Test;
    const std::size_t index = ParameterIndex(condition.parameter);
    // An unknown parameter fails its condition, so a transition that names one cannot open. Take
    // relies on this when it indexes without a check.
    if (index == values.size()) return false;
    const double value = values[index];
    switch (condition.test) {
        case On: return value != 0;
        case Off: return value == 0;
        case Greater: return value > condition.threshold;
        case Less: return value < condition.threshold;
        case Equals: return value == condition.threshold;
        case NotEqual: return value != condition.threshold;
    }
    return false;
}

bool Animator::Machine::IsOpen(const AnimatorController::Transition& transition) const {
    // A transition from any state is closed while its target is already playing; otherwise it
    // would restart that state on each frame its conditions held.
    if (transition.from.empty() ? transition.to == State().name : transition.from != State().name) return false;
    // The clock is not wrapped for loops, so an exit time of 1.5 on a 2 s looping clip waits until
    // 3 s have played.
    if (transition.exitTime && time < *transition.exitTime * ClipLength()) return false;
    return std::ranges::all_of(transition.conditions, [this](const auto& condition) { return Holds(condition); });
}

void Animator::Machine::Take(const AnimatorController::Transition& transition) {
    for (const AnimatorController::Condition& condition : transition.conditions) {
        const std::size_t index = ParameterIndex(condition.parameter);
        // Only triggers are spent; bools and numbers keep their values.
        if (controller->parameters[index].kind == Kind::Trigger) values[index] = 0;
    }
    Enter(transition.to, 0, transition.duration);
}

float Animator::Machine::ClipTime() const {
    const float length = ClipLength();
    // Also covers a state without a clip, whose length is 0, so the clip can be read below.
    if (length <= 0) return 0;
    if (!State().scrubParameter.empty()) {
        const std::size_t index = ParameterIndex(State().scrubParameter);
        // A parameter at 0 lands halfway, at 1 s of a 2 s clip. The played time is ignored here.
        if (index < values.size()) return InverseLerp(-1, 1, static_cast<float>(values[index])) * length;
    }
    // Rounding down also wraps backward play: -0.5 s in a 2 s clip becomes 1.5 s.
    if (State().clip->loop) return static_cast<float>(time - std::floor(time / length) * length);
    return Clamp(static_cast<float>(time), 0, length);
}

}  // namespace ll
