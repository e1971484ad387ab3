/*
 * Turns a collider into something the scene can place, search and hit. Changes only queue the
 * shape; Scene::Sync then calls Refresh, which rebuilds the solid if needed, attaches the shape to
 * a body or to its own static actor, and has that actor refitted. Refitting calls Place, which
 * sets the world pose and bounds that Gather and Raycast read. A shape without an actor is out of
 * the scene, as when it is empty or flattened. Concave meshes have no solid and are handled
 * triangle by triangle.
 */
#include "platform/physics/detail/Shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/core/World.h"
#include "platform/physics/detail/Body.h"
#include "platform/physics/detail/Contacts.h"
#include "platform/physics/detail/MeshShapes.h"
#include "platform/physics/detail/Scene.h"

namespace ll::detail {

namespace {

using Kind = Geometry::Kind;

/// Nothing is thinner than twice this, m.
constexpr float kMinHalfSize = 0.001f;

// The margin is at most half the smallest half size, so a thin box is not all rounding: a half
// size of 0.004 gets 0.002 instead of 0.005.
std::shared_ptr<btConvexShape> MakeBox(const Vec3& halfSize) {
    const btVector3 half = Wide(glm::max(halfSize, kMinHalfSize));
    auto box = std::make_shared<btBoxShape>(half);
    box->setMargin(std::min(kEdgeRounding, half[half.minAxis()] / 2));
    return box;
}

std::shared_ptr<btConvexShape> MakeCapsule(float radius, float straight, CapsuleAxis axis) {
    if (axis == CapsuleAxis::X) return std::make_shared<btCapsuleShapeX>(radius, straight);
    if (axis == CapsuleAxis::Z) return std::make_shared<btCapsuleShapeZ>(radius, straight);
    return std::make_shared<btCapsuleShape>(radius, straight);
}

struct TriangleCollector : btTriangleCallback {
    TriangleCollector(const btTransform& meshPose, const btVector3& meshScale, std::vector<Convex>& found)
        : pose(meshPose), scale(meshScale), pieces(found) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        // Corners in a line, or coinciding, give no usable normal.
        const bool isSliver = (corners[1] - corners[0]).cross(corners[2] - corners[0]).fuzzyZero();
        if (isSliver) return;
        const auto place = [&](int corner) { return pose * (corners[corner] * scale); };
        pieces.push_back(Convex::Triangle(place(0), place(1), place(2)));
    }

    const btTransform& pose;
    btVector3 scale;
    std::vector<Convex>& pieces;
};

struct NearestTriangle : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int /*part*/, int /*index*/) override {
        normal = hitNormal;
        // The returned fraction becomes the new limit, so only nearer triangles are reported
        // afterwards and the last normal kept is the nearest one's.
        return fraction;
    }

    std::optional<btVector3> normal;
};

}  // namespace

// The search starts at the object itself and passes over bodies that are not live.
Body* BodyAbove(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent()) {
        const RigidBody* component = above->Get<RigidBody>();
        if (component && Body::Of(*component).IsLive()) return &Body::Of(*component);
    }
    return nullptr;
}

Shape::Shape(Collider& owner) : collider(owner), scene(Service<Scene>()) {
    NoteChanged();
}

Shape::~Shape() {
    Detach();
    // The scene's queue holds a plain pointer, which would dangle.
    if (queued) std::erase(scene.pendingShapes, this);
}

void Shape::NoteMoved() {
    if (!std::exchange(queued, true)) scene.pendingShapes.push_back(this);
}

void Shape::NoteChanged() {
    needsRebuild = true;
    NoteMoved();
}

