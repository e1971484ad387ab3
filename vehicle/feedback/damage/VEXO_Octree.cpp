/*
 * Sorts a mesh's vertices into nested boxes and finds the one nearest to a point. Insertion sends
 * a vertex down to the first child whose box contains it, and splits a leaf that grows too full.
 * The search walks the same boxes and passes over those that cannot beat the best distance so far.
 */
#include "vehicle/feedback/damage/VEXO_Octree.h"

#include "platform/render/MeshRenderer.h"

namespace ll {
namespace {

constexpr int kOctants = 8;

struct NearestSearch {
    Vec3 point;
    Vec3 best;
    float bestSquared = std::numeric_limits<float>::infinity();

    void Scan(const std::vector<Vec3>& vertices) {
        for (const Vec3& vertex : vertices) {
            const float squared = LengthSquared(vertex - point);
            if (squared >= bestSquared) continue;
            best = vertex;
            bestSquared = squared;
        }
    }

    void Visit(const VEXO_OctreeNode& node) {
        for (const VEXO_OctreeNode& child : node.children) {
            const Vec3 closest = glm::clamp(point, child.bounds.min, child.bounds.max);
            // The box's closest point is at least as near as any vertex held inside, so a box no
            // nearer than the best vertex has nothing to add.
            if (LengthSquared(closest - point) < bestSquared) Visit(child);
        }
        Scan(node.vertices);
    }
};

void Subdivide(VEXO_OctreeNode& node) {
    const Vec3 middle = node.bounds.Center();
    for (int octant = 0; octant < kOctants; ++octant) {
        Bounds box = node.bounds;
        for (int axis = 0; axis < 3; ++axis) {
            // Each bit of the octant picks a half on one axis: 5, binary 101, takes the upper half
            // in x and z and the lower in y.
            const bool upperHalf = (octant >> axis & 1) != 0;
            (upperHalf ? box.min : box.max)[axis] = middle[axis];
        }
        node.children.push_back({.bounds = box});
    }
}

}  // namespace

VEXO_Octree::VEXO_Octree(const MeshRenderer& meshFilter) : root{.bounds = meshFilter.LocalBounds()} {}

void VEXO_Octree::Insert(VEXO_OctreeNode& node, const Vec3& vertex, int depth) {
    for (VEXO_OctreeNode& child : node.children) {
        if (child.bounds.Contains(vertex)) return Insert(child, vertex, depth + 1);
    }
    node.vertices.push_back(vertex);
    if (!node.IsLeaf() || node.vertices.size() <= maxVerticesPerNode || depth >= maxDepth) return;

    Subdivide(node);
    // The list is emptied first, because a vertex outside all the children is pushed back into
    // this same node.
    for (const Vec3& held : std::exchange(node.vertices, {})) Insert(node, held, depth);
}

Vec3 VEXO_Octree::FindNearestVertex(const Vec3& point) const {
    NearestSearch search{point};
    search.Visit(root);
    return search.best;
}

Vec3 NearestOf(const std::vector<Vec3>& vertices, const Vec3& point) {
    NearestSearch search{point};
    search.Scan(vertices);
    return search.best;
}

}  // namespace ll
