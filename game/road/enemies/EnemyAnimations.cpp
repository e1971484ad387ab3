/*
 * Passes an enemy's states to its animator, lasting ones as bools and single events as triggers,
 * and can switch the enemy off afterwards.
 */
#include "game/road/enemies/EnemyAnimations.h"

#include "platform/animation/Animator.h"
#include "platform/core/Object.h"

namespace ll {

void EnemyAnimations::PlayIdleAnimation() {
    animator->SetBool("Idle", true);
}

void EnemyAnimations::PlayPatrolAnimation() {
    animator->SetBool("Patrol", true);
}

void EnemyAnimations::PlayChasingAnimation() {
    animator->SetBool("Chase", true);
}

void EnemyAnimations::PlayAttackAnimation(bool isActive) {
    animator->SetBool("Attack", isActive);
}

void EnemyAnimations::PlayHitAnimation() {
    animator->SetTrigger("Hit");
}

void EnemyAnimations::PlayDeathAnimation() {
    animator->SetTrigger("Death");
}

Routine EnemyAnimations::DisableAfterDeathAnimation() {
    // The length is read once, from the state current at that moment, so the death state must
    // already be playing.
    co_await Seconds(animator->CurrentStateLength());
    Owner().SetActive(false);
}

}  // namespace ll
