#pragma once

#include <vector>

#include "platform/core/Template.h"

namespace ll {
class EnemyController;
}

namespace ll::enemies {

/// The drifter, the brute and the runner, with the ids 0, 1 and 2.
std::vector<Template<EnemyController>> All();

}  // namespace ll::enemies
