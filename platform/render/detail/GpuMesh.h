#pragma once

#include <span>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/detail/View.h"

namespace ll::render {

/// A mesh's buffers. A large mesh is cut into clusters of neighbouring triangles that are culled one by one, so a whole
/// road piece can be one mesh and still cost only what is in sight.
class GpuMesh {
public:
    /// A run of indices of one material slot.
    struct Cluster {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        int slot = 0;
        Box box;
    };

    GpuMesh();

    void Upload(const Mesh& mesh);
    void Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const;
    void DrawAll() const { Draw(0, totalIndices); }
    /// The same triangles with positions only, each corner shared by all that meet there: a depth pass shades each
    /// place once instead of once for every face's own copy of it.
    void DrawDepth(std::uint32_t firstIndex, std::uint32_t indexCount) const;

    std::span<const Cluster> Clusters() const { return clusters; }

private:
    GlVertexArray vertexArray;
    GlBuffer vertexBuffer;
    GlBuffer indexBuffer;
    GlVertexArray depthArray;
    GlBuffer placeBuffer;
    GlBuffer depthIndexBuffer;
    std::vector<Cluster> clusters;
    std::uint32_t totalIndices = 0;
    bool uploadedBefore = false;
};

}  // namespace ll::render
