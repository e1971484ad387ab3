#include "game/road/enemies/EnemyFieldOfView.h"

#include "game/road/Tags.h"
#include "game/road/car/ControllerChanger.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace ll {

void EnemyFieldOfView::OnStart() {
    if (ControllerChanger::Instance) player = ControllerChanger::Instance->player;
    obstacleMask = LayerMask::Of({layers::kViewObstacles});
    playerMask = LayerMask::Of({layers::kPlayer});
    Run(Watch());
}

Routine EnemyFieldOfView::Watch() {
    constexpr float kInterval = 0.2f;
    while (true) {
        co_await Seconds(kInterval);
        FieldOfView();
    }
}

void EnemyFieldOfView::FieldOfView() {
    playerFound = player && CanSeePlayer();
}

bool EnemyFieldOfView::CanSeePlayer() {
    const Point eye = Owner().Position();
    Physics::OverlapSphere(inReach, eye, viewRadius, playerMask);
    if (inReach.empty()) return false;

    const Vec3 direction = Normalized(inReach.front()->Owner().Position() - eye);
    if (Angle(Owner().Forward(), direction) >= viewAngle / 2) return false;
    return !Physics::Raycast(eye, direction, Distance(eye, player->Position()), obstacleMask);
}

}  // namespace ll
