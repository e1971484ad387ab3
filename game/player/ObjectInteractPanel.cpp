/*
 * Drives the HUD buttons for objects. The use button belongs to one owner at a time:
 * SetUseItemButton binds its handler and ClearUseItemButton unbinds it, with useOwner remembering
 * whose handler is in place. Throw and drop instead follow the events of PlayerObjectHolder, which
 * OnStart subscribes to.
 */
#include "game/player/ObjectInteractPanel.h"

#include "game/player/PlayerObjectHolder.h"
#include "game/player/weapons/WeaponManager.h"
#include "game/shell/CharacterCanvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ll {

ObjectInteractPanel* ObjectInteractPanel::OnHud() {
    return CharacterCanvas::Instance ? CharacterCanvas::Instance->objectInteractPanel.Get() : nullptr;
}

void ObjectInteractPanel::OnStart() {
    PlayerObjectHolder* holder = PlayerObjectHolder::Instance;
    if (!holder) return;
    holder->OnTakeObject.Add(this, &ObjectInteractPanel::ActivePermanentButtons);
    holder->OnReleaseObject.Add(this, &ObjectInteractPanel::DeactivePermanentButtons);
    holder->OnThrowObject.Add(this, &ObjectInteractPanel::DeactivePermanentButtons);
    holder->OnDestoryObject.Add(this, &ObjectInteractPanel::DeactivePermanentButtons);
}

void ObjectInteractPanel::ActiveTakeButton(bool isActive) {
    takeButton->Owner().SetActive(isActive);
    itemName->Owner().SetActive(isActive);
}

void ObjectInteractPanel::SetItemName(const std::string& name) {
    itemName->SetText(name);
}

void ObjectInteractPanel::ActiveUseItemButton(bool isActive) {
    useButton->Owner().SetActive(isActive);
}

void ObjectInteractPanel::SetUseItemButton(const Tracked& owner, std::function<void()> onUse) {
    // Comes before the early return, so that a button hidden through ActiveUseItemButton shows
    // again for the same owner.
    ActiveUseItemButton(true);
    // An object offers the same use in every frame that it is looked at.
    if (useOwner == &owner) return;
    useOwner = owner;
    useButton->onClick.Clear();
    useButton->onClick.Add(&owner, std::move(onUse));
}

void ObjectInteractPanel::SetUsePrompt(std::string_view prompt) {
    if (usePrompt) usePrompt->SetText(prompt);
}

void ObjectInteractPanel::ClearUseItemButton() {
    // Forgetting the owner forces a fresh binding next time. Otherwise the same object would
    // return early from SetUseItemButton and show a button without a handler.
    useOwner = nullptr;
    useButton->onClick.Clear();
    ActiveUseItemButton(false);
}

void ObjectInteractPanel::ActivePermanentButtons() {
    // OnTakeObject is also raised when an object goes straight into its slot, with nothing in the
    // hands to throw.
    if (IsWeaponOut()) return;
    throwButton->Owner().SetActive(true);
    releaseButton->Owner().SetActive(true);
}

void ObjectInteractPanel::DeactivePermanentButtons() {
    throwButton->Owner().SetActive(false);
    releaseButton->Owner().SetActive(false);
}

}  // namespace ll
