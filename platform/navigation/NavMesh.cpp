/*
 * Hands each path question on to the NavWorld service, which clears `corners` before it fills
 * them.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/core/World.h"
#include "platform/navigation/detail/NavWorld.h"

namespace ll::NavMesh {

NavPathStatus CalculatePath(std::vector<Point>& corners, const Point& from, const Point& to) {
    return Service<detail::NavWorld>().FindPath(corners, from, to);
}

}  // namespace ll::NavMesh
