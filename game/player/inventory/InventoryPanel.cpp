/*
 * Keeps the row of inventory slots in step with what the player carries, and sells its contents
 * for the trade panel. The player's object holder announces taken and removed objects, and AddItem
 * and RemoveItem answer by filling or clearing a slot. Slots know only a kind, so selectedSlot
 * tells which of several equal slots is meant. TradePanel asks InventoryPanel each frame whether
 * anything can be sold, and turns the result of a sale into its receipt.
 */
#include "game/player/inventory/InventoryPanel.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/player/ObjectInteractPanel.h"
#include "game/player/PlayerObjectHolder.h"
#include "game/player/inventory/InventoryItem.h"
#include "game/player/items/Items.h"
#include "game/player/weapons/WeaponManager.h"
#include "game/shell/SoundManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ll {

void InventoryPanel::OnStart() {
    inventoryItems = Owner().GetAllInChildren<InventoryItem>();
    ClearAllSlots();
    if (!PlayerObjectHolder::Instance) return;
    PlayerObjectHolder::Instance->InventoryTakenObject.Add(this, &InventoryPanel::AddItem);
    PlayerObjectHolder::Instance->InventoryRemoveObject.Add(this, &InventoryPanel::RemoveItem);
}

// Kinds are compared by address. An empty slot has a null kind, so asking for null finds the first
// empty slot.
InventoryItem* InventoryPanel::FirstSlotOf(const ObjectData* kind) const {
    for (InventoryItem* slot : inventoryItems) {
        if (slot->GetObjectData() == kind) return slot;
    }
    return nullptr;
}

void InventoryPanel::AddItem(const ObjectData* objectData) {
    InventoryItem* slot = FirstSlotOf(nullptr);
    // With every slot full the object gets no slot, and the selection stays as it was.
    if (!slot) return;
    slot->SetItem(objectData);
    HighLightCurrentItem(slot->slotID);
    // A weapon and an item are not shown together: while a weapon is out, the new item keeps its
    // slot but is put away.
    if (IsWeaponOut()) HideAllItems();
}

void InventoryPanel::RemoveItem(const ObjectData* objectData) {
    // Only the selected slot is ever cleared here, even if another holds the same kind. It may be
    // empty already, because ConsumeItem clears a slot without resetting selectedSlot.
    if (!selectedSlot || selectedSlot->IsEmpty() || selectedSlot->GetObjectData() != objectData) return;
    selectedSlot->ClearSlot();
    selectedSlot = nullptr;
    if (ObjectInteractPanel* panel = ObjectInteractPanel::OnHud()) panel->DeactivePermanentButtons();
}

void InventoryPanel::ConsumeItem(PickableObject& item, InventoryItem* slot) {
    // The caller's slot may have been emptied or refilled since it was chosen, so any slot of the
    // right kind replaces it.
    if (!slot || slot->GetObjectData() != item.objectData) slot = FirstSlotOf(item.objectData);
    // An object that no view carries has no slot to give up, even when a slot of its kind exists
    // for another object.
    if (!item.View() || !slot) return item.Consume();

    if (HeldObject() == &item) {
        // Select first: RemoveItem clears nothing but the selected slot, so the right one has to
        // be selected before the holder destroys the object.
        HighLightCurrentItem(slot->slotID);
        return PlayerObjectHolder::Instance->DestroyObject();
    }
    // Slots of one kind show the same object, so this one may be holding out another of the kind.
    if (slot == selectedSlot && HeldObject()) slot->HideItems();
    slot->ClearSlot();
    item.Consume();
}

// An ID that no slot has takes every frame off but leaves selectedSlot unchanged.
void InventoryPanel::HighLightCurrentItem(int slotID) {
    for (InventoryItem* slot : inventoryItems) {
        slot->SetHighLight(slot->slotID == slotID);
        if (slot->slotID == slotID) selectedSlot = slot;
    }
}

// Only the frames go; selectedSlot is kept.
void InventoryPanel::HideAllHighLights() {
    for (InventoryItem* slot : inventoryItems) slot->SetHighLight(false);
}

void InventoryPanel::ClearAllSlots() {
    for (InventoryItem* slot : inventoryItems) slot->ClearSlot();
}

void InventoryPanel::HideAllItems() {
    for (InventoryItem* slot : inventoryItems) {
        if (!slot->IsEmpty()) slot->HideItems();
    }
}

InventoryPanel::Sale InventoryPanel::SaleAllSalebleItems() {
    Sale sale;
    for (InventoryItem* slot : inventoryItems) {
        // An empty slot gives null, and the cast of null is null, so empty slots and unsaleable
        // kinds are both skipped here.
        const auto* goods = dynamic_cast<const ISaleble*>(slot->ItemInHand());
        if (!goods) continue;
        ++sale.things;
        sale.money += goods->GetPrice();
        // Each item pays the player on its own; the returned sum is only for display. Two things
        // priced 30 and 50 give things = 2 and money = 80.
        goods->SaleItem();
        slot->SellObject();
        if (SoundManager::Instance) SoundManager::Instance->PlayMoneySound();
    }
    return sale;
}

bool InventoryPanel::HasSomethingToSell() const {
    return std::ranges::any_of(inventoryItems, [](const InventoryItem* slot) {
        return dynamic_cast<const ISaleble*>(slot->ItemInHand()) != nullptr;
    });
}

void TradePanel::Sell() {
    if (!InventoryPanel::Instance) return;
    const InventoryPanel::Sale sale = InventoryPanel::Instance->SaleAllSalebleItems();
    // A press that sells nothing leaves the earlier receipt standing.
    if (sale.things == 0) return;
    sold = fmt::format("Sold {} {} for {}$.", sale.things, sale.things == 1 ? "valuable" : "valuables", sale.money);
}

void TradePanel::OnEnable() {
    sold.clear();
}

void TradePanel::OnFrame() {
    const bool hasGoods = InventoryPanel::Instance && InventoryPanel::Instance->HasSomethingToSell();
    if (saleAllButton) saleAllButton->interactable = hasGoods;
    // After a sale its receipt stays, even with nothing left to sell. Before one, the text is
    // blank while there are goods and kNothingToSell otherwise.
    if (receipt) receipt->SetText(!sold.empty() || hasGoods ? sold : std::string(kNothingToSell));
}

}  // namespace ll
