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
    const auto hit = Physics::Raycast(cam->Owner().Position(), cam->Owner().Forward(), vievDistance, layers::Seen());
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
