/*
 * Turns triangles into a Detour mesh: they become voxel columns, then regions, then polygons,
 * which are packed into the data of a NavQuery. BakeNavQuery drives a Bakery through these stages;
 * each reads what the one before left in the members, so their order is fixed, and the first
 * failure ends the bake. The grid is wider than the asked area by a border, which is filled with
 * copied ground and cut off again.
 */
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "platform/core/Log.h"
#include "platform/navigation/detail/NavQuery.h"

namespace ll::detail {

namespace {

constexpr int kCornersPerPolygon = DT_VERTS_PER_POLYGON;
constexpr float kLongestEdge = 16;     // m
constexpr float kOutlineError = 1.1f;  // cells
constexpr float kSmallestIsland = 4;   // m^2
constexpr float kMergedRegion = 40;    // m^2
constexpr float kHeightSampling = 4;   // m
constexpr float kHeightError = 0.25f;  // m
constexpr unsigned short kWalkable = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Recast's stages, one after the other. Each says whether it succeeded.
class Bakery {
public:
    Bakery(const Bounds& area, const NavBakeSettings& bakeSettings);

    bool Rasterise(const TriangleList& triangles);
    bool FindRegions();
    bool BuildPolygons();
    bool IsEmpty() const { return polygons->npolys == 0; }
    std::unique_ptr<NavQuery> Pack() const;

private:
    void ContinueGroundIntoBorder();
    int CellsIn(float squareMetres) const { return static_cast<int>(squareMetres / Square(settings.cellSize)); }

    // Must stay above the sizes: they are computed from it, and `border` from `radius`, in order
    // of declaration.
    NavBakeSettings settings;
    int radius;  ///< this and the next three in cells
    int height;
    int climb;
    int border;
    Bounds box;

