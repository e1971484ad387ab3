/*
 * Measures an object through the mesh renderers on it and its children. One result is a point in
 * the world, the other two do not depend on how the object is turned.
 */
#include "vehicle/core/VEXO_GetBounds.h"

#include "platform/core/Object.h"
#include "platform/render/MeshRenderer.h"

namespace ll {

Point VEXO_GetBounds::GetBoundsCenter(const Object& obj) {
    return RendererBounds(obj).Center();
}

float VEXO_GetBounds::MaxBoundsExtent(const Object& obj) {
    // Measured as if the object were not turned. Really turning it would teleport its rigid body.
    const Quat unturn = Inverse(obj.Rotation());
    WorldBounds bounds;
    for (const MeshRenderer* renderer : obj.GetAllInChildren<MeshRenderer>()) {
        const Object& part = renderer->Owner();
        const Vec3 offset = unturn * (part.Position() - obj.Position());
        bounds.Encapsulate(ToWorld(renderer->LocalBounds(), offset, unturn * part.Rotation(), part.Scale()));
    }
    // Extents are half sizes: a box 4 long, 2 wide and 1 high has extents of 2, 1 and 0.5, so the
    // result is 2.
    const Vec3 extents = bounds.Extents();
    return std::max({extents.x, extents.y, extents.z});
}

MeshRenderer* VEXO_GetBounds::GetBiggestMesh(const Object& obj) {
    const auto diagonal = [](const MeshRenderer* renderer) { return Length(renderer->LocalBounds().Size()); };
    MeshRenderer* biggest = nullptr;
    for (MeshRenderer* renderer : obj.GetAllInChildren<MeshRenderer>()) {
        // Local sizes are compared, so a part's scale does not count. Renderers without a mesh are
        // passed over.
        if (renderer->GetMesh() && (!biggest || diagonal(renderer) > diagonal(biggest))) biggest = renderer;
    }
    return biggest;
}

}  // namespace ll
