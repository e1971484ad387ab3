/*
 * Turns the settings of box, sphere, capsule and mesh colliders into the geometry that physics
 * uses. Setters other than SetMaterial report a change through Reshape, which passes it to the
 * Shape that lives from OnEnable to OnDisable. Describe works the scale into the geometry, except
 * for meshes, while LocalBounds stays unscaled and GetBounds applies the object's pose and scale.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/detail/Body.h"
#include "platform/physics/detail/Shape.h"

namespace ll {

using Kind = detail::Geometry::Kind;

Collider::Collider() = default;
Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool isTrigger) {
    // The exchange stores the new value and hands back the old one, so setting the same value
    // again leaves the shape undisturbed.
    if (std::exchange(trigger, isTrigger) != isTrigger) Reshape();
    return *this;
}

Collider& Collider::SetMaterial(PhysicsMaterialPtr newMaterial) {
    material = std::move(newMaterial);
    return *this;
}

Collider& Collider::SetExcludedLayers(LayerMask layers) {
    if (std::exchange(excludedLayers, layers) != layers) Reshape();
    return *this;
}

RigidBody* Collider::AttachedBody() const {
    const detail::Body* body = detail::BodyAbove(Owner());
    return body ? &body->component : nullptr;
}

WorldBounds Collider::GetBounds() const {
    const Bounds local = LocalBounds();
    // An empty box, as from a mesh collider without a mesh, becomes a single point at the object's
    // position.
    if (local.IsEmpty()) return {Owner().Position(), Owner().Position()};
    return ToWorld(local, Owner().Position(), Owner().Rotation(), Owner().Scale());
}

Point Collider::ClosestPointOnBounds(const Point& point) const {
    const auto [low, high] = GetBounds();
    return {std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y), std::clamp(point.z, low.z, high.z)};
}

void Collider::OnEnable() {
    shape = std::make_unique<detail::Shape>(*this);
}

void Collider::OnDisable() {
    shape.reset();
}

void Collider::OnMoved() {
    if (shape) shape->NoteMoved();
}

void Collider::OnParentChanged() {
    Reshape();
}

void Collider::OnLayerChanged() {
    Reshape();
}

void Collider::Reshape() {
    // While disabled there is no shape to tell; the new values wait in the fields until OnEnable
    // makes one.
    if (shape) shape->NoteChanged();
}

BoxCollider& BoxCollider::SetCenter(const Vec3& newCenter) {
    center = newCenter;
    Reshape();
    return *this;
}

BoxCollider& BoxCollider::SetSize(const Vec3& newSize) {
    size = newSize;
    Reshape();
    return *this;
}

Bounds BoxCollider::LocalBounds() const {
    return Bounds::Around(center, glm::abs(size));
}

detail::Geometry BoxCollider::Describe(const Vec3& scale) const {
    // The centre keeps the sign of the scale, so mirroring moves it across, but extents must not
    // turn negative: size 2 at scale -3 gives a half size of 3.
    return {.kind = Kind::Box, .center = center * scale, .halfSize = glm::abs(size * scale) * 0.5f};
}

SphereCollider& SphereCollider::SetCenter(const Vec3& newCenter) {
    center = newCenter;
    Reshape();
    return *this;
}

SphereCollider& SphereCollider::SetRadius(float newRadius) {
    radius = newRadius;
    Reshape();
    return *this;
}

Bounds SphereCollider::LocalBounds() const {
    return Bounds::Around(center, Vec3(2 * radius));
}

detail::Geometry SphereCollider::Describe(const Vec3& scale) const {
    const Vec3 stretch = glm::abs(scale);
    // A sphere has to stay round, so the largest stretch counts: radius 0.5 at scale (1, -3, 2)
    // gives 1.5.
    return {
        .kind = Kind::Sphere, .center = center * scale, .radius = radius * std::max({stretch.x, stretch.y, stretch.z})};
}

CapsuleCollider& CapsuleCollider::SetCenter(const Vec3& newCenter) {
    center = newCenter;
    Reshape();
    return *this;
}

CapsuleCollider& CapsuleCollider::SetRadius(float newRadius) {
    radius = newRadius;
    Reshape();
    return *this;
}

CapsuleCollider& CapsuleCollider::SetHeight(float newHeight) {
    height = newHeight;
    Reshape();
    return *this;
}

CapsuleCollider& CapsuleCollider::SetDirection(CapsuleAxis axis) {
    direction = axis;
    Reshape();
    return *this;
}

Bounds CapsuleCollider::LocalBounds() const {
    Vec3 size(2 * radius);
    size[static_cast<int>(direction)] = std::max(height, 2 * radius);
    return Bounds::Around(center, size);
}

detail::Geometry CapsuleCollider::Describe(const Vec3& scale) const {
    const Vec3 stretch = glm::abs(scale);
    const int along = static_cast<int>(direction);
    // The larger stretch across the axis sets the radius. Along Y at scale (1, 2, 1), radius 0.5
    // and height 2 give radius 0.5 and a straight part of 4 - 1 = 3. A height below the diameter
    // leaves 0, a sphere.
    const float scaledRadius = radius * std::max(stretch[(along + 1) % 3], stretch[(along + 2) % 3]);
    return {.kind = Kind::Capsule,
            .center = center * scale,
            .radius = scaledRadius,
            .straight = std::max(height * stretch[along] - 2 * scaledRadius, 0.0f),
            .axis = direction};
}

MeshCollider& MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> newMesh) {
    mesh = std::move(newMesh);
    Reshape();
    return *this;
}

MeshCollider& MeshCollider::SetConvex(bool isConvex) {
    convex = isConvex;
    Reshape();
    return *this;
}

Bounds MeshCollider::LocalBounds() const {
    return mesh ? mesh->LocalBounds() : Bounds{};
}

detail::Geometry MeshCollider::Describe(const Vec3& /*scale*/) const {
    // The scale is not applied here: the geometry shares the unscaled mesh.
    return {.kind = !mesh ? Kind::None : convex ? Kind::Hull : Kind::Mesh, .mesh = mesh};
}

}  // namespace ll
