/*
 * Turns calls on the component into changes to its detail::Body, which holds the real state.
 * Whatever depends on the pose, the centre or the inertia goes through Synced first, while plain
 * velocities are read and written directly. Forces do not change the velocity at once: they add up
 * in the body's gain until a step applies it.
 */
#include "platform/physics/RigidBody.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/detail/Scene.h"

namespace ll {

using detail::ToPoint;
using detail::ToVec3;
using detail::Wide;

namespace {

// Keeps divisions by the mass finite. Zero, negative and NaN masses all end up here.
constexpr float kMinMass = 1e-4f;  // kg

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

/// A force as what it adds up to over a step.
btVector3 OverStep(const Vec3& amount, ForceMode mode) {
    const bool lasts = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    // With a step of 0.02 s, a force of 100 N becomes 2 N s, which gives a body of 4 kg another
    // 0.5 m/s.
    return Wide(amount) * (lasts ? Time::StepSize() : 1);
}

/// Wakes the body if the amount can move it at all.
bool IsMovedBy(detail::Body& body, const Vec3& amount) {
    // One infinite or NaN amount would spoil the velocity for good, so it is dropped here.
    if (!body.IsDynamic() || amount == Vec3{} || !IsFinite(amount)) return false;
    body.WakeUp();
    // A body outside the scene takes the amount too; Enable does not clear it.
    return !body.IsLive() || body.IsAwake();
}

}  // namespace

RigidBody::RigidBody() : body(std::make_unique<detail::Body>(*this)) {}
// Defined here because unique_ptr needs the complete Body to delete it, and the header only
// declares that class.
RigidBody::~RigidBody() = default;

detail::Body& RigidBody::Synced() const {
    if (body->IsLive()) {
        Service<detail::Scene>().Sync();
    } else {
        body->FollowObject();
    }
    // Comes after the sync, which may have changed the colliders that the centre and inertia
    // follow from.
    body->RefreshMass();
    return *body;
}

float RigidBody::Mass() const {
    return static_cast<float>(body->mass);
}

RigidBody& RigidBody::SetMass(float mass) {
    body->mass = std::max(kMinMass, mass);
    // The inertia is proportional to the mass, so it has to be worked out again.
    body->NoteShapesChanged();
    return *this;
}

bool RigidBody::IsKinematic() const {
    return !body->IsDynamic();
}

RigidBody& RigidBody::SetKinematic(bool kinematic) {
    Synced().SetKinematic(kinematic);
    return *this;
}

Vec3 RigidBody::CenterOfMass() const {
    // The body's centre includes the object's scale, the public one does not: 1 m under a scale of
    // 2 reads as 0.5.
    return body->chosenCenter ? *body->chosenCenter : ToVec3(Synced().localCenter) / Owner().Scale();
}

RigidBody& RigidBody::SetCenterOfMass(const Vec3& localPoint) {
    if (std::exchange(body->chosenCenter, localPoint) != localPoint) body->NoteShapesChanged();
    return *this;
}

Point RigidBody::WorldCenterOfMass() const {
    return ToPoint(Synced().Center());
}

Vec3 RigidBody::Inertia() const {
    return ToVec3(Synced().inertia);
}

Point RigidBody::Position() const {
    return ToPoint(Synced().Pose().getOrigin());
}

Quat RigidBody::Rotation() const {
    return detail::ToQuat(Synced().Pose().getRotation());
}

void RigidBody::SetPosition(const Point& position) {
    SetPose(position, Rotation());
}

void RigidBody::SetRotation(const Quat& rotation) {
    SetPose(Position(), rotation);
}

void RigidBody::SetPose(const Point& position, const Quat& rotation) {
    // The object moves first because the body then reads its pose from it, without waiting for the
    // next sync.
    Owner().SetPose(position, rotation);
    body->FollowObject();
}

Vec3 RigidBody::Velocity() const {
    return ToVec3(body->velocity.linear);
}

void RigidBody::SetVelocity(const Vec3& velocity) {
    // Zero skips the check, so stopping a sleeping body does not wake it.
    if (velocity == Vec3{} || IsMovedBy(*body, velocity)) body->velocity.linear = Wide(velocity);
}

Vec3 RigidBody::AngularVelocity() const {
    return ToVec3(body->velocity.angular);
}

void RigidBody::SetAngularVelocity(const Vec3& velocity) {
    if (velocity == Vec3{} || IsMovedBy(*body, velocity)) body->velocity.angular = Wide(velocity);
}

Vec3 RigidBody::PointVelocity(const Point& point) const {
    return ToVec3(Synced().PointVelocity(Wide(point)));
}

void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
    if (IsMovedBy(*body, force)) body->gain.linear += OverStep(force, mode) / (IgnoresMass(mode) ? 1 : body->mass);
}

void RigidBody::AddRelativeForce(const Vec3& force, ForceMode mode) {
    AddForce(Rotation() * force, mode);
}

void RigidBody::AddForceAtPosition(const Vec3& force, const Point& position, ForceMode mode) {
    if (!IsFinite(position) || !IsMovedBy(Synced(), force)) return;
    // ResponseTo divides by the mass, so modes that ignore it multiply by it beforehand and the
    // two cancel out.
    body->gain += body->ResponseTo(OverStep(force, mode) * (IgnoresMass(mode) ? body->mass : 1), Wide(position));
}

void RigidBody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (!IsMovedBy(Synced(), torque)) return;
    const btVector3 amount = OverStep(torque, mode);
    // An amount that ignores mass is already a change in rad/s; a real torque first passes through
    // the inertia about the world's axes.
    body->gain.angular += IgnoresMass(mode) ? amount : body->InverseInertia() * amount;
}

void RigidBody::AddRelativeTorque(const Vec3& torque, ForceMode mode) {
    AddTorque(Rotation() * torque, mode);
}

bool RigidBody::IsSleeping() const {
    return body->sleeping;
}

void RigidBody::Sleep() {
    Synced().Sleep();
}

void RigidBody::WakeUp() {
    body->WakeUp();
}

void RigidBody::OnEnable() {
    body->Enable();
}

void RigidBody::OnDisable() {
    body->Disable();
}

void RigidBody::OnMoved() {
    body->NoteMoved();
}

void RigidBody::OnParentChanged() {
    if (body->IsLive()) Service<detail::Scene>().NoteReparented();
}

}  // namespace ll
