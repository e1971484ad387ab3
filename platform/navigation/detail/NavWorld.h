#pragma once

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/detail/NavQuery.h"

namespace ll::detail {

/// The placed tiles and the enabled agents. Tiles stay in their own space, shared by all their placements, so placing
/// one costs nothing and works at any distance from the origin. A path is put together tile by tile across the seams.
class NavWorld {
public:
    NavWorld();

    void Place(const NavSurface& surface);
    void Remove(const NavSurface& surface);
    /// Changes whenever a tile comes or goes.
    unsigned Layout() const { return layout; }

    std::optional<Point> Sample(const Point& point, const Vec3& reach) const;
    NavPathStatus FindPath(std::vector<Point>& corners, const Point& from, const Point& to) const;

    std::vector<NavAgent*> agents;

private:
    struct Placement {
        const NavSurface* surface;
        std::shared_ptr<const NavTile> tile;
        Point origin;

        /// Measured level; 0 over the tile.
        float DistanceTo(const Point& point) const;
        Bounds AreaFrom(const Point& base) const;
    };

    struct Location {
        const Placement* placement;
        NavQuery::Spot spot;

        Point Position() const { return placement->origin + spot.position; }
    };

    static std::optional<Location> LocateOn(const Placement& placement, const Point& point, const Vec3& reach);
    std::optional<Location> Locate(const Point& point, const Vec3& reach) const;
    /// Tries ever wider.
    std::optional<Location> LocateNear(const Point& point) const;
    /// The tile against `from` that is nearest to the goal, if it is any nearer.
    const Placement* NextTile(const Placement& from, const Point& goal) const;
    /// Appends the way to the seam, and returns where it goes on beyond.
    static std::optional<Location> Cross(const Location& from, const Placement& next, const Location& goal,
                                         std::vector<Point>& corners);
    static bool AppendLeg(const Location& from, const Location& to, std::vector<Point>& corners);

    std::vector<Placement> placements;
    unsigned layout = 1;
};

}  // namespace ll::detail
