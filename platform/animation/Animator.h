#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Component.h"

namespace ll {

/// Moves the joints below its object as its controller says. Deactivating it returns the joints to rest and clears
/// the parameters; it then begins again in the first state. An unknown name logs a warning and changes nothing.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    AnimatorControllerPtr controller;  ///< set before first use; none: the animator does nothing
    float speed = 1;
    bool useUnscaledTime = false;

    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    /// Jumps into a state, this share of the way through its clip.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Plays the current state from its beginning.
    void Restart();

    /// During a cross-fade, of the state being entered. Empty without a controller.
    std::string_view CurrentStateName() const;
    /// In seconds, at the state's speed.
    float CurrentStateLength() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    class Machine;

    /// Null without a controller.
    Machine* Running() const;
    void Set(std::string_view name, AnimatorController::Kind kind, double value);
    double Get(std::string_view name, AnimatorController::Kind kind) const;

    mutable std::unique_ptr<Machine> machine;
};

}  // namespace ll
