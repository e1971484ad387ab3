/*
 * Packs normals and colours into bytes and derives bounds and normals from a mesh's triangles.
 */
#include "platform/render/Mesh.h"

namespace ll {

namespace {

std::int8_t SignedByte(float value) {
    // Clamping keeps a component slightly over 1 from overflowing the byte. Results span
    // -127..127, so ToVec3 stays within -1..1.
    return static_cast<std::int8_t>(std::lrint(Clamp(value, -1, 1) * 127));
}

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lrint(Clamp01(value) * 255));
}

}  // namespace

VertexNormal::VertexNormal(const Vec3& unit) : x(SignedByte(unit.x)), y(SignedByte(unit.y)), z(SignedByte(unit.z)) {}

VertexColor::VertexColor(const Color& color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

Bounds Mesh::ComputeBounds() const {
    Bounds bounds;
    for (const Vec3& position : positions) bounds.Encapsulate(position);
    return bounds;
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> sums(positions.size());
    // Writing `i + 2` avoids unsigned wraparound on an empty list and skips an incomplete last
    // triangle.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // The cross product is twice the triangle's area long, so larger faces pull a shared
        // vertex's normal more.
        const Vec3 weightedByArea = Cross(positions[b] - positions[a], positions[c] - positions[a]);
        for (const std::uint32_t corner : {a, b, c}) sums[corner] += weightedByArea;
    }
    // Not Normalized, to which the faces of a small screw would seem to have no direction.
    normals.clear();
    for (const Vec3& sum : sums) {
        const float length = Length(sum);
        normals.emplace_back(length > 0 ? sum / length : kUp);
    }
    // A new revision makes holders that compare it, such as MeshRenderer's bounds, compute afresh.
    MarkChanged();
}

}  // namespace ll
