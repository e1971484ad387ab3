#pragma once

#include "platform/core/Template.h"

namespace ll {

class Button;
class Image;
class PickableObject;
struct ObjectData;

/// One slot of the inventory, on the object of its button, which it binds itself. It records only a kind: the carried
/// objects live in the hands.
class InventoryItem : public Component {
public:
    int slotID = 0;            ///< different for each slot
    Ref<Object> noEmptyStuff;  ///< shown while the slot is filled
    Ref<Image> itemImage;
    Ref<Image> highLightImage;  ///< the selection frame; its object is switched

    const ObjectData* GetObjectData() const { return objectData; }
    bool IsEmpty() const { return objectData == nullptr; }
    /// The kind's catalogue template; null for an empty slot.
    const PickableObject* ItemInHand() const;

    void SetItem(const ObjectData* newObjectData);
    void ClearSlot();
    /// A tap on a filled slot: takes its item out, or puts it away when it is out already.
    void SelectItem();
    /// A tap on an empty slot: empties the hands of items.
    void HideItems();
    void SellObject();
    void SetHighLight(bool isHighLight);

    void OnCreate() override;

private:
    void OnClick();
    bool IsInHands() const;

    const ObjectData* objectData = nullptr;
    Template<PickableObject> itemInHand;
};

}  // namespace ll
