/*
 * Turns a contact with the player into damage, with the amount taken from the enemy above it at
 * that moment.
 */
#include "game/road/enemies/EnemyHitBox.h"

#include "game/player/PlayerStats.h"
#include "game/road/Tags.h"
#include "game/road/enemies/EnemyController.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace ll {

void EnemyHitBox::OnStart() {
    enemyController = Owner().GetInParents<EnemyController>();
}

void EnemyHitBox::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag(tags::kPlayer)) return;
    // Looked up at the first contact and kept for later ones; a failed search is repeated next
    // time.
    if (!playerStats) playerStats = other.Owner().Get<PlayerStats>();
    DamagePlayer();
}

void EnemyHitBox::DamagePlayer() {
    if (playerStats && enemyController)
        playerStats->TakeDamage(enemyController->AttackDamage(), enemyController->Owner().Position());
}

}  // namespace ll
