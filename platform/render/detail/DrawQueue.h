#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/detail/GpuCache.h"
#include "platform/render/detail/Lamps.h"
#include "platform/render/detail/Occlusion.h"

namespace ll {
class MeshRenderer;
}

namespace ll::render {

/// A run of one mesh's triangles with one material.
struct DrawItem {
    const GpuMesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 pose{1};
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    float distance = 0;
    std::uint32_t lamps = 0;  ///< as LampsReaching gives them
    bool held = false;

    bool IsMirrored() const { return glm::determinant(glm::mat3(pose)) < 0; }
    void Draw() const { mesh->Draw(firstIndex, indexCount); }
};

/// What a frame draws of the scene's meshes.
class DrawQueue {
public:
    /// With `pacesUploads`, far meshes that are new to the cache join over several frames instead of stalling one.
    /// What `hidden` hides is left out of the picture but not out of the shadow map.
    void Fill(const View& view, const Occlusion& hidden, const ShadowReach& shadowed, std::span<const Lamp> lamps,
              GpuCache& cache, bool pacesUploads);

    std::vector<DrawItem> opaque;       ///< nearest first, so that hidden pixels are never shaded
    std::vector<DrawItem> transparent;  ///< marks on surfaces, then farthest first
    std::vector<DrawItem> shadowCasters;

private:
    void AddClusters(const MeshRenderer& renderer, DrawItem item, const View& view, const Occlusion& hidden,
                     const ShadowReach* shadowed, std::span<const Lamp> lamps);
    /// From the renderer's shadow mesh, drawn with its first material.
    void AddCasters(const MeshRenderer& renderer, DrawItem item, const View& view, const ShadowReach& shadowed);
    void Sort();
};

}  // namespace ll::render
