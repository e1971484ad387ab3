#pragma once

#include "platform/core/Template.h"

namespace ll {
class VEXO_TrailerController;
}

namespace ll::vehicles {

/// A loaded two-wheeled box trailer on its legs. Its origin is on the ground under the axle.
Template<VEXO_TrailerController> Trailer();
/// From there forward to its coupling, m.
inline constexpr float kTrailerReach = 2.9f;

/// The ball at `hitch`, with the attacher that takes a trailer.
void AddTowBar(Object& addons, const Vec3& hitch);

}  // namespace ll::vehicles
