#pragma once

#include <vector>

#include "platform/core/Template.h"

namespace ll {
class EnemyController;
}

namespace ll::enemies {

/// Their colliders' layer, which vehicles pass through: a kinematic body would stop the van like a wall.
inline constexpr const char* kLayer = "Enemy";

/// The drifter, the brute and the runner, with the ids 0, 1 and 2.
std::vector<Template<EnemyController>> All();

}  // namespace ll
