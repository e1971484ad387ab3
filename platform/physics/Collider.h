#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Layer.h"
#include "platform/physics/CollisionMesh.h"

namespace ll {

class RigidBody;

namespace detail {
class Shape;
struct Geometry;
}  // namespace detail

/// What a surface is made of. Two surfaces meet with the mean of their values. Share one and compare the pointers.
struct PhysicsMaterial {
    std::string name;
    float friction = 0.6f;
    float bounciness = 0;  ///< 0..1
};

using PhysicsMaterialPtr = std::shared_ptr<const PhysicsMaterial>;

/// A solid or a trigger volume. It moves with the nearest RigidBody on or above its object and is static without one.
/// It may be switched, moved, resized, reparented or destroyed at any moment. Setters can be chained.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return trigger; }
    Collider& SetTrigger(bool isTrigger);

    /// Null stands for the default material.
    const PhysicsMaterialPtr& GetMaterial() const { return material; }
    Collider& SetMaterial(PhysicsMaterialPtr newMaterial);

    /// Colliders and wheels on these layers pass through this one, whatever the layer matrix says.
    LayerMask ExcludedLayers() const { return excludedLayers; }
    Collider& SetExcludedLayers(LayerMask layers);

    /// Null for a static collider.
    RigidBody* AttachedBody() const;

    /// In the object's own space, before its scale.
    virtual Bounds LocalBounds() const = 0;
    /// The world box around the collider, enabled or not.
    WorldBounds GetBounds() const;
    Point ClosestPointOnBounds(const Point& point) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

protected:
    /// To be called after any change to what Describe gives.
    void Reshape();

private:
    friend class detail::Shape;

    virtual detail::Geometry Describe(const Vec3& scale) const = 0;

    bool trigger = false;
    PhysicsMaterialPtr material;
    LayerMask excludedLayers;
    std::unique_ptr<detail::Shape> shape;  ///< only while enabled
};

class BoxCollider : public Collider {
public:
    const Vec3& Center() const { return center; }
    BoxCollider& SetCenter(const Vec3& newCenter);
    const Vec3& Size() const { return size; }
    BoxCollider& SetSize(const Vec3& newSize);

    Bounds LocalBounds() const override;

private:
    detail::Geometry Describe(const Vec3& scale) const override;

    Vec3 center;
    Vec3 size{1, 1, 1};
};

class SphereCollider : public Collider {
public:
    const Vec3& Center() const { return center; }
    SphereCollider& SetCenter(const Vec3& newCenter);
    float Radius() const { return radius; }
    SphereCollider& SetRadius(float newRadius);

    Bounds LocalBounds() const override;

private:
    detail::Geometry Describe(const Vec3& scale) const override;

    Vec3 center;
    float radius = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider : public Collider {
public:
    const Vec3& Center() const { return center; }
    CapsuleCollider& SetCenter(const Vec3& newCenter);
    float Radius() const { return radius; }
    CapsuleCollider& SetRadius(float newRadius);
    /// From tip to tip.
    float Height() const { return height; }
    CapsuleCollider& SetHeight(float newHeight);
    CapsuleAxis Direction() const { return direction; }
    CapsuleCollider& SetDirection(CapsuleAxis axis);

    Bounds LocalBounds() const override;

protected:
    detail::Geometry Describe(const Vec3& scale) const override;

private:
    Vec3 center;
    float radius = 0.5f;
    float height = 2;
    CapsuleAxis direction = CapsuleAxis::Y;
};

/// The triangles themselves, or their convex hull. As a trigger or on a body that physics moves it is always the hull.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<const CollisionMesh>& SharedMesh() const { return mesh; }
    MeshCollider& SetSharedMesh(std::shared_ptr<const CollisionMesh> newMesh);
    bool IsConvex() const { return convex; }
    MeshCollider& SetConvex(bool isConvex);

    Bounds LocalBounds() const override;

private:
    detail::Geometry Describe(const Vec3& scale) const override;

    std::shared_ptr<const CollisionMesh> mesh;
    bool convex = false;
};

}  // namespace ll
