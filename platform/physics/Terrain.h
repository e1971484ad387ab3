#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

namespace ll {

/// How much of each ground layer covers each cell of a terrain. Rows run along Z and columns along X.
struct SplatMap {
    int width = 0;   ///< columns
    int height = 0;  ///< rows
    int layers = 0;
    std::vector<float> weights;

    SplatMap() = default;
    SplatMap(int columns, int rows, int layerCount)
        : width(columns), height(rows), layers(layerCount), weights(columns * rows * layerCount) {}

    float& At(int row, int column, int layer) { return weights[(row * width + column) * layers + layer]; }
    float At(int row, int column, int layer) const { return weights[(row * width + column) * layers + layer]; }
};

/// A height field that reaches from its object's position along +X and +Z. Made once and shared.
class TerrainData {
public:
    /// `heights` holds `columns` samples for each row, evenly spread over the size and each a share (0..1) of size.y.
    TerrainData(const Vec3& terrainSize, int columns, const std::vector<float>& heights, SplatMap layerWeights);

    const Vec3& Size() const { return size; }
    int AlphamapWidth() const { return splatMap.width; }
    int AlphamapHeight() const { return splatMap.height; }
    const SplatMap& Alphamaps() const { return splatMap; }
    /// Its positions are the samples, row by row.
    const std::shared_ptr<const CollisionMesh>& Surface() const { return surface; }

private:
    Vec3 size;
    SplatMap splatMap;
    std::shared_ptr<const CollisionMesh> surface;
};

/// Marks an object as ground with painted layers. Drawing it is up to a mesh renderer beside it.
class Terrain : public Component {
public:
    std::shared_ptr<const TerrainData> terrainData;

    static std::vector<Ref<Terrain>> ActiveTerrains();
};

/// Makes the Terrain on its object solid.
class TerrainCollider : public Collider {
public:
    /// Null without a terrain or its data.
    std::shared_ptr<const CollisionMesh> Surface() const;
    Bounds LocalBounds() const override;

private:
    detail::Geometry Describe(const Vec3& scale) const override;
};

}  // namespace ll
