#include "content/kit/Solids.h"

#include "content/kit/Shapes.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace ll::kit {

TriangleList ToTriangles(const Model& model) {
    TriangleList triangles;
    for (const Face& face : model.faces) {
        for (const Vec3& corner : face.corners) {
            triangles.indices.push_back(static_cast<std::uint32_t>(triangles.positions.size()));
            triangles.positions.push_back(corner);
        }
    }
    return triangles;
}

std::shared_ptr<const CollisionMesh> ToCollisionMesh(const Model& model) {
    return CollisionMesh::Make(ToTriangles(model));
}

Model Footprint(const Model& model) {
    constexpr float kReach = 1.3f;
    constexpr int kDirections = 8;
    Profile low;
    for (const Face& face : model.faces) {
        for (const Vec3& corner : face.corners) {
            if (corner.y < kReach) low.emplace_back(corner.x, corner.z);
        }
    }
    if (low.empty()) return {};

    Profile plan;
    for (const Vec2& way : Ellipse({1, 1}, kDirections)) {
        plan.push_back(std::ranges::max(low, {}, [&](const Vec2& point) { return glm::dot(point, way); }));
    }
    const Bounds bounds = model.GetBounds();
    return Loft({RingAtY(plan, bounds.min.y), RingAtY(plan, bounds.max.y)}, kWhite);
}

BoxCollider& AddBoxCollider(Object& object, const Bounds& bounds) {
    return object.Add<BoxCollider>().SetCenter(bounds.Center()).SetSize(bounds.Size());
}

}  // namespace ll::kit
