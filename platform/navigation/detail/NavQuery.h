#pragma once

#include <optional>
#include <vector>

#include <DetourNavMeshQuery.h>

#include "platform/navigation/NavTile.h"

namespace ll::detail {

/// One baked mesh and the questions it answers, in its own space.
class NavQuery {
public:
    struct Spot {
        dtPolyRef polygon;
        Vec3 position;
    };

    /// Takes over tile data made by dtCreateNavMeshData.
    NavQuery(unsigned char* data, int size);

    /// The nearest walkable spot on a polygon within `reach` along each axis.
    std::optional<Spot> Nearest(const Vec3& point, const Vec3& reach) const;
    /// Appends the corners after `from`, moved by `origin`. False when they end short of `to`.
    bool AppendPath(const Spot& from, const Spot& to, const Point& origin, std::vector<Point>& corners) const;

private:
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

/// Null when nothing is walkable.
std::unique_ptr<NavQuery> BakeNavQuery(const TriangleList& triangles, const Bounds& area,
                                       const NavBakeSettings& settings);

}  // namespace ll::detail
