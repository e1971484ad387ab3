#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

namespace ll {

struct ObjectData;

/// The picture of one kind of item.
class ItemSpriteObject : public Component {
public:
    const ObjectData* objectData = nullptr;
    Sprite objectSprite;
};

/// The catalogue of pictures: the ItemSpriteObjects below it.
class ItemsSpriteHolder : public Component {
public:
    static inline Ref<ItemsSpriteHolder> Instance;

    /// Null for a kind without a picture.
    Sprite GetItemSprite(const ObjectData& objectData) const;

    void OnCreate() override { Instance = this; }
    void OnStart() override;

private:
    std::vector<Ref<ItemSpriteObject>> itemsSpriteObjects;
};

}  // namespace ll
