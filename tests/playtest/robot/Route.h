#pragma once

#include <functional>
#include <vector>

#include "platform/math/Vector.h"

namespace ll {

struct RouteRequest {
    Point from;
    Point towards;
    /// Whether standing with the feet here will do.
    std::function<bool(const Point&)> isGoal;
    /// Places where the walker has got stuck.
    std::vector<Point> shunned = {};
};

/// Footsteps from the start to the first place that will do; empty when there is no way on foot. The navigation mesh
/// gives the direction, but it knows neither the van nor any door, so each step is tried against the colliders.
std::vector<Point> FindRoute(const RouteRequest& request);

}  // namespace ll