    rcContext context{false};
    rcHeightfield solid;
    Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

// Radius and height are rounded up so that the clearance is not less than asked; the climb goes to
// the nearest cell. The default settings give a radius of ceil(0.4 / 0.25) = 2, a height of 18, a
// climb of 4 and a border of 5 cells, so the box grows by 1.25 m on each side and by 1.8 m up and
// down.
Bakery::Bakery(const Bounds& area, const NavBakeSettings& bakeSettings)
    : settings(bakeSettings),
      radius(static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize))),
      height(static_cast<int>(std::ceil(settings.agentHeight / settings.cellHeight))),
      climb(RoundToInt(settings.agentClimb / settings.cellHeight)),
      border(radius + 3) {
    const Vec3 margin{border * settings.cellSize, settings.agentHeight, border * settings.cellSize};
    box = {area.min - margin, area.max + margin};
}

bool Bakery::Rasterise(const TriangleList& triangles) {
    int columns = 0;
    int rows = 0;
    rcCalcGridSize(&box.min.x, &box.max.x, settings.cellSize, &columns, &rows);
    if (!rcCreateHeightfield(&context, solid, columns, rows, &box.min.x, &box.max.x, settings.cellSize,
                             settings.cellHeight)) {
        return false;
    }

    const float minUpness = std::cos(settings.maxSlope * kDegToRad);
    for (std::size_t i = 0; i + 2 < triangles.indices.size(); i += 3) {
        const auto corner = [&](int which) -> const Vec3& {
            return triangles.positions.at(triangles.indices[i + which]);
        };
        const Vec3 normal = Normalized(Cross(corner(1) - corner(0), corner(2) - corner(0)));
        // The sign is dropped so that a triangle's winding does not matter. At 45 degrees the
        // normal's Y must be at least about 0.71.
        const unsigned char area = std::abs(normal.y) >= minUpness ? RC_WALKABLE_AREA : RC_NULL_AREA;
        if (!rcRasterizeTriangle(&context, &corner(0).x, &corner(1).x, &corner(2).x, area, solid, 1)) return false;
    }
    ContinueGroundIntoBorder();
    rcFilterLowHangingWalkableObstacles(&context, climb, solid);
    rcFilterWalkableLowHeightSpans(&context, height, solid);
    return true;
}

/// The ground ends where the next tile's begins. Without this, agents would be kept their radius away from that edge.
void Bakery::ContinueGroundIntoBorder() {
    for (int row = 0; row < solid.height; ++row) {
        // With 50 rows and a border of 5, rows 0 to 4 take row 5 and rows 45 to 49 take row 44.
        // Inner cells map to themselves, so no source is overwritten. The clamp needs at least one
        // inner cell, which the size check in BakeNavQuery ensures.
        const int innerRow = std::clamp(row, border, solid.height - 1 - border);
        for (int column = 0; column < solid.width; ++column) {
            const int innerColumn = std::clamp(column, border, solid.width - 1 - border);
            // The spans belong to the field's pool, so sharing a column's list is safe.
            solid.spans[row * solid.width + column] = solid.spans[innerRow * solid.width + innerColumn];
        }
    }
}

bool Bakery::FindRegions() {
    // Erosion has to precede the distance field, from which the regions grow. The border is kept
    // out of the regions, so only the area itself gets polygons. With cells of 0.25 m, 4 m^2 is 64
    // cells and 40 m^2 is 640.
    return rcBuildCompactHeightfield(&context, height, climb, solid, *open) &&
           rcErodeWalkableArea(&context, radius, *open) && rcBuildDistanceField(&context, *open) &&
           rcBuildRegions(&context, *open, border, CellsIn(kSmallestIsland), CellsIn(kMergedRegion));
}

bool Bakery::BuildPolygons() {
    const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    // The edge length goes in as cells, 16 / 0.25 = 64, while the height sampling and its error
    // stay in metres.
    return rcBuildContours(&context, *open, kOutlineError, RoundToInt(kLongestEdge / settings.cellSize), *outlines) &&
           rcBuildPolyMesh(&context, *outlines, kCornersPerPolygon, *polygons) &&
           rcBuildPolyMeshDetail(&context, *polygons, *open, kHeightSampling, kHeightError, *heights);
}

std::unique_ptr<NavQuery> Bakery::Pack() const {
    // Recast leaves the flags at 0, and Detour's default filter passes only polygons with a flag
    // set, so without this no search would find one.
    std::fill_n(polygons->flags, polygons->npolys, kWalkable);
    dtNavMeshCreateParams tile{.verts = polygons->verts,
                               .vertCount = polygons->nverts,
                               .polys = polygons->polys,
                               .polyFlags = polygons->flags,
                               .polyAreas = polygons->areas,
                               .polyCount = polygons->npolys,
                               .nvp = polygons->nvp,
                               .detailMeshes = heights->meshes,
                               .detailVerts = heights->verts,
                               .detailVertsCount = heights->nverts,
                               .detailTris = heights->tris,
                               .detailTriCount = heights->ntris,
                               .walkableHeight = settings.agentHeight,
                               .walkableRadius = settings.agentRadius,
                               .walkableClimb = settings.agentClimb,
                               .cs = settings.cellSize,
                               .ch = settings.cellHeight,
                               .buildBvTree = true};
    // The vertices are cell numbers counted from this corner, which lies inside the border; using
    // `box` would shift the mesh.
    rcVcopy(tile.bmin, polygons->bmin);
    rcVcopy(tile.bmax, polygons->bmax);
    unsigned char* data = nullptr;
    int size = 0;
    return dtCreateNavMeshData(&tile, &data, &size) ? std::make_unique<NavQuery>(data, size) : nullptr;
}

}  // namespace

std::unique_ptr<NavQuery> BakeNavQuery(const TriangleList& triangles, const Bounds& area,
                                       const NavBakeSettings& settings) {
    if (triangles.indices.empty() || std::min(area.Size().x, area.Size().z) < settings.cellSize) return nullptr;
    Bakery bakery(area, settings);
    const bool isBuilt = bakery.Rasterise(triangles) && bakery.FindRegions() && bakery.BuildPolygons();
    // Checked before Pack, because dtCreateNavMeshData fails on zero polygons, and ground that is
    // merely unwalkable would be logged as an error.
    if (isBuilt && bakery.IsEmpty()) return nullptr;
    std::unique_ptr<NavQuery> query = isBuilt ? bakery.Pack() : nullptr;
    if (!query) Log::Error("A navigation tile of {:.0f} by {:.0f} m could not be baked.", area.Size().x, area.Size().z);
    return query;
}

}  // namespace ll::detail
