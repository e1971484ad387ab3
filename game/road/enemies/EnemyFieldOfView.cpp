/*
 * Refreshes a single flag, playerFound, from a routine that OnStart launches and that never ends;
 * EnemyController polls the flag while idle or on patrol. The answer can therefore be up to 0.2 s
 * old.
 */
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
    Physics::OverlapSphere(inReach, Owner().Position(), viewRadius, playerMask);
    if (inReach.empty()) return false;

    const Point eye = Owner().Position() + kUp * eyeHeight;
    const Point body = inReach.front()->GetBounds().Center();
    const Vec3 direction = Normalized(body - eye);
    // Half the cone lies to each side: of 120 degrees, 45 off the forward axis is seen and 60 is
    // not. The slope down to the body counts towards the angle too.
    if (Angle(Owner().Forward(), direction) >= viewAngle / 2) return false;
    // The ray ends at the body, so an obstacle behind the player hides nothing.
    return !Physics::Raycast(eye, direction, Distance(eye, body), obstacleMask);
}

}  // namespace ll
