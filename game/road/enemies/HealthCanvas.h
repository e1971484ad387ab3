#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace ll {

class EnemyController;
class Slider;

/// The health bar above an enemy's head, shown from the first hit on.
class HealthCanvas : public Component {
public:
    Ref<Slider> healthSlider;
    Vec3 worldOffset{0, 1, 0};  ///< from the enemy's feet, m
    bool alwaysFaceCamera = true;
    Ref<Object> healthBarPanel;  ///< hidden at first
    /// How long the emptied bar stays over a body, s. The body lies for longer, and a bar left hanging over it
    /// looks forgotten.
    float shownAfterDeath = 1.5f;
    /// Nearer than this, m, the bar shrinks with the distance, so that it never covers more of the view than from here.
    float fullSizeFrom = 4;

    void Initialize(EnemyController& enemy);
    void TargetHit(int currentHealth, int maxHealth);
    void UpdateEnemyHealth(int currentHealth, int maxHealth);

    void OnLateFrame() override;

private:
    Ref<Object> target;
    Ref<EnemyController> enemyHealth;
    float deadFor = 0;  ///< s
    float fullMetresPerUnit = 0;
};

}  // namespace ll
