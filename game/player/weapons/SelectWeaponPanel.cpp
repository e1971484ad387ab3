/*
 * Shows which weapons can be chosen and passes a click on to WeaponManager. SelectWeaponPanel
 * finds the entry of a weapon type and locks or unlocks it; each WeaponItem keeps its own flag.
 * The entry for WeaponType::None can't be locked.
 */
#include "game/player/weapons/SelectWeaponPanel.h"

#include "game/player/weapons/WeaponManager.h"
#include "game/shell/CharacterCanvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ll {

void WeaponItem::UnlockWeapon() {
    Show(true, weaponSprite);
}

void WeaponItem::LockWeapon() {
    // A request to lock the None entry unlocks it instead, so that choice stays open.
    if (weaponType == WeaponType::None) return UnlockWeapon();
    Show(false, WeaponManager::Instance ? WeaponManager::Instance->LockWeaponSprite() : nullptr);
}

// The flag, picture, button and name change together here, so a locked entry can't be clicked and
// hides its name.
void WeaponItem::Show(bool unlocked, Sprite picture) {
    isWeaponUnlocked = unlocked;
    weaponImage->sprite = std::move(picture);
    button->interactable = unlocked;
    weaponNameText->Owner().SetActive(unlocked);
}

void WeaponItem::SetButtonItem() {
    button->onClick.Add(this, &WeaponItem::SetOnClick);
}

void WeaponItem::SetOnClick() {
    if (!WeaponManager::Instance) return;
    WeaponManager::Instance->SelectWeapon(weaponType);
    // The panel closes after the choice is made.
    if (CharacterCanvas::Instance) CharacterCanvas::Instance->ActiveSelectWeaponPanel(false);
}

void SelectWeaponPanel::OnCreate() {
    // Includes inactive entries, so those hidden at creation are found as well.
    weaponItems = Owner().GetAllInChildren<WeaponItem>(Inactive::Include);
}

void SelectWeaponPanel::CheckUnlockWeapon() {
    for (WeaponItem* item : weaponItems) {
        // Draws each entry again from its stored flag; only a None entry can change state.
        if (item->isWeaponUnlocked) {
            item->UnlockWeapon();
        } else {
            item->LockWeapon();
        }
    }
}

void SelectWeaponPanel::LockAllWeapon() {
    for (WeaponItem* item : weaponItems) {
        if (item->weaponType != WeaponType::None) item->LockWeapon();
    }
}

void SelectWeaponPanel::UnlockWeapon(WeaponType weaponType) {
    if (WeaponItem* item = Find(weaponType)) item->UnlockWeapon();
}

void SelectWeaponPanel::LockWeapon(WeaponType weaponType) {
    // Without this check the call would unlock the None entry.
    if (weaponType == WeaponType::None) return;
    if (WeaponItem* item = Find(weaponType)) item->LockWeapon();
}

// Gives the first entry of the type, or null, in which case the callers do nothing.
WeaponItem* SelectWeaponPanel::Find(WeaponType weaponType) const {
    for (WeaponItem* item : weaponItems) {
        if (item->weaponType == weaponType) return item;
    }
    return nullptr;
}

}  // namespace ll
