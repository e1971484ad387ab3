#pragma once

#include "platform/core/Component.h"

namespace ll {

class EnemyController;
class PlayerStats;

/// A trigger below an enemy, switched on during an attack: hurts the walker each time they enter it.
class EnemyHitBox : public Component {
public:
    void DamagePlayer();

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<PlayerStats> playerStats;
    Ref<EnemyController> enemyController;
};

}  // namespace ll
