#pragma once

#include <vector>

#include "platform/math/Vector.h"

namespace ll {

enum class NavPathStatus {
    Complete,
    Partial,  ///< ends as near to the goal as one can get
    Invalid,  ///< the start is on no tile
};

/// Questions to all the placed tiles together.
namespace NavMesh {

/// Replaces `corners` with the way from the walkable point nearest `from` to the one nearest `to`, both included.
NavPathStatus CalculatePath(std::vector<Point>& corners, const Point& from, const Point& to);

}  // namespace NavMesh

}  // namespace ll
