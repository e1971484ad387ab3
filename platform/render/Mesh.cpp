#include "platform/render/Mesh.h"

namespace ll {

Bounds Mesh::ComputeBounds() const {
    Bounds bounds;
    for (const Vec3& position : positions) bounds.Encapsulate(position);
    return bounds;
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), {});
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const Vec3 weightedByArea = Cross(positions[b] - positions[a], positions[c] - positions[a]);
        for (const std::uint32_t corner : {a, b, c}) normals[corner] += weightedByArea;
    }
    // Not Normalized, to which the faces of a small screw would seem to have no direction.
    for (Vec3& normal : normals) {
        const float length = Length(normal);
        normal = length > 0 ? normal / length : kUp;
    }
    MarkChanged();
}

}  // namespace ll