// Does the work put off by NoteMoved and NoteChanged. A changed scale forces a rebuild even if
// only a move was noted.
void Shape::Refresh() {
    queued = false;
    const Object& object = collider.Owner();
    const bool isRescaled = object.Scale() != scale;
    const bool isRebuilt = std::exchange(needsRebuild, false) || isRescaled;
    if (isRebuilt) Rebuild();
    if (!actor) return;

    Body* body = actor->body;
    if (body) {
        const std::uint32_t version = ChainVersion();
        // If no link between the collider and its body has moved, the body just carries the shape
        // and local still holds. The new version is stored either way.
        const bool isOnlyCarried = std::exchange(chainVersion, version) == version && !isRebuilt;
        if (isOnlyCarried) return;
    }

    local = PoseAt(Wide(geometry.center));
    if (body) {
        // The pose is taken relative to the body: with the body at x 5, the object at x 7 and a
        // centre of 1, all unrotated, local is at x 3.
        local = PoseOf(body->Owner()).inverseTimes(PoseOf(object)) * local;
        body->NoteShapesChanged();
    }
    actor->pushed |= !isRebuilt;
    scene.NoteChanged(*actor);
}

void Shape::Rebuild() {
    scale = collider.Owner().Scale();
    layer = collider.Owner().GetLayer();
    geometry = collider.Describe(scale);
    Body* body = BodyAbove(collider.Owner());
    // A concave mesh is only a surface. Triggers and dynamic bodies need a volume, so they get the
    // hull.
    const bool needsInside = collider.IsTrigger() || (body && body->IsDynamic());
    if (IsConcave() && needsInside) geometry.kind = Kind::Hull;

    // A zero scale would also be divided by in Gather and RaycastMesh.
    const bool isFlattened = scale.x == 0 || scale.y == 0 || scale.z == 0;
    const bool isEmpty = geometry.kind == Kind::None || (geometry.mesh && !geometry.mesh->Shapes().Tree());
    Actor* wanted = isEmpty || isFlattened ? nullptr : body ? body : &staticActor;
    // Compared before isTrigger is updated. Changing actor or trigger state cuts the old contacts,
    // and attaching again brings a new id.
    if (wanted != actor || collider.IsTrigger() != isTrigger) Detach();
    isTrigger = collider.IsTrigger();
    if (!wanted) return;

    BuildSolid();
    // Still attached to the right actor, so the shape keeps its id and its contacts.
    if (actor) return;
    id = scene.NewId();
    staticActor.id = id;
    actor = wanted;
    actor->shapes.push_back(this);
}

void Shape::BuildSolid() {
    const float radius = std::max(geometry.radius, kMinHalfSize);
    switch (geometry.kind) {
        case Kind::Box: solid = MakeBox(geometry.halfSize); break;
        case Kind::Sphere: solid = std::make_shared<btSphereShape>(radius); break;
        case Kind::Capsule: solid = MakeCapsule(radius, geometry.straight, geometry.axis); break;
        case Kind::Hull: solid = geometry.mesh->Shapes().Hull(scale); break;
        case Kind::Mesh:
        case Kind::None: solid = nullptr; break;
    }
    whole.shape = solid.get();
    localBounds = {};
    if (solid) {
        solid->getAabb(btTransform::getIdentity(), localBounds.min, localBounds.max);
    } else {
        // Including both corners sorts them again under a negative scale: 1 to 3 at scale -1
        // becomes -3 to -1.
        localBounds.Include(Wide(geometry.mesh->LocalBounds().min * scale));
        localBounds.Include(Wide(geometry.mesh->LocalBounds().max * scale));
    }
}

// Does nothing when unattached. An actor left without shapes leaves the tree; one that keeps some
// is refitted to them.
void Shape::Detach() {
    if (!actor) return;
    Service<Contacts>().Sever(*this);
    std::erase(actor->shapes, this);
    if (actor->body) actor->body->NoteShapesChanged();
    if (actor->shapes.empty()) {
        scene.Remove(*actor);
    } else {
        scene.NoteChanged(*actor);
    }
    actor = nullptr;
}

// Adds up the pose versions from the collider's object up to, but not including, the body's. It is
// 0 for a collider on the body's own object. Needs an actor with a body.
std::uint32_t Shape::ChainVersion() const {
    std::uint32_t version = 0;
    const Object* top = &actor->body->Owner();
    for (const Object* link = &collider.Owner(); link && link != top; link = link->Parent()) {
        version += link->LocalPoseVersion();
    }
    return version;
}

void Shape::Place(const btTransform& actorPose) {
    whole.pose = actorPose * local;
    whole.bounds = localBounds.Transformed(whole.pose);
}

