#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace ll {

class Button;
class InventoryItem;
class Text;
class PickableObject;
struct ObjectData;

/// The row of slots below it. Every carried object has one slot of its kind.
class InventoryPanel : public Component {
public:
    static inline Ref<InventoryPanel> Instance;

    const std::vector<Ref<InventoryItem>>& Slots() const { return inventoryItems; }
    InventoryItem* SelectedSlot() const { return selectedSlot; }
    bool IsHaveEmptySlot() const { return FirstSlotOf(nullptr) != nullptr; }

    /// Fills and selects the first empty slot.
    void AddItem(const ObjectData* objectData);
    /// Clears the selected slot if it holds this kind.
    void RemoveItem(const ObjectData* objectData);
    /// Uses up an object whether it is held, put away or lying somewhere. While it is carried one slot goes with it:
    /// `slot`, if that still holds its kind.
    void ConsumeItem(PickableObject& item, InventoryItem* slot);

    void HighLightCurrentItem(int slotID);
    void HideAllHighLights();
    void ClearAllSlots();
    void HideAllItems();
    struct Sale {
        int things = 0;
        int money = 0;
    };
    /// The trade panel's sale button.
    Sale SaleAllSalebleItems();
    bool HasSomethingToSell() const;

    void OnCreate() override { Instance = this; }
    void OnStart() override;

private:
    InventoryItem* FirstSlotOf(const ObjectData* kind) const;

    std::vector<Ref<InventoryItem>> inventoryItems;
    Ref<InventoryItem> selectedSlot;
};

/// The trader's panel. The scene binds both buttons.
class TradePanel : public Component {
public:
    Ref<Button> saleAllButton;
    Ref<Button> closePanelButton;
    static constexpr std::string_view kNothingToSell = "You carry nothing that shines.";
    /// What the last press sold on this visit, or that there is nothing to sell.
    Ref<Text> receipt;

    void Sell();

    void OnEnable() override;
    void OnFrame() override;

private:
    std::string sold;
};

}  // namespace ll
