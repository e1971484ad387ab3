/*
 * Pours the held canister into the car. FillCar starts a tilt of one second, and only the tween's
 * completion adds the fuel and consumes the canister. The base class's use runs only if a pour has
 * begun.
 */
#include "game/road/car/FuelTankOnCar.h"

#include "game/player/ObjectInteractPanel.h"
#include "game/player/PlayerObjectHolder.h"
#include "game/player/inventory/InventoryItem.h"
#include "game/player/inventory/InventoryPanel.h"
#include "game/player/items/PickableObject.h"
#include "game/road/car/CarManagement.h"
#include "game/shell/SoundManager.h"
#include "platform/core/Tween.h"
#include "platform/physics/Collider.h"

namespace ll {

namespace {

constexpr float kPourSeconds = 1;
constexpr float kPourRoll = -80;  // degrees

}  // namespace

void FuelFiller::OnStart() {
    fuelCollider = Owner().Get<Collider>();
}

void FuelFiller::ActiveCollider(bool isActive) {
    if (fuelCollider) fuelCollider->SetEnabled(isActive);
}

bool FuelFiller::FillCar() {
    const Ref<PickableObject> canister = HeldObject();
    if (!canister) return false;

    if (SoundManager::Instance) SoundManager::Instance->PlayFillFuelSound();
    // Off until `finish` turns it on again, so that a second pour can't start from here during the
    // tilt.
    ActiveCollider(false);
    if (ObjectInteractPanel* panel = ObjectInteractPanel::OnHud()) panel->ClearUseItemButton();

    const Ref<InventoryPanel> inventory = InventoryPanel::Instance;
    // Noted now, because the player may select another slot before the pour ends.
    const Ref<InventoryItem> slot = inventory ? inventory->SelectedSlot() : nullptr;
    // Captures references rather than `this`, and tests the filler again, since it may be gone a
    // second later.
    const auto finish = [filler = Ref<FuelFiller>(this), canister, inventory, slot] {
        if (CarManagement::Instance) CarManagement::Instance->FillCar(kCanisterLitres);
        if (inventory) inventory->ConsumeItem(*canister, slot);
        if (filler) filler->ActiveCollider(true);
    };
    Tween::LocalRotate(canister->Owner(), Euler(0, 0, kPourRoll), kPourSeconds, {.onComplete = finish});
    return true;
}

void FuelTankOnCar::UseObject() {
    if (FillCar()) ObjectForUse::UseObject();
}

}  // namespace ll
