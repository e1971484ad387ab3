#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/render/Revision.h"

namespace ll {

/// Triangles in an object's own space. A triangle a, b, c faces along Cross(b - a, c - a): seen from the front its
/// corners run clockwise. The other vertex lists are either empty or as long as `positions`.
struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;  ///< multiply the material's colour; white when empty
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;
    /// Where in `indices` the triangles of the second and each later material slot begin. Empty for one material.
    std::vector<std::uint32_t> slotStarts;
    std::uint64_t revision = NextRevision();

    /// Call after editing a mesh that a renderer already holds.
    void MarkChanged() { revision = NextRevision(); }
    void Clear() { *this = {}; }

    std::size_t TriangleCount() const { return indices.size() / 3; }
    Bounds ComputeBounds() const;
    /// Each vertex takes the mean of its triangles' normals, so faces with corners of their own stay flat.
    void RecalculateNormals();
};

using SharedMesh = std::shared_ptr<const Mesh>;

inline SharedMesh Share(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace ll
