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
    const bool isTaking = Input::WasPressed(Key::E);
    if (!object) {
        // The prompt was up until this frame, when a knock or a sway took the aim off; the key still counts.
        if (isTaking) Interact();
        return ResetHighlightObject();
    }
    if (object != pointedObject) HighlightObject(*object);
    if (isTaking) Interact();
}

Object* PlayerInteract::Raycast() const {
    const Point eye = cam->Owner().Position();
    const Vec3 ahead = cam->Owner().Forward();
    const auto hit = Physics::Raycast(eye, ahead, rayDistance, interactableMask);
    if (hit && hit->collider->Owner().Get<ObjectForInteract>()) return &hit->collider->Owner();
    // A near miss counts too: a can at the feet is small, and a thumb is not a mouse.
    const auto nearMiss = Physics::SphereCast(eye, aimSlack, ahead, rayDistance, interactableMask);
    if (nearMiss && nearMiss->collider->Owner().Get<ObjectForInteract>()) return &nearMiss->collider->Owner();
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
