/*
 * Pins a body by its joint to a fixed anchor made at the start, then pushes or spins it in every
 * physics step. Each machine supplies only its own drive, and the pushes of hammer and press
 * follow a sine of the game's clock. Accelerations are used throughout, so a body's mass does not
 * alter its motion.
 */
#include "vehicle/extras/stations/CrashMachines.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/ConfigurableJoint.h"

namespace ll {
namespace {

constexpr float kShredderTopSpeed = 5;  // rad/s

}  // namespace

void CrashMachine::Reset() {
    if (!hingePoint) hingePoint = Owner().AddChild("Hinge Point");
}

void CrashMachine::OnStart() {
    rigid = Owner().Get<RigidBody>();
    const Object& hinge = hingePoint ? *hingePoint : Owner();
    Object& anchor = Object::Create("Hinge_" + Owner().Name());
    anchor.SetPose(hinge.Position(), hinge.Rotation());
    RigidBody& anchorBody = anchor.Add<RigidBody>().SetKinematic(true);
    anchorBody.useGravity = false;

    auto* joint = Owner().Get<ConfigurableJoint>();
    if (!joint) {
        Log::Info(
            "Configurable Joint of the {} not found! Be sure this gameobject has Configurable Joint with right config.",
            Owner().Name());
        // The hammer switches itself off here, while the others go on driving without the joint.
        OnJointMissing();
        return;
    }
    // This has to be off so that the zero anchor set below stands. Zero in the anchor body's own
    // space is the hinge's position.
    joint->SetAutoConfigureConnectedAnchor(false);
    joint->connectedBody = anchorBody;
    joint->SetConnectedAnchor({});
}

void CrashMachine::OnPhysicsStep() {
    if (rigid) Drive(*rigid);
}

// A length of 2 and a speed of 1 give 0 at time 0 and the peak of 2 after about 1.57 s.
float CrashMachine::Swing(float length, float speed) {
    return length * static_cast<float>(std::sin(Time::Now() * speed));
}

void VEXO_CrashHammer::Drive(RigidBody& body) {
    body.AddRelativeForce(torque * Swing(length, speed), ForceMode::Acceleration);
}

void VEXO_CrashPress::Drive(RigidBody& body) {
    body.AddRelativeForce(kUp * Swing(length, speed), ForceMode::Acceleration);
}

void VEXO_CrashShredder::Drive(RigidBody& body) {
    body.AddRelativeTorque(direction * force, ForceMode::Acceleration);
    // The body's own limit also holds for what the torque is about to add.
    body.maxAngularSpeed = kShredderTopSpeed;
    body.SetAngularVelocity(ClampLength(body.AngularVelocity(), kShredderTopSpeed));
}

}  // namespace ll
