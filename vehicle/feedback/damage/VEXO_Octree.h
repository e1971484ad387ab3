#pragma once

#include <vector>

#include "platform/math/Bounds.h"

namespace ll {

class MeshRenderer;

struct VEXO_OctreeNode {
    Bounds bounds;  ///< in the mesh's own space
    /// A leaf's vertices. An inner node keeps only those that lie outside all its children.
    std::vector<Vec3> vertices;
    std::vector<VEXO_OctreeNode> children;  ///< eight, or none

    bool IsLeaf() const { return children.empty(); }
};

/// The vertices of one mesh, sorted by place, to tell quickly whether a point is near the mesh at all.
class VEXO_Octree {
public:
    VEXO_OctreeNode root;
    int maxDepth = 20;
    std::size_t maxVerticesPerNode = 5000;

    /// An empty tree over the mesh's bounds.
    explicit VEXO_Octree(const MeshRenderer& meshFilter);

    void Insert(const Vec3& vertex) { Insert(root, vertex, 0); }
    /// The first found of equally near ones; zero for an empty tree.
    Vec3 FindNearestVertex(const Vec3& point) const;

private:
    void Insert(VEXO_OctreeNode& node, const Vec3& vertex, int depth);
};

/// The same answer by a plain search through a list.
Vec3 NearestOf(const std::vector<Vec3>& vertices, const Vec3& point);

}  // namespace ll
