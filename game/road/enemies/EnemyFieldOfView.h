#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Layer.h"

namespace ll {

/// An enemy's eyes: looks for the walker five times a second.
class EnemyFieldOfView : public Component {
public:
    float viewRadius = 15;  ///< m
    float viewAngle = 120;  ///< the whole cone, degrees
    /// Of the eyes above the enemy's feet, m. It looks at the middle of the walker's body, so that a kerb or a fence
    /// rail between their feet hides nobody.
    float eyeHeight = 1.6f;

    bool IsPlayerFound() const { return playerFound; }
    void FieldOfView();

    void OnStart() override;

private:
    Routine Watch();
    bool CanSeePlayer();

    Ref<Object> player;
    LayerMask obstacleMask;
    LayerMask playerMask;
    std::vector<Ref<Collider>> inReach;
    bool playerFound = false;
};

}  // namespace ll
