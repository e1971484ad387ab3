/*
 * Holds the simulated state of one rigid body and trades poses with its object. Game code that
 * moves the object is noticed by comparing it with the pose last shown; in return, the Show
 * methods write simulated poses to the object. Within a step, BeginStep adds gravity to the gain,
 * ApplyGain turns the gain into velocity, and Integrate moves the pose by the travel. LoadProxy
 * copies the result into the form that Bullet works with.
 */
#include "platform/physics/detail/Body.h"

#include <LinearMath/btTransformUtil.h>

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/detail/Scene.h"
#include "platform/physics/detail/Shape.h"

namespace ll::detail {

namespace {

// A step counts as rest only below both speeds; reaching either one starts the count again.
constexpr double kRestSpeed = 0.04;        // m/s
constexpr double kRestAngularSpeed = 0.1;  // rad/s
/// The inertia a kilogram of a body without solid colliders: that of a ball one metre across.
constexpr double kBareInertia = 0.1;

/// Sums up the solid shapes of a body, each taken as its box, at a density of 1.
struct MassSum {
    double volume = 0;
    btVector3 moment = kZero;
    btVector3 secondMoment = kZero;

    void Add(const Shape& shape) {
        const btVector3 size = shape.LocalBounds().max - shape.LocalBounds().min;
        const btVector3 center = shape.PoseInActor() * (shape.LocalBounds().min + size / 2);
        const btMatrix3x3 turned = shape.PoseInActor().getBasis().scaled(size);
        // A box's mean square distance from its middle is its size squared over 12 on each axis.
        // The rows of the turned matrix give the same for a slanting box.
        const btVector3 spread = btVector3(turned[0].length2(), turned[1].length2(), turned[2].length2()) / 12;
        const double weight = size.x() * size.y() * size.z();
        volume += weight;
        moment += center * weight;
        // Adding the centre's square shifts the spread from the box's own middle to the actor's
        // origin, where boxes can be summed.
        secondMoment += (spread + center * center) * weight;
    }

    btVector3 Center() const { return volume > 0 ? moment / volume : kZero; }

