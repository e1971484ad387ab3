/*
 * Checks triangle geometry, measures its bounds and prepares it for Bullet. The CollisionMesh
 * constructor hands the checked triangles to MeshShapes, which builds the triangle tree at once
 * but a convex hull only when Hull is asked for one. The tree is unscaled, whereas a hull has its
 * scale baked into its corners.
 */
#include "platform/physics/CollisionMesh.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <LinearMath/btConvexHullComputer.h>

#include "platform/core/Log.h"
#include "platform/physics/detail/Convert.h"
#include "platform/physics/detail/Convex.h"
#include "platform/physics/detail/MeshShapes.h"

namespace ll {

void TriangleList::Append(const TriangleList& other, const Vec3& offset, const Quat& rotation, const Vec3& scale) {
    // Taken before any position is added, since the other's indices count from its own start: with
    // 4 positions here, its index 2 becomes 6.
    const auto first = static_cast<std::uint32_t>(positions.size());
    for (const Vec3& position : other.positions) positions.push_back(offset + rotation * (position * scale));
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
}

std::shared_ptr<const CollisionMesh> CollisionMesh::Make(TriangleList triangles) {
    return std::make_shared<const CollisionMesh>(std::move(triangles));
}

CollisionMesh::CollisionMesh(TriangleList source) : triangles(std::move(source)) {
    const auto isStray = [this](std::uint32_t index) { return index >= triangles.positions.size(); };
    if (triangles.indices.size() % 3 != 0 || std::ranges::any_of(triangles.indices, isStray)) {
        Log::Error("A collision mesh has indices that make no triangles.");
        // One bad index empties the whole mesh, so the code below never reads past the positions.
        triangles = {};
    }
    for (const Vec3& position : triangles.positions) bounds.Encapsulate(position);
    shapes = std::make_unique<detail::MeshShapes>(triangles);
}

CollisionMesh::~CollisionMesh() = default;

namespace detail {

namespace {

/// More corners than this make contacts slow and add nothing that could be seen.
constexpr int kMaxHullCorners = 64;

std::shared_ptr<btConvexHullShape> HullOf(const btVector3* corners, int count) {
    auto hull = std::make_shared<btConvexHullShape>(corners->m_floats, count);
    // A margin would swell the corners that btShapeHull samples from this hull, so Hull sets the
    // final one last.
    hull->setMargin(0);
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace

MeshShapes::MeshShapes(const TriangleList& source) : triangles(source) {
    if (triangles.indices.empty()) return;
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(triangles.indices.size() / 3);
    // Bullet reads these arrays in place rather than copying them, so they must neither change nor
    // move while the tree is in use.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(triangles.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(triangles.positions.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(triangles.positions.data());
    part.m_vertexStride = sizeof(Vec3);
    part.m_vertexType = PHY_FLOAT;
    view.addIndexedMesh(part);
    tree = std::make_unique<btBvhTriangleMeshShape>(&view, true);
}

std::shared_ptr<btConvexHullShape> MeshShapes::Hull(const Vec3& scale) {
    // Only the last scale is kept, so colliders that share a mesh at different scales make it
    // rebuild in turn. A replaced hull lives on with whoever still holds it.
    if (hull && scale == hullScale) return hull;

    std::vector<btVector3> points;
    for (const Vec3& position : triangles.positions) points.push_back(Wide(position * scale));
    btConvexHullComputer computer;
    computer.compute(points.front().m_floats, sizeof(btVector3), static_cast<int>(points.size()), 0, 0);
    hull = HullOf(&computer.vertices[0], computer.vertices.size());
    if (hull->getNumPoints() > kMaxHullCorners) {
        btShapeHull simpler(hull.get());
        // If the simpler hull can't be built, the full one stays in use.
        if (simpler.buildHull(0)) hull = HullOf(simpler.getVertexPointer(), simpler.numVertices());
    }
    hull->initializePolyhedralFeatures();
    hull->setMargin(kEdgeRounding);
    hullScale = scale;
    return hull;
}

}  // namespace detail

}  // namespace ll
