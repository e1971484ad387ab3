/*
 * Builds a triangle mesh from height samples once, when the terrain data is made, and offers it as
 * collision geometry. The collider stores no mesh of its own but looks it up through the Terrain
 * on its object at each call, and describes no geometry while there is none.
 */
#include "platform/physics/Terrain.h"

#include "platform/core/Object.h"
#include "platform/physics/detail/Geometry.h"

namespace ll {

namespace {

TriangleList Triangulate(const Vec3& size, int columns, const std::vector<float>& heights) {
    TriangleList surface;
    // Samples beyond the last full row are ignored.
    const int rows = columns > 0 ? static_cast<int>(heights.size()) / columns : 0;
    if (columns < 2 || rows < 2) return surface;

    // Samples stand on both edges, so there is one cell fewer than samples: 3 columns over 10 m
    // lie 5 m apart.
    const Vec3 cell = size / Vec3(columns - 1, 1, rows - 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto here = static_cast<std::uint32_t>(row * columns + column);
            surface.positions.push_back(Vec3(column, heights[here], row) * cell);
            if (row + 1 == rows || column + 1 == columns) continue;
            const std::uint32_t ahead = here + columns;
            // Two triangles share the diagonal, wound to face up. With 3 columns, the first cell
            // gives 0, 3, 1 and 1, 3, 4.
            surface.indices.insert(surface.indices.end(), {here, ahead, here + 1, here + 1, ahead, ahead + 1});
        }
    }
    return surface;
}

}  // namespace

TerrainData::TerrainData(const Vec3& terrainSize, int columns, const std::vector<float>& heights, SplatMap layerWeights)
    : size(terrainSize),
      splatMap(std::move(layerWeights)),
      surface(CollisionMesh::Make(Triangulate(terrainSize, columns, heights))) {}

std::vector<Ref<Terrain>> Terrain::ActiveTerrains() {
    std::vector<Ref<Terrain>> terrains = FindAllInScene<Terrain>();
    std::erase_if(terrains, [](const Ref<Terrain>& terrain) { return !terrain->IsEnabled(); });
    return terrains;
}

std::shared_ptr<const CollisionMesh> TerrainCollider::Surface() const {
    const Terrain* terrain = Owner().Get<Terrain>();
    return terrain && terrain->terrainData ? terrain->terrainData->Surface() : nullptr;
}

Bounds TerrainCollider::LocalBounds() const {
    return Surface() ? Surface()->LocalBounds() : Bounds{};
}

detail::Geometry TerrainCollider::Describe(const Vec3& /*scale*/) const {
    return {.kind = Surface() ? detail::Geometry::Kind::Mesh : detail::Geometry::Kind::None, .mesh = Surface()};
}

}  // namespace ll
