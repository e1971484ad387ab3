#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/physics/CollisionMesh.h"

namespace ll {

namespace detail {
class NavQuery;
}

struct NavBakeSettings {
    float agentRadius = 0.4f;  ///< m kept clear of walls
    float agentHeight = 1.8f;  ///< m
    float agentClimb = 0.4f;   ///< the highest step, m
    float maxSlope = 45;       ///< degrees
    /// In m. Baking takes about 0.2 s for a million cells. A doorway must be two cells wider than the agent.
    float cellSize = 0.25f;
    float cellHeight = 0.1f;
};

/// Where agents can walk in one template, in that template's own space. Bake it once; placing it costs nothing.
class NavTile {
public:
    /// Covers the X and Z range of `area`, or all the triangles when that is empty. Ground that reaches the area's edge
    /// is walkable right up to it, so a tile joins any other that is placed against it.
    static std::shared_ptr<const NavTile> Bake(const TriangleList& triangles, const Bounds& area = {},
                                               const NavBakeSettings& settings = {});

    NavTile(const TriangleList& triangles, const Bounds& area, const NavBakeSettings& settings);
    ~NavTile();

    const Bounds& Area() const { return bounds; }
    /// Null when nothing is walkable.
    detail::NavQuery* Query() const { return query.get(); }

private:
    Bounds bounds;
    std::unique_ptr<detail::NavQuery> query;
};

/// Places a tile, unrotated, at its object's position for as long as it is enabled.
class NavSurface : public Component {
public:
    std::shared_ptr<const NavTile> tile;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ll
