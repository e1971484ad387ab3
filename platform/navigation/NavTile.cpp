#include "platform/navigation/NavTile.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/detail/NavWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Terrain.h"

namespace ll {

namespace {

void AppendCollider(const Collider& collider, const Object& root, TriangleList& triangles) {
    std::shared_ptr<const CollisionMesh> mesh;
    if (const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider)) mesh = meshCollider->SharedMesh();
    if (const auto* terrainCollider = dynamic_cast<const TerrainCollider*>(&collider))
        mesh = terrainCollider->Surface();
    TriangleList box;
    if (const Bounds bounds = collider.LocalBounds(); !mesh && !bounds.IsEmpty()) {
        box.AppendBox(bounds.Center(), bounds.Size());
    }
    const Object& object = collider.Owner();
    triangles.Append(mesh ? mesh->Triangles() : box, root.InverseTransformPoint(object.Position()),
                     Inverse(root.Rotation()) * object.Rotation(), object.Scale() / root.Scale());
}

}  // namespace

std::shared_ptr<const NavTile> NavTile::Bake(const TriangleList& triangles, const Bounds& area,
                                             const NavBakeSettings& settings) {
    return std::make_shared<const NavTile>(triangles, area, settings);
}

NavTile::NavTile(const TriangleList& triangles, const Bounds& area, const NavBakeSettings& settings) {
    for (const Vec3& position : triangles.positions) bounds.Encapsulate(position);
    if (!area.IsEmpty() && !bounds.IsEmpty()) {
        bounds = {{area.min.x, bounds.min.y, area.min.z}, {area.max.x, bounds.max.y, area.max.z}};
    }
    query = detail::BakeNavQuery(triangles, bounds, settings);
}

NavTile::~NavTile() = default;

TriangleList CollectStaticTriangles(const Object& root, LayerMask layers) {
    TriangleList triangles;
    for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>()) {
        const Object& object = collider->Owner();
        const bool isSolid = collider->IsEnabled() && !collider->IsTrigger() && layers.Contains(object.GetLayer());
        if (isSolid && !object.GetInParents<RigidBody>(Inactive::Include)) AppendCollider(*collider, root, triangles);
    }
    return triangles;
}

void NavSurface::OnEnable() {
    Service<detail::NavWorld>().Place(*this);
}

void NavSurface::OnDisable() {
    Service<detail::NavWorld>().Remove(*this);
}

}  // namespace ll
