#pragma once

#include <vector>

#include "game/player/items/ObjectData.h"
#include "platform/core/Template.h"

namespace ll {
class PickableObject;
}

namespace ll::items {

// The kinds
const ObjectData* Fuel();
const ObjectData* Transistor();
const ObjectData* Accumulator();
const ObjectData* Supplies();

// An item's origin is the middle of its underside.
Template<PickableObject> Canister();
Template<PickableObject> Watch();
Template<PickableObject> Bracelet();
Template<PickableObject> NecklaceItem();
Template<PickableObject> JewelryBox();
Template<PickableObject> ToolBox();
/// Used up where it lies, so houses hold it as furniture rather than as loot.
Template<> FirstAidKit();

}  // namespace ll::items
