/*
 * Runs one inventory slot: its picture, its selection frame and what a click does. A slot stores
 * the kind of item and its prefab, not the carried object itself; ViewOf leads from the prefab to
 * the view in the hands, which knows the living objects. SetItem and ClearSlot fill and empty the
 * slot, while SelectItem and HideItems change what PlayerObjectHolder shows and keep the frames in
 * step.
 */
#include "game/player/inventory/InventoryItem.h"

#include "game/player/ObjectInteractPanel.h"
#include "game/player/ObjectView.h"
#include "game/player/PlayerObjectHolder.h"
#include "game/player/inventory/InventoryPanel.h"
#include "game/player/inventory/ItemsSpriteHolder.h"
#include "game/player/items/ItemsHolder.h"
#include "game/player/items/PickableObject.h"
#include "game/player/weapons/WeaponManager.h"
#include "game/shell/SoundManager.h"
#include "platform/ui/Button.h"

namespace ll {

namespace {

ObjectView* ViewOf(const PickableObject* item) {
    return item && PlayerObjectHolder::Instance ? PlayerObjectHolder::Instance->GetObjectView(*item) : nullptr;
}

}  // namespace

void InventoryItem::OnCreate() {
    Owner().Require<Button>().onClick.Add(this, &InventoryItem::OnClick);
}

void InventoryItem::OnClick() {
    if (IsEmpty()) {
        HideItems();
    } else {
        SelectItem();
    }
}

const PickableObject* InventoryItem::ItemInHand() const {
    return itemInHand ? &itemInHand.Prototype() : nullptr;
}

void InventoryItem::SetItem(const ObjectData* newObjectData) {
    // Must not be null: the sprite lookup below dereferences it. ClearSlot is the way to empty a
    // slot.
    objectData = newObjectData;
    noEmptyStuff->SetActive(true);
    if (ItemsSpriteHolder::Instance) itemImage->sprite = ItemsSpriteHolder::Instance->GetItemSprite(*objectData);
    if (ItemsHolder::Instance) itemInHand = ItemsHolder::Instance->GetItemPrefab(objectData);
}

void InventoryItem::ClearSlot() {
    objectData = nullptr;
    itemImage->sprite = nullptr;
    noEmptyStuff->SetActive(false);
    itemInHand = {};
    // An empty slot wears no selection frame: nothing of it can be in the hands.
    SetHighLight(false);
}

void InventoryItem::SelectItem() {
    // First, since the throw and drop buttons do not come up while a weapon is out.
    if (WeaponManager::Instance) WeaponManager::Instance->HideAllWeapon();
    // A second click on the slot whose item is held puts the item away.
    if (IsInHands()) return HideItems();

    ObjectView* view = ViewOf(ItemInHand());
    if (PickableObject* object = view ? view->CurrentObject() : nullptr) {
        // The holder needs no check here, since ViewOf yields a view only when one exists.
        PlayerObjectHolder::Instance->SelectObject(*object);
        InventoryPanel::Instance->HighLightCurrentItem(slotID);
    }
    if (SoundManager::Instance) SoundManager::Instance->PlayButtonClickSound();
}

bool InventoryItem::IsInHands() const {
    const PickableObject* held = HeldObject();
    // The kind alone does not settle it, as two slots may hold the same kind. With the first
    // selected, a click on the second must select that one, not empty the hands.
    return held && held->objectData == objectData && InventoryPanel::Instance->SelectedSlot() == this;
}

void InventoryItem::HideItems() {
    if (PlayerObjectHolder::Instance) PlayerObjectHolder::Instance->HideAllObjects();
    InventoryPanel::Instance->HideAllHighLights();
    if (ObjectInteractPanel* panel = ObjectInteractPanel::OnHud()) panel->DeactivePermanentButtons();
    if (SoundManager::Instance) SoundManager::Instance->PlayButtonClickSound();
}

void InventoryItem::SellObject() {
    // Reaches all carried objects of the kind, not just the shown one. It has to precede
    // ClearSlot, which drops the prefab that ViewOf needs.
    if (ObjectView* view = ViewOf(ItemInHand())) view->DestroySalebleObjects();
    ClearSlot();
}

void InventoryItem::SetHighLight(bool isHighLight) {
    highLightImage->Owner().SetActive(isHighLight);
}

}  // namespace ll
