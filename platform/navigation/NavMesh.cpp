#include "platform/navigation/NavMesh.h"

#include "platform/core/World.h"
#include "platform/navigation/detail/NavWorld.h"

namespace ll::NavMesh {

std::optional<Point> SamplePosition(const Point& point, float maxDistance) {
    return Service<detail::NavWorld>().Sample(point, Vec3(maxDistance));
}

NavPathStatus CalculatePath(std::vector<Point>& corners, const Point& from, const Point& to) {
    return Service<detail::NavWorld>().FindPath(corners, from, to);
}

}  // namespace ll::NavMesh
