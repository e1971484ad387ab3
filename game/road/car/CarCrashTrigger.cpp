/*
 * Turns fixed props into dynamic bodies when the car's trigger reaches them, and gives each a
 * KnockedProp. That component then times its prop's contact with the car, and destroys itself once
 * the prop has changed layer.
 */
#include "game/road/car/CarCrashTrigger.h"

#include "game/road/Tags.h"
#include "platform/core/Layer.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"

namespace ll {
namespace {

bool IsCar(const Collision& collision) {
    return collision.OtherObject().HasTag(tags::kCar);
}

}  // namespace

void CarCrashTrigger::OnTriggerEnter(Collider& other) {
    Object& prop = other.Owner();
    if (!prop.HasTag(tags::kCrashable)) return;
    RigidBody* body = prop.Get<RigidBody>();
    if (!body || !body->IsKinematic()) return;
    body->SetKinematic(false);
    if (!prop.Get<KnockedProp>()) prop.Add<KnockedProp>();
}

void KnockedProp::OnCollisionStay(const Collision& collision) {
    if (!IsCar(collision)) return;
    touching += Time::StepSize();
    // An exit sets the sum back to 0, so separate short bumps don't add up. At a step of 0.02 s,
    // the default 0.6 s takes about 30 steps.
    if (touching < wedgedAfter) return;
    Owner().SetLayerWithChildren(Layer::Named(layers::kDebris));
    Destroy();
}

void KnockedProp::OnCollisionExit(const Collision& collision) {
    if (IsCar(collision)) touching = 0;
}

}  // namespace ll
