/*
 * Puts one weapon at a time into the player's hands by switching weapon objects on and off.
 * SelectWeapon empties the hands of weapons and items, then activates the match, raises
 * OnWeaponSelected and turns on the attack button. Unlocking runs as a routine that waits for the
 * choice panel, and the free functions answer what is held through the shared Instance.
 */
#include "game/player/weapons/WeaponManager.h"

#include "game/player/inventory/InventoryPanel.h"
#include "game/player/weapons/GunWeapon.h"
#include "game/player/weapons/SelectWeaponPanel.h"
#include "game/shell/CharacterCanvas.h"

namespace ll {

namespace {

SelectWeaponPanel* OpenPanel() {
    SelectWeaponPanel* panel = CharacterCanvas::Instance ? CharacterCanvas::Instance->selectWeaponPanel.Get() : nullptr;
    return panel && panel->Owner().IsActive() ? panel : nullptr;
}

}  // namespace

Weapon* WeaponManager::GetWeapon(WeaponType weaponType) const {
    for (Weapon* weapon : playerWeapons) {
        if (weapon->weaponType == weaponType) return weapon;
    }
    return nullptr;
}

void WeaponManager::SelectWeapon(WeaponType weaponType) {
    HideAllWeapon();
    if (InventoryPanel::Instance) InventoryPanel::Instance->HideAllItems();
    Weapon* weapon = GetWeapon(weaponType);
    if (!weapon) return;

    weapon->Owner().SetActive(true);
    isWeaponInHands = true;
    OnWeaponSelected.Raise(weaponType);
    if (CharacterCanvas::Instance) CharacterCanvas::Instance->ActiveAttackButton(true);
}

void WeaponManager::HideAllWeapon() {
    isWeaponInHands = false;
    for (Weapon* weapon : playerWeapons) weapon->Owner().SetActive(false);
    if (CharacterCanvas::Instance) CharacterCanvas::Instance->ActiveAttackButton(false);
}

void WeaponManager::UnlockNewWeapon(WeaponType weaponType) {
    Run(UnlockWhenPanelOpens(weaponType));
}

// Each call waits on its own, so several unlocks can be pending, and each reaches the panel once
// it is open.
Routine WeaponManager::UnlockWhenPanelOpens(WeaponType weaponType) {
    co_await Until([] { return OpenPanel() != nullptr; });
    OpenPanel()->UnlockWeapon(weaponType);
}

bool IsWeaponOut() {
    return WeaponManager::Instance && WeaponManager::Instance->IsWeaponInHands();
}

const Weapon* WeaponInHands() {
    if (!WeaponManager::Instance) return nullptr;
    for (const Weapon* weapon : WeaponManager::Instance->playerWeapons) {
        if (weapon && weapon->Owner().IsActiveSelf()) return weapon;
    }
    return nullptr;
}

const GunWeapon* GunInHands() {
    // The cast gives null both for empty hands and for a weapon of another class, so one check
    // covers both.
    return dynamic_cast<const GunWeapon*>(WeaponInHands());
}

}  // namespace ll
