/*
 * Moves objects into, between and out of the walker's hands. TakeObject and SelectObject end in
 * Show, which makes one object and its view visible; throwing, releasing and destroying all pass
 * through LetGo, which tells the inventory and empties the hands before the object gets its own
 * treatment. pickableObject is the shared state, and the events let the inventory and the HUD
 * follow along.
 */
#include "game/player/PlayerObjectHolder.h"

#include "game/player/ObjectView.h"
#include "game/player/inventory/InventoryPanel.h"
#include "game/player/items/PickableObject.h"
#include "game/player/weapons/WeaponManager.h"
#include "game/shell/CharacterCanvas.h"
#include "game/shell/SoundManager.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace ll {

namespace {

/// The hands reach farther than the body, so what they let go of may be beyond a wall that the walker stands at.
void PullOutOfWalls(Object& object, Object& eye) {
    constexpr float kClearance = 0.25f;  // m
    const Vec3 reach = object.Position() - eye.Position();
    const QueryFilter solids(LayerMask::All(), Triggers::Ignore, &eye.Root());
    // The ray goes past the object by the clearance, so a wall just behind it counts too. For an
    // object 1 m away the ray is 1.25 m long; a wall met head-on at 1.1 m puts the object at 0.85
    // m.
    if (const auto wall = Physics::Raycast(eye.Position(), reach, Length(reach) + kClearance, solids)) {
        object.SetPosition(wall->point + wall->normal * kClearance);
    }
}

}  // namespace

void PlayerObjectHolder::OnCreate() {
    Instance = this;
    objViewManager = Owner().Require<ObjectsViewManager>();
}

void PlayerObjectHolder::OnFrame() {
    if (!IsAuthoring()) return;
    if (Input::WasPressed(Key::R)) ThrowObject();
    if (Input::WasPressed(Key::Z)) ReleaseObject();
}

ObjectView* PlayerObjectHolder::GetObjectView(const PickableObject& object) const {
    return objViewManager->GetObjectView(object.objectData->uniqueName);
}

ObjectView* PlayerObjectHolder::TakeObject(PickableObject& pickObj) {
    // Without an InventoryPanel there is no limit on what can be taken.
    if (InventoryPanel::Instance && !InventoryPanel::Instance->IsHaveEmptySlot()) {
        if (CharacterCanvas::Instance) CharacterCanvas::Instance->ShowNoEmptySlotWarning();
        return nullptr;
    }
    InventoryTakenObject.Raise(pickObj.objectData);
    // With a weapon out the object goes straight into its slot.
    if (!IsWeaponOut()) Show(pickObj);
    OnTakeObject.Raise();
    if (SoundManager::Instance) SoundManager::Instance->PlayGrabSound();
    return GetObjectView(pickObj);
}

ObjectView* PlayerObjectHolder::SelectObject(PickableObject& object) {
    Show(object);
    OnTakeObject.Raise();
    return GetObjectView(object);
}

void PlayerObjectHolder::Show(PickableObject& object) {
    pickableObject = object;
    // Covers the carried objects of every view, because several of one kind can share a view and
    // showing the view alone would show them together. Inactive ones are included, since the
    // wanted object may be hidden until now.
    for (PickableObject* carried : Owner().GetAllInChildren<PickableObject>(Inactive::Include)) {
        carried->Owner().SetActive(carried == &object);
    }
    objViewManager->SelectObject(*object.objectData);
}

void PlayerObjectHolder::HideAllObjects() {
    objViewManager->HideAll();
    pickableObject = nullptr;
}

void PlayerObjectHolder::ThrowObject() {
    // Kept in a local because LetGo sets pickableObject to null.
    PickableObject* object = pickableObject;
    if (!object) return;
    LetGo();
    // Only after LetGo has taken the object off its view, and before Throw sets it going, so that
    // it starts on the walker's side of a wall.
    PullOutOfWalls(object->Owner(), cam->Owner());
    object->Throw(cam->Owner().Forward() * throwPower);
    OnThrowObject.Raise();
    if (SoundManager::Instance) SoundManager::Instance->PlayThrowSound();
}

void PlayerObjectHolder::ReleaseObject() {
    PickableObject* object = pickableObject;
    if (!object) return;
    LetGo();
    PullOutOfWalls(object->Owner(), cam->Owner());
    object->Release();
    OnReleaseObject.Raise();
    if (SoundManager::Instance) SoundManager::Instance->PlayThrowSound();
}

void PlayerObjectHolder::DestroyObject() {
    PickableObject* object = pickableObject;
    if (!object) return;
    LetGo();
    object->Consume();
    OnDestoryObject.Raise();
}

void PlayerObjectHolder::LetGo() {
    // The caller must have checked for empty hands; nothing is tested here.
    PickableObject& object = *pickableObject;
    InventoryRemoveObject.Raise(object.objectData);
    if (ObjectView* view = object.View()) view->RemovePickableObject(object);
    // Needed even after the removal: a view that still carries others of the kind stays shown, and
    // pickableObject still points to the object that left.
    HideAllObjects();
}

PickableObject* HeldObject() {
    return PlayerObjectHolder::Instance ? PlayerObjectHolder::Instance->GetPickableObject() : nullptr;
}

}  // namespace ll
