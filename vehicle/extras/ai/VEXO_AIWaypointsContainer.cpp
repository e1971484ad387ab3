/*
 * Keeps a list of waypoints in step with the child objects that carry them. The list is read from
 * the children at creation; smoothing replaces both objects and list, while grounding just moves
 * the objects. Child waypoints changed by other means need GetAllWaypoints again.
 */
#include "vehicle/extras/ai/VEXO_AIWaypointsContainer.h"

#include <fmt/core.h>

#include "platform/core/Object.h"
#include "platform/render/DebugLines.h"

namespace ll {

void VEXO_AIWaypointsContainer::GetAllWaypoints() {
    waypoints = Owner().GetAllInChildren<VEXO_Waypoint>(Inactive::Include);
}

void VEXO_AIWaypointsContainer::SmoothWaypoints() {
    std::vector<Point> places;
    for (const VEXO_Waypoint* waypoint : waypoints) {
        if (waypoint) places.push_back(waypoint->Owner().Position());
    }
    // Returns before anything is destroyed, so a loop too short to smooth stays as it was.
    if (places.size() < 2 || smoothingSubdivisions < 1) return;

    for (; !waypoints.empty(); waypoints.pop_back()) {
        if (waypoints.back()) waypoints.back()->Owner().DestroyNow();
    }
    const std::size_t count = places.size();
    for (std::size_t i = 0; i < count; ++i) {
        for (int k = 0; k < smoothingSubdivisions; ++k) {
            // Stops short of 1, because the next stretch begins at that point. With 5 subdivisions
            // t runs 0, 0.2 to 0.8, and t = 0 keeps the original place.
            const float t = static_cast<float>(k) / static_cast<float>(smoothingSubdivisions);
            Object& object = Owner().AddChild(fmt::format("VEXO_Waypoint_{}", waypoints.size()));
            object.SetPosition(CatmullRom(places[(i + count - 1) % count], places[i], places[(i + 1) % count],
                                          places[(i + 2) % count], t));
            waypoints.emplace_back(object.Add<VEXO_Waypoint>());
        }
    }
}

void VEXO_AIWaypointsContainer::PlaceWaypointsAboveGround() {
    for (const VEXO_Waypoint* waypoint : waypoints) {
        if (!waypoint) continue;
        const Point place = waypoint->Owner().Position();
        const auto ground =
            Physics::Raycast(place + kUp * raycastStartHeight, -kUp, 2 * raycastStartHeight, groundLayerMask);
        // With the default heights a lifted waypoint is out of reach of the same ground, so a
        // second run does not raise it again.
        if (ground) waypoint->Owner().SetPosition({place.x, ground->point.y + groundOffset, place.z});
    }
}

void VEXO_AIWaypointsContainer::OnDrawOverlay() {
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        const VEXO_Waypoint* waypoint = waypoints[i];
        const VEXO_Waypoint* next = waypoints[(i + 1) % waypoints.size()];
        if (!waypoint || !waypoint->Owner().IsActive()) continue;
        DebugLines::WireSphere(waypoint->Owner().Position(), 20, {0, 1, 1, 0.3f});
        if (next) DebugLines::Line(waypoint->Owner().Position(), next->Owner().Position(), {0, 1, 0});
    }
}

Point VEXO_AIWaypointsContainer::CatmullRom(const Point& p0, const Point& p1, const Point& p2, const Point& p3,
                                            float t) {
    // Measured from p1, whose own terms then vanish.
    const Vec3 a = p0 - p1;
    const Vec3 b = p2 - p1;
    const Vec3 c = p3 - p1;
    // Gives p1 at t = 0 and p2 at t = 1, so the curve passes through the waypoints. Points at 0,
    // 1, 2 and 3 on a line give 1.5 at t = 0.5.
    return p1 + 0.5f * t * (b - a + t * (2.0f * a + 4.0f * b - c + t * (c - a - 3.0f * b)));
}

}  // namespace ll
