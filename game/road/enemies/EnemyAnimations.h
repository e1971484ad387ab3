#pragma once

#include "platform/core/Component.h"

namespace ll {

class Animator;

/// Drives an enemy's animator through the bools "Idle", "Patrol", "Chase" and "Attack" and the triggers "Hit" and
/// "Death".
class EnemyAnimations : public Component {
public:
    Ref<Animator> animator;

    void PlayIdleAnimation();
    void PlayPatrolAnimation();
    void PlayChasingAnimation();
    void PlayAttackAnimation(bool isActive);
    void PlayHitAnimation();
    void PlayDeathAnimation();
    /// Switches the object off once the present animation has had time to end.
    Routine DisableAfterDeathAnimation();
};

}  // namespace ll
