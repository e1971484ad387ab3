#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Bounds.h"

namespace ll {

namespace detail {
class MeshShapes;
}

/// Plain geometry, three indices a triangle. Either winding will do: both sides of a triangle are solid.
struct TriangleList {
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;

    /// Adds the other's triangles, scaled, turned and then moved.
    void Append(const TriangleList& other, const Vec3& offset = {}, const Quat& rotation = {},
                const Vec3& scale = {1, 1, 1});
};

/// Triangles prepared for collision. Preparing is the slow part, so make one once and share it between colliders.
class CollisionMesh {
public:
    static std::shared_ptr<const CollisionMesh> Make(TriangleList triangles);

    explicit CollisionMesh(TriangleList source);
    ~CollisionMesh();

    const TriangleList& Triangles() const { return triangles; }
    const Bounds& LocalBounds() const { return bounds; }
    detail::MeshShapes& Shapes() const { return *shapes; }

private:
    TriangleList triangles;
    Bounds bounds;
    std::unique_ptr<detail::MeshShapes> shapes;
};

}  // namespace ll
