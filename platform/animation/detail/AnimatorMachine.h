#pragma once

#include "platform/animation/Animator.h"
#include "platform/animation/detail/Skeleton.h"

namespace ll {

/// One animator's run through its controller.
class Animator::Machine {
public:
    using Kind = AnimatorController::Kind;

    Machine(Object& animated, AnimatorControllerPtr shared);

    /// Null, after a warning, when there is no such parameter of that kind. Bools and triggers are 0 or 1.
    double* Parameter(std::string_view name, Kind kind);
    /// Warns and stays where it is when there is no such state.
    void Enter(std::string_view name, float normalizedTime, float fadeSeconds);
    const AnimatorController::State& State() const { return controller->states[state]; }
    float ClipLength() const { return State().clip ? State().clip->length : 0; }

    void Advance(float seconds);
    void ReturnToRest() const { skeleton.ReturnToRest(); }

private:
    std::size_t ParameterIndex(std::string_view name) const;
    bool Holds(const AnimatorController::Condition& condition) const;
    bool IsOpen(const AnimatorController::Transition& transition) const;
    void Take(const AnimatorController::Transition& transition);
    float ClipTime() const;

    Object& root;
    AnimatorControllerPtr controller;
    Skeleton skeleton;
    std::vector<double> values;
    std::size_t state = 0;
    double time = 0;  ///< s of clip played in this state
    Skeleton::Pose pose;
    /// A cross-fade starts from whatever was last shown, so that one that is interrupted does not jump.
    Skeleton::Pose fadeFrom;
    float fadeLength = 0;
    float fadeLeft = 0;
};

}  // namespace ll
