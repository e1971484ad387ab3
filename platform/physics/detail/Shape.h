#pragma once

#include "platform/physics/detail/Actor.h"
#include "platform/physics/detail/Convex.h"
#include "platform/physics/detail/Geometry.h"

namespace ll::detail {

class Scene;

/// An enabled collider as the simulation holds it. Changes are only noted when they happen; Scene::Sync takes them
/// over.
class Shape {
public:
    explicit Shape(Collider& owner);
    ~Shape();
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    /// Null while the collider is disabled.
    static Shape* Of(const Collider& collider) { return collider.shape.get(); }

    void NoteMoved();
    /// Its geometry, its body or what it meets may have changed.
    void NoteChanged();
    void Refresh();
    /// Leaves its actor and ends its contacts.
    void Detach();
    /// Follows its body, or its object when it is static.
    void Place(const btTransform& actorPose);

    Body* GetBody() const { return actor->body; }
    bool IsConcave() const { return geometry.kind == Geometry::Kind::Mesh; }
    bool IsCharacter() const { return geometry.isCharacter; }
    const Aabb& GetBounds() const { return whole.bounds; }
    /// For a shape that is not concave.
    const Convex& Whole() const { return whole; }
    const btTransform& PoseInActor() const { return local; }
    /// The box around it in its own axes.
    const Aabb& LocalBounds() const { return localBounds; }
    /// Half its smallest thickness.
    double InnerRadius() const;
    const PhysicsMaterial& Material() const;

    /// Appends its convex pieces near the box.
    void Gather(const Aabb& box, std::vector<Convex>& pieces) const;
    /// Nothing for a ray that starts inside. The hit's distance is not set.
    std::optional<SweepHit> Raycast(const btVector3& from, const btVector3& way) const;

    Collider& collider;
    Actor* actor = nullptr;  ///< null until the first Sync, and for a collider without geometry
    /// New whenever its contacts start afresh.
    std::uint64_t id = 0;
    Layer layer;
    bool isTrigger = false;

private:
    void Rebuild();
    void BuildSolid();
    /// Changes with any local pose between the collider and its body.
    std::uint32_t ChainVersion() const;
    std::optional<SweepHit> RaycastMesh(const btVector3& from, const btVector3& way) const;
    std::optional<SweepHit> RaycastBox(const btVector3& from, const btVector3& way) const;

    Scene& scene;
    Actor staticActor;
    Geometry geometry;
    std::shared_ptr<btConvexShape> solid;
    Vec3 scale;
    btTransform local;
    Aabb localBounds;
    Convex whole;
    std::uint32_t chainVersion = 0;
    bool queued = false;
    bool needsRebuild = false;
};

/// The nearest enabled body on or above an object.
Body* BodyAbove(const Object& object);

}  // namespace ll::detail
