#pragma once

#include <vector>

#include "game/player/items/ObjectData.h"
#include "platform/core/Template.h"
#include "platform/ui/Image.h"

namespace ll {
class PickableObject;
}

namespace ll::items {

// The kinds that the road and the story ask for.
const ObjectData* Fuel();
const ObjectData* Transistor();
const ObjectData* Accumulator();
const ObjectData* Supplies();

// An item's origin is the middle of its underside.
Template<PickableObject> Canister();
/// Used up where it lies, so houses hold it as furniture rather than as loot.
Template<> FirstAidKit();

struct Look;
const Look& FirstAidLook();

enum class Grip { Palm, AtArmsLength, BothHands };

/// Everything there is to know of a kind that can be carried.
struct CarriedKind {
    ObjectData data;
    /// Adds the kind's own component.
    PickableObject& (*addItem)(Object& root) = nullptr;
    float mass = 1;  ///< kg
    Grip grip = Grip::Palm;
    int price = 0;       ///< for what a trader buys
    int lootWeight = 0;  ///< its number of tickets in the draw for random loot
    std::shared_ptr<const Look> look;
    Sprite icon;
};

const std::vector<CarriedKind>& CarriedKinds();
const CarriedKind& KindOf(const ObjectData* data);
Template<PickableObject> TemplateOf(const CarriedKind& kind);

/// The catalogues of templates and of pictures.
void AddCatalogues(Object& root);

}  // namespace ll::items
