#pragma once

#include <vector>

#include "platform/core/Template.h"

namespace ll {

class PickableObject;
struct ObjectData;

/// Where a house puts loot: the item's origin, which is the middle of its underside, goes here.
class HouseSpawnItemPoint : public Component {
public:
    void SpawnItem(const Template<PickableObject>& itemPrefab);
    /// An item lies here that nobody has taken yet. Loot is never put on it: the one would hide the other.
    bool IsTaken() const;
};

/// A roadside house. It is inactive in its piece until the road switches it on and has it filled.
class House : public Component {
public:
    /// Random loot, and a canister when the car is running dry.
    void SpawnItems();
    /// A canister, whatever the tank holds.
    void SpawnFuel();
    /// The story's item and random loot, but never a canister.
    void SpawnUniqueItem(const ObjectData* data);
    void SpawnRandomItems();

    /// Whether every point gets its chance, rather than one item for the whole house.
    bool IsSpawnItems() const;
    bool IsSpawnItemsInPoint() const;

    void OnCreate() override;

private:
    /// Returns the point that was drawn.
    HouseSpawnItemPoint* SpawnAtRandomPoint(const ObjectData* kind);
    /// Null when every point holds an item.
    HouseSpawnItemPoint* DrawFreePoint() const;

    std::vector<Ref<HouseSpawnItemPoint>> spawnItemPoints;
    const ObjectData* fuelData = nullptr;
    Ref<HouseSpawnItemPoint> fuelPoint;
    Ref<HouseSpawnItemPoint> uniqueItemPointPoint;
};

}  // namespace ll
