#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Rotation.h"

namespace ll {

class Collider;
class EnemyController;

/// A car that drives into an enemy knocks him down. Enemies pass through cars, as their agents would shove one with
/// endless force, so the blow is found by a look round the body in each physics step. It costs health by the car's
/// speed: a walking pace does nothing, and a town's speed is more than any enemy has. A blow that fells him throws
/// him along the car's way, turned so that he falls that way too.
class EnemyRunOver : public Component {
public:
    float radius = 0.45f;      ///< m about the middle of the body
    float height = 0.9f;       ///< m of that middle above the feet
    bool fallsForward = true;  ///< the way his fall goes

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void Throw(const Vec3& carVelocity);

    Ref<EnemyController> enemy;
    std::vector<Ref<Collider>> touching;
    double struckAt = -1;  ///< s, of the last blow
    Vec3 thrown;           ///< m/s over the ground, while he is flung
    Quat falling;          ///< the heading that makes him fall along the throw
};

}  // namespace ll