// Half the thinnest side of the unrotated bounds: 0.2 for a box of 2 by 1 by 0.4.
double Shape::InnerRadius() const {
    const btVector3 size = localBounds.max - localBounds.min;
    return size[size.minAxis()] / 2;
}

const PhysicsMaterial& Shape::Material() const {
    static const PhysicsMaterial kDefault;
    return collider.GetMaterial() ? *collider.GetMaterial() : kDefault;
}

void Shape::Gather(const Aabb& box, std::vector<Convex>& pieces) const {
    if (!box.Overlaps(whole.bounds)) return;
    if (!IsConcave()) {
        pieces.push_back(whole);
        return;
    }
    // The tree is in unscaled mesh space, so the box is brought there, and the collector scales
    // and places the triangles found. A rotated box grows in the process, so triangles slightly
    // outside may be gathered too.
    const Aabb scaled = box.Transformed(whole.pose.inverse());
    Aabb inMesh;
    inMesh.Include(scaled.min / Wide(scale));
    inMesh.Include(scaled.max / Wide(scale));
    TriangleCollector collector(whole.pose, Wide(scale), pieces);
    geometry.mesh->Shapes().Tree()->processAllTriangles(&collector, inMesh.min, inMesh.max);
}

std::optional<SweepHit> Shape::Raycast(const btVector3& from, const btVector3& way) const {
    if (IsConcave()) return RaycastMesh(from, way);
    if (geometry.kind == Kind::Box) return RaycastBox(from, way);
    const btSphereShape tip(0);
    const std::optional<SweepHit> hit = Sweep(Convex::Of(tip, PoseAt(from)), way, whole);
    // A fraction of 0 means that the ray starts on or in the solid, which is no hit.
    return hit && hit->fraction > 0 ? hit : std::nullopt;
}

std::optional<SweepHit> Shape::RaycastMesh(const btVector3& from, const btVector3& way) const {
    const btVector3 shrink = btVector3(1, 1, 1) / Wide(scale);
    const btVector3 start = whole.pose.invXform(from) * shrink;
    // A vector times a matrix applies the transpose, here the inverse rotation. Both ends are
    // mapped alike, so the hit fraction also holds in the world.
    const btVector3 end = start + way * whole.pose.getBasis() * shrink;
    NearestTriangle nearest(start, end);
    geometry.mesh->Shapes().Tree()->performRaycast(&nearest, start, end);
    if (!nearest.normal) return {};
    // Normals scale by the inverse: at scale (2, 1, 1) the direction (1, 1, 0) becomes (0.5, 1, 0)
    // before normalizing, which keeps it square to the stretched surface.
    const btVector3 normal = (whole.pose.getBasis() * (*nearest.normal * shrink)).normalized();
    return SweepHit{{from + way * nearest.m_hitFraction, normal, 0}, nearest.m_hitFraction};
}

// Cuts the ray with the box's three pairs of faces and keeps the latest entry and the earliest
// exit. Along one axis, from -3 with a motion of 4 and a half size of 1, middle is 0.75 and span
// 0.25: in at 0.5, out at 1.
std::optional<SweepHit> Shape::RaycastBox(const btVector3& from, const btVector3& way) const {
    const btVector3 start = whole.pose.invXform(from);
    const btVector3 direction = way * whole.pose.getBasis();
    double enter = 0;
    double leave = 1;
    int side = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const double half = localBounds.max[axis];
        // A ray parallel to these faces cannot be divided by its direction; it misses unless it
        // runs between them.
        if (direction[axis] == 0) {
            if (std::abs(start[axis]) > half) return {};
            continue;
        }
        const double middle = -start[axis] / direction[axis];
        const double span = half / std::abs(direction[axis]);
        if (middle - span >= enter) {
            enter = middle - span;
            side = axis;
        }
        leave = std::min(leave, middle + span);
    }
    // From inside the box each entry lies behind the start, so side stays -1 and there is no hit.
    if (side < 0 || enter > leave) return {};
    const btVector3 normal = whole.pose.getBasis().getColumn(side) * (direction[side] > 0 ? -1 : 1);
    return SweepHit{{from + way * enter, normal, 0}, enter};
}

}  // namespace ll::detail
