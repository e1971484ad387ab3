/*
 * Turns a contact with the ground into an entry of the ground table. FindGroundIndex asks the
 * table for the material first and then falls back to the terrains cached by the scene manager,
 * where TopLayerAt reads the painted layer under the point. Nothing is stored here, so the caller
 * has to pass its last result back in.
 */
#include "vehicle/chassis/GroundLookup.h"

#include <optional>

#include "vehicle/core/VEXO_GroundMaterials.h"
#include "vehicle/core/VEXO_SceneManager.h"

namespace ll {
namespace {

/// The last layer that is painted at this place at all.
std::optional<int> TopLayerAt(const VEXO_SceneManager::Terrains& cached, const Point& place) {
    // Both axes become shares of the terrain: 125 m into one that is 500 m wide is 0.25, which is
    // column 128 of 512.
    const Vec3 share = (place - cached.terrain->Owner().Position()) / cached.mTerrainData->Size();
    const bool isOver = share.x >= 0 && share.x < 1 && share.z >= 0 && share.z < 1;
    if (!isOver) return std::nullopt;
    const int column = static_cast<int>(share.x * static_cast<float>(cached.alphamapWidth));
    const int row = static_cast<int>(share.z * static_cast<float>(cached.alphamapHeight));
    if (column >= cached.alphamapWidth || row >= cached.alphamapHeight) return std::nullopt;

    // The highest layer with any weight wins, not the heaviest: weights of 0.9, 0.1 and 0 give
    // layer 1.
    for (int layer = cached.mSplatmapData->layers - 1; layer >= 0; --layer) {
        if (cached.mSplatmapData->At(row, column, layer) > 0) return layer;
    }
    return std::nullopt;
}

}  // namespace

int FindGroundIndex(const VEXO_GroundMaterials& table, const VEXO_SceneManager& registry,
                    const PhysicsMaterialPtr& material, const Point& place, int lastIndex) {
    const auto isOfMaterial = [&](const auto& entry) { return entry.groundMaterial == material; };
    if (const auto known = std::ranges::find_if(table.frictions, isOfMaterial); known != table.frictions.end()) {
        return static_cast<int>(known - table.frictions.begin());
    }
    if (!registry.terrainsInitialized) return 0;

    const auto painted = std::ranges::find_if(table.terrainFrictions, isOfMaterial);
    const auto cached = std::ranges::find_if(registry.terrains, [&](const VEXO_SceneManager::Terrains& entry) {
        return entry.terrain && entry.mTerrainData && entry.terrainCollider == material;
    });
    if (painted == table.terrainFrictions.end() || cached == registry.terrains.end()) return lastIndex;

    const std::optional<int> layer = TopLayerAt(*cached, place);
    if (!layer) return lastIndex;
    // A layer beyond the end of the mapping is taken as the index itself.
    return *layer < std::ssize(painted->splatmapIndexes) ? painted->splatmapIndexes[*layer].index : *layer;
}

}  // namespace ll
