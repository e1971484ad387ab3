#pragma once

#include <limits>

#include "platform/render/Listed.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace ll {

/// Draws a mesh at its object's pose: `object.Add<MeshRenderer>(mesh)`.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    bool castsShadows = true;                                     ///< only opaque materials do
    float drawDistance = std::numeric_limits<float>::infinity();  ///< m from the camera to the bounds
    /// Drawn in the mesh's place once the bounds are farther than `from`: the same shape in fewer triangles.
    struct StandIn {
        SharedMesh mesh;
        float from = std::numeric_limits<float>::infinity();
    };
    /// Nearest first. The farthest one whose distance is passed is drawn. A new mesh, or an edit of this one, drops
    /// them, as they no longer show its shape.
    std::vector<StandIn> standIns;
    /// Drawn into the shadow map in the mesh's place: the same outline in fewer triangles. Its first slot's material
    /// is the one that counts.
    SharedMesh shadowMesh;

    explicit MeshRenderer(SharedMesh shown = nullptr, SharedMaterial material = Material::Default());

    const SharedMesh& GetMesh() const { return mesh; }
    void SetMesh(SharedMesh shown);
    /// This renderer's own copy, which takes the shared mesh's place at the first call. Edit it, then MarkChanged.
    Mesh& OwnMesh();

    /// A mesh slot beyond the last material is drawn with the last.
    int MaterialCount() const { return static_cast<int>(slots.size()); }
    const SharedMaterial& GetMaterial(int slot = 0) const { return slots.at(slot).material; }
    /// Null gives the default material. A slot past the end is added.
    void SetMaterial(SharedMaterial material, int slot = 0);
    /// This renderer's own copy, which takes the shared material's place at the first call.
    const std::shared_ptr<Material>& OwnMaterial(int slot = 0);

    /// Empty without a mesh.
    const Bounds& LocalBounds() const;
    WorldBounds GetWorldBounds() const;

    /// Takes over the other's looks. What that one owns is copied, the rest shared.
    void CopyFrom(const MeshRenderer& other);

private:
    struct Slot {
        SharedMaterial material;
        std::shared_ptr<Material> own;
    };

    SharedMesh mesh;
    std::shared_ptr<Mesh> ownMesh;
    std::vector<Slot> slots;
    mutable Bounds bounds;
    mutable std::uint64_t boundsRevision = 0;
};

/// Around the mesh renderers of `root` and its active descendants; empty when there are none.
WorldBounds RendererBounds(const Object& root);

/// Copies a tree's names, local poses, layers, active flags and mesh renderers, and nothing else.
Object& CloneVisuals(const Object& source, Object* parent = nullptr);

}  // namespace ll
