#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/render/Revision.h"

namespace ll {

// The road's million triangles are most of the game's memory, so a vertex keeps no more than is drawn: a byte a value.

struct VertexNormal {
    std::int8_t x = 0;
    std::int8_t y = 0;
    std::int8_t z = 0;

    VertexNormal(const Vec3& unit);
    Vec3 ToVec3() const { return Vec3(x, y, z) / 127.0f; }
    bool operator==(const VertexNormal&) const = default;
};

struct VertexColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    VertexColor(const Color& color);
    bool operator==(const VertexColor&) const = default;
};

/// Triangles in an object's own space. A triangle a, b, c faces along Cross(b - a, c - a): seen from the front its
/// corners run clockwise. The other vertex lists are either empty or as long as `positions`.
struct Mesh {
    std::vector<Vec3> positions;
    std::vector<VertexNormal> normals;
    std::vector<VertexColor> colors;  ///< multiply the material's colour; white when empty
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
