/*
 * Runs a hinged panel through its states: locked, loose, broken off and repaired. At creation it
 * moves its origin to the hinge, records the joint as set up, and then locks it. Hits lower the
 * strength, and CheckJoint() turns that into freeing the joint or breaking it off. While attached,
 * the part also follows the car through a constraint whose axes are cut back once it is loose. A
 * repair restores the recorded joint and locks it again.
 */
#include "vehicle/feedback/damage/VEXO_DetachablePart.h"

#include "platform/core/Log.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/core/VEXO_Settings.h"
#include "vehicle/feedback/effects/VEXO_BodyTilt.h"

namespace ll {
namespace {

// Strength lost for each unit of impulse, before weighting. From a strength of 100 with the
// default points, impulses adding up to 10 loosen an unweighted part (100 - 50 = 50) and 20 break
// it off.
constexpr float kStrengthPerImpulse = 5;

}  // namespace

// An empty reference is looked up again at each call, so null means that the object has no joint
// at present.
ConfigurableJoint* VEXO_DetachablePart::Joint() {
    if (!joint) joint = Owner().Get<ConfigurableJoint>();
    return joint;
}

RigidBody* VEXO_DetachablePart::Rigid() {
    if (!rigid) rigid = Owner().Get<RigidBody>();
    return rigid;
}

void VEXO_DetachablePart::OnCreate() {
    VEXO_Component::OnCreate();
    // Goes before the centre of mass is set and the joint is recorded, since both depend on where
    // the origin is.
    if (Joint()) CreatePivot();
    orgStrength = strength;

    const Layer bodyLayer = Layer::Named(VEXOSettings().VEXOLayer);
    partColliders = Owner().GetAllInChildren<Collider>(Inactive::Include);
    for (Collider* collider : partColliders) collider->SetExcludedLayers(collider->ExcludedLayers().With(bodyLayer));
    if (COM && Rigid()) Rigid()->SetCenterOfMass(Owner().InverseTransformPoint(COM->Position()));

    if (!Joint()) {
        Log::Warning("Configurable Joint not found for {}!", Owner().Name());
        SetEnabled(false);
        return;
    }
    // Has to precede the locking; otherwise the locked motions would be recorded and CheckJoint()
    // could never set the part swinging.
    GetJointProperties();
    if (lockAtStart) VEXO_Joint::LockPart(*joint);
    Owner().SetLayerWithChildren(Layer::Named(VEXOSettings().VEXODetachablePartLayer));
}

void VEXO_DetachablePart::CreatePivot() {
    // The origin moves to the hinge while the geometry stays where it is.
    const Vec3 hinge = std::exchange(joint->anchor, Vec3{});
    // The hinge is in the part's own space, so it is scaled and turned into the parent's. With a
    // hinge at z = 0.5, a scale of 2 and no rotation, the origin moves by 1, and the children's
    // shift of -0.5, scaled by 2, cancels it.
    Owner().SetLocalPosition(Owner().LocalPosition() + Owner().LocalRotation() * (hinge * Owner().LocalScale()));
    for (Object* child : Owner().Children()) child->SetLocalPosition(child->LocalPosition() - hinge);
    joint->SetAutoConfigureConnectedAnchor(false);

    Object* carrier = Carrier();
    if (!carrier) return;
    constraint = Owner().Add<ParentConstraint>();
    constraint->source = carrier;
    // Both offsets are taken from the present pose, after the move to the hinge, so switching the
    // constraint on does not shift the part.
    constraint->translationOffset = carrier->InverseTransformPoint(Owner().Position());
    constraint->rotationOffset = Inverse(carrier->Rotation()) * Owner().Rotation();
    Follow(AxisSet::All(), AxisSet::All());
}

Object* VEXO_DetachablePart::Carrier() {
    VEXO_CarController* car = CarController();
    if (!car) return nullptr;
    VEXO_BodyTilt* tilt = car->OtherAddonsManager() ? car->OtherAddonsManager()->BodyTilt() : nullptr;
    return tilt ? &tilt->TiltRoot() : &car->Owner();
}

void VEXO_DetachablePart::GetJointProperties() {
    jointProperties.GetProperties(*joint);
}

// Always switches the constraint on, so it must not be called for a part that is to stay broken
// off. Does nothing for a part without a carrier.
void VEXO_DetachablePart::Follow(AxisSet translationAxes, AxisSet rotationAxes) {
    if (!constraint) return;
    constraint->translationAxes = translationAxes;
    constraint->rotationAxes = rotationAxes;
    constraint->constraintActive = true;
}

void VEXO_DetachablePart::OnCollision(float impulse) {
    if (!IsEnabled() || broken) return;
    const float weight = useDamageWeighting ? damageMultipliers[static_cast<std::size_t>(partType)] : 1;
    // A front bumper hit with 4 loses 4 * 5 * 1.5 = 30, going from 100 to 70. The floor of zero is
    // exactly the default `detachPoint`.
    strength = std::max(strength - impulse * kStrengthPerImpulse * weight, 0.0f);
    CheckJoint();
}

void VEXO_DetachablePart::CheckJoint() {
    if (broken) return;
    // Tested first, because a strength this low is normally below `loosePoint` as well. A part
    // that is not detachable just goes on swinging, even at zero.
    if (isDetachable && strength <= static_cast<float>(detachPoint)) {
        BreakOff();
    } else if (IsLoose()) {
        if (Joint()) jointProperties.SetMotions(*joint);
        // Only the height still follows the car; the joint governs the other directions and the
        // rotation.
        Follow({.y = true}, {});
    }
}

void VEXO_DetachablePart::BreakOff() {
    broken = true;
    if (Joint()) VEXO_Joint::LoosePart(*joint);
    // Left on, the constraint would keep dragging the fallen part along with the car.
    if (constraint) constraint->constraintActive = false;
    Owner().SetParent(nullptr);
    hiding = Run(DisablePart(deactiveAfterSeconds));
}

Routine VEXO_DetachablePart::DisablePart(float delay) {
    co_await Seconds(delay);
    if (broken) Owner().SetActive(false);
}

void VEXO_DetachablePart::OnRepair() {
    // Without this, a part repaired during the delay could still be hidden when it ran out if it
    // had broken off again.
    Stop(hiding);
    broken = false;
    strength = orgStrength;
    // A part that never had a joint has no place to go back to.
    if (!jointProperties.orgParent) return;

    if (!Joint()) joint = Owner().Add<ConfigurableJoint>();
    jointProperties.SetProperties(*joint);
    // Restoring the properties also brings back the free motions, so the lock must follow. It is
    // applied whatever `lockAtStart` says.
    VEXO_Joint::LockPart(*joint);
    Owner().SetActive(true);
    if (const RigidBody* car = joint->connectedBody; car && Rigid()) {
        // With any other velocity the part would tug at the car as the joint takes hold.
        rigid->SetVelocity(car->PointVelocity(rigid->WorldCenterOfMass()));
        rigid->SetAngularVelocity(car->AngularVelocity());
    }
    Follow(AxisSet::All(), AxisSet::All());
    Run(FixInterpolation());
}

// Turns interpolation on for one physics step and leaves it off, whatever it was before. The body
// is looked up again after each wait, as it may have gone.
Routine VEXO_DetachablePart::FixInterpolation() {
    co_await NextPhysicsStep();
    if (Rigid()) rigid->interpolate = true;
    co_await NextPhysicsStep();
    if (Rigid()) rigid->interpolate = false;
}

void VEXO_DetachablePart::OnFrame() {
    if (broken || addTorqueAfterLoose == Vec3{} || !IsLoose() || !Rigid()) return;
    // Grows with the speed along the part's forward axis: a torque of 2 gives 20 at 10 m/s, and
    // its sign flips in reverse.
    rigid->AddRelativeTorque(addTorqueAfterLoose * Dot(rigid->Velocity(), Owner().Forward()));
}

}  // namespace ll
