/*
 * Converts between local and world poses and maintains the cached world pose. The local pose is
 * what is stored: world setters translate into the parent's space and write that. A write marks
 * the caches of the object and its descendants stale, and the next read rebuilds from the nearest
 * fresh ancestor downwards.
 */
#include "platform/core/Object.h"

namespace ll {

namespace {

// A child may lie a hundred kilometres from its parent, so the way between them is turned in doubles.
glm::dvec3 Wide(const Point& p) {
    return {p.x, p.y, p.z};
}

Point Narrow(const glm::dvec3& v) {
    return {v.x, v.y, v.z};
}

Point ToWorldSpace(const Object& frame, const Point& local) {
    // Scales, turns, then shifts; ToLocalSpace undoes this in reverse. With scale 2, no rotation
    // and the frame at x = 10, local 3 becomes 16, and (16 - 10) / 2 gives 3 again.
    return Narrow(Wide(frame.Position()) + glm::dquat(frame.Rotation()) * (Wide(local) * glm::dvec3(frame.Scale())));
}

Point ToLocalSpace(const Object& frame, const Point& world) {
    glm::dvec3 local = glm::dquat(Inverse(frame.Rotation())) * (Wide(world) - Wide(frame.Position()));
    for (int axis = 0; axis < 3; ++axis) {
        const float scale = frame.Scale()[axis];
        // An axis scaled to zero has lost its coordinate, so 0 is used in place of a division by
        // zero.
        local[axis] = scale == 0 ? 0 : local[axis] / scale;
    }
    return Narrow(local);
}

}  // namespace

void Object::SetPosition(const Point& position) {
    local.position = parent ? ToLocalSpace(*parent, position) : position;
    OnLocalPoseWritten();
}

void Object::SetRotation(const Quat& rotation) {
    // World rotation is parent times local, so the parent's part is taken off from the left. About
    // a shared axis, 90 degrees under a parent at 30 gives a local 60.
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Object::SetPose(const Point& position, const Quat& rotation) {
    // `rotation` may be this object's own cached one, which moving leaves untouched until the next read.
    SetPosition(position);
    SetRotation(rotation);
}

void Object::SetLocalPosition(const Vec3& position) {
    local.position = position;
    OnLocalPoseWritten();
}

void Object::SetLocalRotation(const Quat& rotation) {
    // Keeps rounding errors from building up when rotations are multiplied repeatedly.
    local.rotation = Normalized(rotation);
    OnLocalPoseWritten();
}

void Object::SetLocalPose(const Vec3& position, const Quat& rotation) {
    local.position = position;
    // Also marks the pose as written, so position and rotation together raise the version once.
    SetLocalRotation(rotation);
}

void Object::SetLocalScale(const Vec3& scale) {
    local.scale = scale;
    OnLocalPoseWritten();
}

void Object::LookAt(const Point& target, const Vec3& up) {
    const Vec3 direction = Normalized(target - Position());
    // With a zero direction there is nothing to face, and the rotation stays as it was.
    if (direction != Vec3{}) SetRotation(LookRotation(direction, up));
}

Point Object::TransformPoint(const Vec3& localPoint) const {
    return ToWorldSpace(*this, localPoint);
}

Vec3 Object::InverseTransformPoint(const Point& worldPoint) const {
    return ToLocalSpace(*this, worldPoint).ToVec3();
}

void Object::UpdateWorldPose() const {
    // For a root this is already the answer. Otherwise reading the parent's pose refreshes it
    // first, recursively up the tree.
    world = local;
    if (parent) {
        world.position = ToWorldSpace(*parent, local.position);
        world.rotation = parent->Rotation() * local.rotation;
        world.scale *= parent->Scale();
    }
    worldStale = false;
}

void Object::OnLocalPoseWritten() {
    ++localPoseVersion;
    MarkWorldStale();
}

void Object::MarkWorldStale() {
    // Reading a pose refreshes all above it, so everything below a stale object is stale already.
    if (std::exchange(worldStale, true)) return;
    for (Object* child : children) child->MarkWorldStale();
    // Detach does not clear this flag, so it only rules objects out; the loop still checks each
    // component's own hooks.
    if (!wantsMoveNotice) return;
    for (Component* component : components) {
        if (component->lifecycle.created && (component->lifecycle.hooks & Component::kMoved) != 0) component->OnMoved();
    }
}

}  // namespace ll
