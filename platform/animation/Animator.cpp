/*
 * Gives game code named parameters and states, and leaves the work to a machine built on first
 * need. A shared system advances the enabled animators once in each Animate phase, scaled by their
 * own speed. Enabling joins that system's list; disabling leaves it, restores the joints and drops
 * the machine with its parameters.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/detail/AnimatorMachine.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace ll {

/// Advances the enabled animators, after the frame's logic has set their parameters.
class AnimationSystem {
public:
    AnimationSystem() {
        World::Current().Schedule(Phase::Animate, [this] { Update(); });
    }

    std::vector<Ref<Animator>> animators;

private:
    void Update() const {
        // By index, as an animated property may enable another animator.
        for (std::size_t i = 0; i < animators.size(); ++i) {
            const Animator& animator = *animators[i];
            const float seconds = animator.useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
            if (Animator::Machine* machine = animator.Running()) machine->Advance(seconds * animator.speed);
        }
    }
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetBool(std::string_view name, bool value) {
    Set(name, AnimatorController::Kind::Bool, value);
}

// The value stays at 1 until a transition that tests it is taken, so a trigger set early is
// remembered.
void Animator::SetTrigger(std::string_view name) {
    Set(name, AnimatorController::Kind::Trigger, 1);
}

void Animator::SetFloat(std::string_view name, float value) {
    Set(name, AnimatorController::Kind::Float, value);
}

void Animator::SetInteger(std::string_view name, int value) {
    Set(name, AnimatorController::Kind::Integer, value);
}

bool Animator::GetBool(std::string_view name) const {
    return Get(name, AnimatorController::Kind::Bool) != 0;
}

int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(Get(name, AnimatorController::Kind::Integer));
}

void Animator::Play(std::string_view state, float normalizedTime) {
    // A fade of zero seconds makes this a hard cut.
    if (Running()) machine->Enter(state, normalizedTime, 0);
}

void Animator::Restart() {
    // Without a machine the name is empty, and Play then does nothing.
    Play(CurrentStateName());
}

std::string_view Animator::CurrentStateName() const {
    return Running() ? machine->State().name : std::string_view{};
}

float Animator::CurrentStateLength() const {
    if (!Running() || machine->State().speed == 0) return 0;
    // The absolute value keeps the length positive for states that play backwards: a 2 s clip at
    // speed -0.5 lasts 4 s. The animator's own speed is not counted.
    return machine->ClipLength() / std::abs(machine->State().speed);
}

void Animator::OnEnable() {
    Service<AnimationSystem>().animators.emplace_back(this);
}

void Animator::OnDisable() {
    std::erase(Service<AnimationSystem>().animators, this);
    // There is no machine if nothing has asked for one since the animator was enabled. The joints
    // must be put back before it goes, as it holds their rest pose.
    if (machine) machine->ReturnToRest();
    machine = nullptr;
}

Animator::Machine* Animator::Running() const {
    // Built lazily so that the controller can be assigned after construction. A controller without
    // states is refused because the machine starts by reading state 0. The member is mutable so
    // that const getters can build it too.
    if (!machine && controller && !controller->states.empty()) machine = std::make_unique<Machine>(Owner(), controller);
    return machine.get();
}

void Animator::Set(std::string_view name, AnimatorController::Kind kind, double value) {
    // The pointer is null without a machine or a matching parameter, and the write is then
    // skipped.
    if (double* parameter = Running() ? machine->Parameter(name, kind) : nullptr) *parameter = value;
}

double Animator::Get(std::string_view name, AnimatorController::Kind kind) const {
    const double* parameter = Running() ? machine->Parameter(name, kind) : nullptr;
    return parameter ? *parameter : 0;
}

}  // namespace ll
