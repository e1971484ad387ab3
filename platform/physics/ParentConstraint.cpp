/*
 * Makes objects follow a source's position and rotation, by chosen axes and by weight. Enabled
 * constraints sit in one shared list that is run in the Constrain phase, in the order they were
 * enabled, so one that follows another constrained object should be enabled after it.
 */
#include "platform/physics/ParentConstraint.h"

#include "platform/core/World.h"
#include "platform/physics/detail/Scene.h"

namespace ll {

namespace {

struct Constraints {
    Constraints() {
        World::Current().Schedule(Phase::Constrain, [this] {
            for (ParentConstraint* constraint : enabled) constraint->Apply();
        });
    }

    std::vector<ParentConstraint*> enabled;
};

Vec3 Choose(const AxisSet& axes, const Vec3& chosen, const Vec3& otherwise) {
    return {axes.x ? chosen.x : otherwise.x, axes.y ? chosen.y : otherwise.y, axes.z ? chosen.z : otherwise.z};
}

Quat Choose(const AxisSet& axes, const Quat& chosen, const Quat& otherwise) {
    // Whole or empty sets skip the detour through Euler angles, which only a mix of axes needs.
    if (axes == AxisSet::All()) return chosen;
    if (axes == AxisSet{}) return otherwise;
    return Euler(Choose(axes, EulerAngles(chosen), EulerAngles(otherwise)));
}

}  // namespace

void ParentConstraint::OnEnable() {
    Service<Constraints>().enabled.push_back(this);
}

void ParentConstraint::OnDisable() {
    std::erase(Service<Constraints>().enabled, this);
}

void ParentConstraint::Apply() {
    if (!constraintActive || !source) return;
    Object& object = Owner();
    const Quat frame = object.Parent() ? object.Parent()->Rotation() : Quat{};
    // Shift and turn are expressed in the parent's space, so the axis sets pick the parent's axes,
    // or the world's without a parent.
    const Vec3 shift = Inverse(frame) * (source->TransformPoint(translationOffset) - object.Position());
    const Quat turned = Inverse(frame) * source->Rotation() * rotationOffset;
    const Point position = object.Position() + frame * Choose(translationAxes, shift, {}) * Clamp01(weight);
    const Quat rotation = Slerp(object.LocalRotation(), Choose(rotationAxes, turned, object.LocalRotation()), weight);

    const RigidBody* component = object.Get<RigidBody>();
    const bool isOnlyShown = component && component->IsActiveAndEnabled() && !component->IsKinematic();
    // For an active body that isn't kinematic, Sync comes before the pose is written and
    // AcceptShownPose after, so that the body takes over the new pose.
    if (isOnlyShown) Service<detail::Scene>().Sync();
    object.SetPosition(position);
    object.SetLocalRotation(rotation);
    if (isOnlyShown) detail::Body::Of(*component).AcceptShownPose();
}

}  // namespace ll
