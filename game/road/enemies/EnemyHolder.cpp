/*
 * Keeps one shared list of enemy templates to draw from.
 */
#include "game/road/enemies/EnemyHolder.h"

#include "game/road/DrawFrom.h"
#include "game/road/enemies/EnemyController.h"

namespace ll {

void EnemyHolder::OnCreate() {
    if (Instance) {
        // A second holder removes its own object, so the first stays the shared one.
        Owner().Destroy();
    } else {
        Instance = this;
    }
}

Template<EnemyController> EnemyHolder::GetRandomEnemy() const {
    return DrawFrom(enemies);
}

Template<EnemyController> EnemyHolder::GetEnemyByID(int id) const {
    for (const Template<EnemyController>& enemy : enemies) {
        // The ID is read from the prototype; among duplicates the first wins.
        if (enemy && enemy.Prototype().enemyID == id) return enemy;
    }
    return {};
}

}  // namespace ll
