/*
 * Bakes a tile's walkable mesh once, in its constructor, and has surfaces add the tile to the
 * NavWorld service or take it out as they are enabled and disabled.
 */
#include "platform/navigation/NavTile.h"

#include "platform/core/World.h"
#include "platform/navigation/detail/NavWorld.h"

namespace ll {

std::shared_ptr<const NavTile> NavTile::Bake(const TriangleList& triangles, const Bounds& area,
                                             const NavBakeSettings& settings) {
    return std::make_shared<const NavTile>(triangles, area, settings);
}

NavTile::NavTile(const TriangleList& triangles, const Bounds& area, const NavBakeSettings& settings) {
    for (const Vec3& position : triangles.positions) bounds.Encapsulate(position);
    // A given area fixes only X and Z. The height still comes from the triangles, so the area's
    // own Y range is ignored.
    if (!area.IsEmpty() && !bounds.IsEmpty()) {
        bounds = {{area.min.x, bounds.min.y, area.min.z}, {area.max.x, bounds.max.y, area.max.z}};
    }
    query = detail::BakeNavQuery(triangles, bounds, settings);
}

NavTile::~NavTile() = default;

void NavSurface::OnEnable() {
    Service<detail::NavWorld>().Place(*this);
}

void NavSurface::OnDisable() {
    Service<detail::NavWorld>().Remove(*this);
}

}  // namespace ll
