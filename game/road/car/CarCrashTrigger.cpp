#include "game/road/car/CarCrashTrigger.h"

#include "game/road/Tags.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace ll {

void CarCrashTrigger::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag(tags::kCrashable)) return;
    if (RigidBody* body = other.Owner().Get<RigidBody>()) body->SetKinematic(false);
}

}  // namespace ll
