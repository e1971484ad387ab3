#include "game/player/PlayerInteract.h"

#include "game/player/ObjectInteractPanel.h"
#include "game/player/items/PickableObject.h"
#include "game/shell/AdsTimer.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace ll {

void PlayerInteract::OnFrame() {
    const Object* seen = Raycast();
    ObjectForInteract* object = seen ? seen->Get<ObjectForInteract>() : nullptr;
    if (!object) return ResetHighlightObject();
    if (object != pointedObject) HighlightObject(*object);
    if (Input::WasPressed(Key::E)) Interact();
}

Object* PlayerInteract::Raycast() const {
    const auto hit = Physics::Raycast(cam->Owner().Position(), cam->Owner().Forward(), rayDistance, interactableMask);
    return hit ? &hit->collider->Owner() : nullptr;
}

void PlayerInteract::HighlightObject(ObjectForInteract& intObject) {
    if (!intObject.Interactable()) return;
    pointedObject = intObject;
    highlight.Clear();
    if (intObject.IsHighLight()) highlight.MoveTo(intObject.Owner());

    if (ObjectInteractPanel* panel = ObjectInteractPanel::OnHud()) {
        panel->ActiveTakeButton(true);
        panel->SetItemName(intObject.objectData->displayedName);
    }
}

void PlayerInteract::ResetHighlightObject() {
    highlight.Clear();
    pointedObject = nullptr;
    if (ObjectInteractPanel* panel = ObjectInteractPanel::OnHud()) panel->ActiveTakeButton(false);
}

void PlayerInteract::Interact() {
    if (!pointedObject) return;
    pointedObject->Interact();
    if (AdsTimer::Instance) AdsTimer::Instance->ShowDelayInterstitial();
}

}  // namespace ll
