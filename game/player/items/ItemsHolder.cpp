/*
 * Hands out item templates, by kind or by a random draw. The first holder becomes Instance; one
 * created while it exists destroys its own object.
 */
#include "game/player/items/ItemsHolder.h"

#include "game/player/items/PickableObject.h"
#include "game/road/DrawFrom.h"
#include "platform/core/Log.h"

namespace ll {

void ItemsHolder::OnCreate() {
    if (Instance) {
        Owner().Destroy();
    } else {
        Instance = this;
    }
}

Template<PickableObject> ItemsHolder::GetItemPrefab(const ObjectData* objectData) const {
    for (const Template<PickableObject>& item : allItemsPrefabs) {
        if (item && item.Prototype().objectData == objectData) return item;
    }
    // The message reads the kind's name, so a null objectData must not get this far.
    Log::Error("Item prefab not found for object data: {}", objectData->uniqueName);
    return {};
}

Template<PickableObject> ItemsHolder::GetRandomItemPrefab() const {
    return DrawFrom(randomSpawnObjects);
}

}  // namespace ll