    btVector3 InertiaPerKilogram() const {
        if (volume <= 0) return {kBareInertia, kBareInertia, kBareInertia};
        // Taking the common centre's square off again leaves the spread about the centre of mass.
        // A single box of 2 by 1 by 1 m has spreads of 0.333, 0.083 and 0.083, hence 0.167, 0.417
        // and 0.417 per kilogram.
        const btVector3 spread = secondMoment / volume - Center() * Center();
        return {spread.y() + spread.z(), spread.x() + spread.z(), spread.x() + spread.y()};
    }
};

}  // namespace

Body::Body(RigidBody& owner) : component(owner) {
    body = this;
    proxy.setFlags(0);
}

void Body::Enable() {
    scene = &Service<Scene>();
    id = scene->NewId();
    pose = previousPose = PoseOf(Owner());
    RememberShownPose();
    showsTruePose = true;
    scene->Add(*this);
    // Colliders on and below the object may now belong to this body, so each must be assigned
    // anew.
    for (const Ref<Collider>& collider : Owner().GetAllInChildren<Collider>()) {
        if (Shape* shape = Shape::Of(*collider)) shape->NoteChanged();
    }
}

void Body::Disable() {
    // Detach takes the shape off this list, which is what ends the loop.
    while (!shapes.empty()) {
        shapes.back()->NoteChanged();
        shapes.back()->Detach();
    }
    // The scene's list holds plain pointers, so a body that leaves must not stay queued.
    if (std::exchange(queued, false)) std::erase(scene->pendingBodies, this);
    std::exchange(scene, nullptr)->Drop(*this);
    velocity = gain = lastReaction = {};
    partners.clear();
    isMoving = false;
    WakeUp();
}

void Body::SetKinematic(bool isKinematic) {
    if (isKinematic == kinematic) return;
    // Must come before the switch, since ShowTruePose does nothing for a kinematic body and the
    // object would stay at a blended pose.
    if (scene) ShowTruePose();
    kinematic = isKinematic;
    velocity = gain = lastReaction = {};
    previousPose = pose;
    WakeUp();
    for (Shape* shape : shapes) shape->NoteChanged();
}

void Body::Sleep() {
    sleeping = true;
    velocity = gain = lastReaction = {};
}

// Unlike WakeUp, this keeps the rest time counted so far.
void Body::Rouse() {
    sleeping = false;
}

void Body::WakeUp() {
    sleeping = false;
    restTime = 0;
}

void Body::NoteMoved() {
    // The flag keeps the body from being queued twice before Refresh clears it.
    if (scene && !std::exchange(queued, true)) scene->pendingBodies.push_back(this);
}

void Body::Refresh() {
    queued = false;
    const Object& object = Owner();
    // Compared with the shown pose, not the true one, because an interpolated object lags behind.
    // Only the part that was written is taken over, so turning the object does not also set the
    // body back to its lagging position.
    const bool isShifted = object.Position() != shownPosition;
    const bool isTurned = object.Rotation() != shownRotation;
    if (!isShifted && !isTurned) return;

    if (isShifted) pose.setOrigin(Wide(object.Position()));
    if (isTurned) pose.setRotation(Wide(object.Rotation()));
    NoteTeleported();
}

void Body::FollowObject() {
    pose = PoseOf(Owner());
    showsTruePose = true;
    if (scene) NoteTeleported();
}

// Needs a scene. Making both poses equal keeps interpolation from sweeping the object across the
// jump.
void Body::NoteTeleported() {
    previousPose = pose;
    RememberShownPose();
    WakeUp();
    pushed = true;
    scene->NoteChanged(*this);
}

void Body::RefreshMass() {
    if (!std::exchange(massIsStale, false)) return;
    MassSum sum;
    for (const Shape* shape : shapes) {
        if (!shape->isTrigger) sum.Add(*shape);
    }
    localCenter = chosenCenter ? Wide(*chosenCenter * Owner().Scale()) : sum.Center();
    inertia = sum.InertiaPerKilogram() * mass;
}

void Body::ShowTruePose() {
    // Being queued here means that showing an ancestor has just dragged the object along.
    if (kinematic || (showsTruePose && !queued)) return;
    Show(pose);
    showsTruePose = true;
}

void Body::ShowBlendedPose(double blend) {
    if (kinematic) return;
    if (component.interpolate && isMoving) {
        const btQuaternion from = previousPose.getRotation();
        // Opposite quaternions mean the same rotation; nearest picks the one that gives the
        // shorter turn. The blend is not of unit length, which btTransform allows for when it
        // builds its matrix.
        const btQuaternion turn = from * (1 - blend) + from.nearest(pose.getRotation()) * blend;
        Show(btTransform(turn, previousPose.getOrigin().lerp(pose.getOrigin(), blend)));
        showsTruePose = false;
    } else if (queued) {
        AcceptShownPose();  // a door stays on its interpolated car
    }
}

// The object was dragged along by an ancestor, not moved by game code. Remembering where it is now
// keeps Refresh from taking that for a teleport.
void Body::AcceptShownPose() {
    RememberShownPose();
    showsTruePose = false;
}

void Body::Show(const btTransform& shown) {
    Owner().SetPose(ToPoint(shown.getOrigin()), ToQuat(shown.getRotation()));
    RememberShownPose();
}

void Body::RememberShownPose() {
    // Read back from the object, so that rounding on the way in cannot look like a move later.
    shownPosition = Owner().Position();
    shownRotation = Owner().Rotation();
}

void Body::SetCenterPose(const btTransform& centerPose) {
    // Steps back from the centre of mass to the object's origin, along the turned axes.
    pose = centerPose * PoseAt(-localCenter);
}

btVector3 Body::PointVelocity(const btVector3& point) const {
    return velocity.linear + velocity.angular.cross(point - Center());
}

btMatrix3x3 Body::InverseInertia() const {
    return pose.getBasis().scaled(btVector3(1, 1, 1) / inertia).timesTranspose(pose.getBasis());
}

Twist Body::ResponseTo(const btVector3& impulse, const btVector3& point) const {
    // A vector times a matrix applies the transpose, which turns the twist into the body's axes,
    // where the inertia is one number an axis.
    const btVector3 localTwist = (point - Center()).cross(impulse) * pose.getBasis();
    return {impulse / mass, pose.getBasis() * (localTwist / inertia)};
}

void Body::BeginStep(double step) {
    isMoving = false;
    partners.clear();
    if (kinematic) return;
    previousPose = pose;
    RefreshMass();
    if (component.useGravity && IsAwake()) gain.linear += Wide(kGravity) * step;
}

void Body::ApplyGain(double step) {
    // Emptying the gain makes each force count in one step only.
    velocity += std::exchange(gain, {});
    // A damping of 0.5 over 0.02 s keeps 0.99 of the velocity. The floor of 0 stops strong damping
    // from reversing it.
    velocity.linear *= std::max(0.0, 1 - component.linearDamping * step);
    velocity.angular *= std::max(0.0, 1 - component.angularDamping * step);
    velocity.angular = ClampLength(velocity.angular, component.maxAngularSpeed);
}

void Body::Integrate(double step) {
    velocity.angular = ClampLength(velocity.angular, component.maxAngularSpeed);
    btTransform moved;
    // Bullet multiplies the velocity by the step again, so the centre moves by exactly the travel,
    // while the turn follows the angular velocity.
    btTransformUtil::integrateTransform(CenterPose(), travel / step, velocity.angular, step, moved);
    SetCenterPose(moved);
    isMoving = true;
    showsTruePose = false;

    const bool isAtRest = velocity.linear.length2() < kRestSpeed * kRestSpeed &&
                          velocity.angular.length2() < kRestAngularSpeed * kRestAngularSpeed;
    restTime = isAtRest ? restTime + step : 0;
    if (IsLost()) velocity = {};
}

void Body::LoadProxy() {
    // Bullet treats a mass of 0 as immovable, so a body that is not awake holds still like a wall.
    proxy.setMassProps(IsAwake() ? mass : 0, IsAwake() ? inertia : kZero);
    proxy.setWorldTransform(CenterPose());
    // Turns the inertia to the world's axes, so it has to follow both the mass and the pose.
    proxy.updateInertiaTensor();
    proxy.setLinearVelocity(velocity.linear);
    proxy.setAngularVelocity(velocity.angular);
}

}  // namespace ll::detail
