/*
 * Wraps one Detour mesh: Nearest turns a point into a polygon and a position on it, and AppendPath
 * links two such spots by a search over polygons, whose result is then pulled taut into corners.
 */
#include "platform/navigation/detail/NavQuery.h"

#include <array>

namespace ll::detail {

namespace {

constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 128;

}  // namespace

NavQuery::NavQuery(unsigned char* data, int size) {
    // The flag makes the mesh free `data` itself.
    mesh.init(data, size, DT_TILE_FREE_DATA);
    query.init(&mesh, kMaxSearchNodes);
}

std::optional<NavQuery::Spot> NavQuery::Nearest(const Vec3& point, const Vec3& reach) const {
    Spot spot{};
    query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.position.x);
    return spot.polygon != 0 ? std::optional(spot) : std::nullopt;
}

bool NavQuery::AppendPath(const Spot& from, const Spot& to, const Point& origin, std::vector<Point>& corners) const {
    std::array<dtPolyRef, kMaxPathPolygons> polygons;
    int polygonCount = 0;
    query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter, polygons.data(), &polygonCount,
                   kMaxPathPolygons);
    if (polygonCount == 0) return false;

    // When the goal cannot be reached, the search still gives a way to the polygon it found
    // nearest to it, so the end is moved onto that one.
    const dtPolyRef last = polygons[polygonCount - 1];
    Vec3 end = to.position;
    if (last != to.polygon) query.closestPointOnPoly(last, &to.position.x, &end.x, nullptr);

    std::array<float, 3 * kMaxCorners> path;
    int cornerCount = 0;
    const dtStatus status = query.findStraightPath(&from.position.x, &end.x, polygons.data(), polygonCount, path.data(),
                                                   nullptr, nullptr, &cornerCount, kMaxCorners);
    // Corner 0 is `from`, so it is left out.
    for (int i = 1; i < cornerCount; ++i)
        corners.push_back(origin + Vec3{path[3 * i], path[3 * i + 1], path[3 * i + 2]});
    // A way of more than 128 corners is cut short and counts as not arriving.
    return last == to.polygon && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
}

}  // namespace ll::detail
