/*
 * Follows an enemy with a health bar that TargetHit reveals and fills. EnemyController hands
 * itself over through Initialize, and from then on each late frame places, turns and scales the
 * bar and hides it some time after death.
 */
#include "game/road/enemies/HealthCanvas.h"

#include <algorithm>

#include "game/road/enemies/EnemyController.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"

namespace ll {

void HealthCanvas::Initialize(EnemyController& enemy) {
    target = enemy.Owner();
    enemyHealth = enemy;
}

void HealthCanvas::TargetHit(int currentHealth, int maxHealth) {
    healthBarPanel->SetActive(true);
    UpdateEnemyHealth(currentHealth, maxHealth);
}

void HealthCanvas::UpdateEnemyHealth(int currentHealth, int maxHealth) {
    healthSlider->SetMaxValue(static_cast<float>(maxHealth));
    healthSlider->SetValue(static_cast<float>(currentHealth));
}

void HealthCanvas::OnLateFrame() {
    // Initialize must have run before the first late frame, or the bar destroys itself as if its
    // enemy were gone.
    if (!target) {
        Owner().Destroy();
        return;
    }
    if (enemyHealth && enemyHealth->CurrentState() == EnemyState::Dead) {
        deadFor += Time::Delta();
        if (deadFor > shownAfterDeath) healthBarPanel->SetActive(false);
    }
    Owner().SetPosition(target->Position() + worldOffset);
    // Asked anew each frame: enemies are placed while the driving camera is on, and fought on foot.
    const Camera* camera = Camera::Main();
    if (!camera) return;
    if (alwaysFaceCamera) Owner().SetRotation(camera->Owner().Rotation());
    if (Canvas* canvas = Owner().Get<Canvas>()) {
        // The full scale is taken once, with zero meaning not yet; reading it again from the
        // shrunken canvas would shrink the bar further each frame.
        if (fullMetresPerUnit == 0) fullMetresPerUnit = canvas->metresPerUnit;
        const auto distance = static_cast<float>(Distance(camera->Owner().Position(), Owner().Position()));
        // With fullSizeFrom at 4, a camera 2 m away halves the scale, and one 10 m away leaves it
        // full.
        canvas->metresPerUnit = fullMetresPerUnit * std::min(1.0f, distance / fullSizeFrom);
    }
}

}  // namespace ll
