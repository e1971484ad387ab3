/*
 * Finds the picture of an item kind by comparing unique names along the entries gathered in
 * OnStart; the first match wins, and before OnStart nothing is found.
 */
#include "game/player/inventory/ItemsSpriteHolder.h"

#include "game/player/items/ObjectData.h"
#include "platform/core/Object.h"

namespace ll {

void ItemsSpriteHolder::OnStart() {
    itemsSpriteObjects = Owner().GetAllInChildren<ItemSpriteObject>();
}

Sprite ItemsSpriteHolder::GetItemSprite(const ObjectData& objectData) const {
    for (const ItemSpriteObject* entry : itemsSpriteObjects) {
        if (entry->objectData->uniqueName == objectData.uniqueName) return entry->objectSprite;
    }
    return nullptr;
}

}  // namespace ll
