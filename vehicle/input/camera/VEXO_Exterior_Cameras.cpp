/*
 * Looks up a car's camera mounts on first use and keeps them, and prepares the physics bodies that
 * mounts may have. The hood mount ties its joint to the car at start, while the Settle routines
 * change interpolation between physics steps.
 */
#include "vehicle/input/camera/VEXO_Exterior_Cameras.h"

#include "platform/core/Log.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"

namespace ll {

void VEXO_HoodCamera::CheckJoint() {
    auto* joint = Owner().Get<ConfigurableJoint>();
    // A joint that already has a body is left as it was set up.
    if (!joint || joint->connectedBody) return;
    if (VEXO_CarController* car = CarController()) {
        joint->connectedBody = car->Rigid();
        return;
    }
    Log::Error("Hood camera on {} has a ConfigurableJoint with no connected body. Removing joint and rigidbody.",
               Owner().Root().Name());
    joint->Destroy();
    if (auto* body = Owner().Get<RigidBody>()) body->Destroy();
}

Routine VEXO_HoodCamera::Settle() {
    const Ref<RigidBody> body = Owner().Get<RigidBody>();
    if (!body) co_return;
    co_await NextPhysicsStep();
    // Tested again because the body can be destroyed during the wait, as CheckJoint may do.
    if (body) body->interpolate = false;
}

Routine VEXO_WheelCamera::Settle() {
    const Ref<RigidBody> body = Owner().Get<RigidBody>();
    if (!body) co_return;
    co_await NextPhysicsStep();
    // Stays off for one whole physics step before it is turned on again, which makes the
    // interpolation start afresh.
    if (body) body->interpolate = false;
    co_await NextPhysicsStep();
    if (body) body->interpolate = true;
}

VEXO_HoodCamera* VEXO_Exterior_Cameras::HoodCamera() {
    // While nothing is found the search runs again on the next call, so a mount added later is
    // still picked up.
    if (!hoodCamera) hoodCamera = Owner().GetInChildren<VEXO_HoodCamera>(Inactive::Include);
    return hoodCamera;
}

VEXO_WheelCamera* VEXO_Exterior_Cameras::WheelCamera() {
    if (!wheelCamera) wheelCamera = Owner().GetInChildren<VEXO_WheelCamera>(Inactive::Include);
    return wheelCamera;
}

void VEXO_Exterior_Cameras::TakeAddonSlot(VEXO_OtherAddons& addons) {
    addons.ExteriorCameras.Set(this);
}

}  // namespace ll
