#include "game/player/PlayerUsable.h"

#include "game/player/ObjectForUse.h"
#include "game/player/ObjectInteractPanel.h"
#include "game/road/Tags.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace ll {

void PlayerUsable::InteractViev() {
    const Object* seen = Raycast();
    usableObject = seen ? seen->Get<ObjectForUse>() : nullptr;
    if (!usableObject) return LookAtNothing();
    HighLightObrect();
    usableObject->CheckUsability();
}

Object* PlayerUsable::Raycast() const {
    const Point eye = cam->Owner().Position();
    const Vec3 ahead = cam->Owner().Forward();
    const auto hit = Physics::Raycast(eye, ahead, vievDistance, layers::Seen());
    if (hit && hit->collider->IsTrigger()) {
        // A trigger is a place, such as the one where the trader is spoken to. A thing that is looked at through it,
        // like the kit on the crate beside his stall, comes first.
        const auto thing = Physics::Raycast(eye, ahead, vievDistance, {layers::Seen(), Triggers::Ignore});
        if (thing && thing->collider->Owner().Get<ObjectForUse>()) return &thing->collider->Owner();
    }
    return hit ? &hit->collider->Owner() : nullptr;
}

void PlayerUsable::HighLightObrect() {
    if (usableObject->IsHighLight()) {
        highlight.MoveTo(usableObject->Owner());
    } else {
        ResetHighLight();
    }
}

void PlayerUsable::LookAtNothing() {
    ResetHighLight();
    usableObject = nullptr;
    if (ObjectInteractPanel* panel = ObjectInteractPanel::OnHud()) panel->ClearUseItemButton();
}

}  // namespace ll
