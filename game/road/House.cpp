/*
 * Fills a house with loot by instantiating items as children of its spawn points, so a point
 * counts as taken while an item sits below it. OnCreate gathers the points and the fuel data and
 * has to run before any spawning, or there is nothing to fill. A canister or the story's item is
 * placed first and its point remembered, and SpawnRandomItems then works round it.
 */
#include "game/road/House.h"

#include "game/player/items/ItemsHolder.h"
#include "game/player/items/PickableObject.h"
#include "game/road/WaySpawnManager.h"
#include "game/road/car/CarManagement.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace ll {

namespace {

constexpr float kLowFuel = 2;  // litres

Template<PickableObject> DrawLoot() {
    return ItemsHolder::Instance ? ItemsHolder::Instance->GetRandomItemPrefab() : Template<PickableObject>();
}

}  // namespace

void HouseSpawnItemPoint::SpawnItem(const Template<PickableObject>& itemPrefab) {
    if (itemPrefab) itemPrefab.Instantiate(Owner().Position(), {}, &Owner());
}

bool HouseSpawnItemPoint::IsTaken() const {
    return Owner().GetInChildren<PickableObject>(Inactive::Include) != nullptr;
}

void House::OnCreate() {
    spawnItemPoints = Owner().GetAllInChildren<HouseSpawnItemPoint>();
    if (WaySpawnManager::Instance) fuelData = WaySpawnManager::Instance->GetFuelData();
}

// Fuel goes first, while points are still free, and fuelPoint then keeps random loot off it.
// Exactly 2 litres counts as low.
void House::SpawnItems() {
    const bool isLowOnFuel = CarManagement::Instance && CarManagement::Instance->GetRemainingFuel() <= kLowFuel;
    fuelPoint = isLowOnFuel ? SpawnAtRandomPoint(fuelData) : nullptr;
    SpawnRandomItems();
}

void House::SpawnFuel() {
    // A failed spawn leaves the earlier fuelPoint as it was.
    if (HouseSpawnItemPoint* point = SpawnAtRandomPoint(fuelData)) fuelPoint = point;
}

void House::SpawnUniqueItem(const ObjectData* data) {
    uniqueItemPointPoint = SpawnAtRandomPoint(data);
    fuelPoint = nullptr;
    SpawnRandomItems();
    // Only when a point took it: a house without points, or a game without a catalogue, holds nothing.
    if (uniqueItemPointPoint) Log::Info("Item {} is spawned", data->displayedName);
}

// Two houses in three give each point an even chance of loot; the rest get one item in all. With
// six free points that is three items on average, or one.
void House::SpawnRandomItems() {
    if (spawnItemPoints.empty()) return;
    if (!IsSpawnItems()) {
        const Template<PickableObject> loot = DrawLoot();
        if (HouseSpawnItemPoint* point = DrawFreePoint()) point->SpawnItem(loot);
        return;
    }
    for (HouseSpawnItemPoint* point : spawnItemPoints) {
        if (!IsSpawnItemsInPoint() || point == uniqueItemPointPoint) continue;
        // Drawn before the point is checked, so a taken point still uses up a draw.
        const Template<PickableObject> loot = DrawLoot();
        if (point != fuelPoint && !point->IsTaken()) point->SpawnItem(loot);
    }
}

bool House::IsSpawnItems() const {
    return Random().Range(0, 3) != 0;
}

bool House::IsSpawnItemsInPoint() const {
    return Random().Range(0, 2) == 1;
}

HouseSpawnItemPoint* House::SpawnAtRandomPoint(const ObjectData* kind) {
    if (spawnItemPoints.empty() || !kind || !ItemsHolder::Instance) return nullptr;
    // On top of loot only when every point holds some: the canister must be there for a van that is running dry.
    HouseSpawnItemPoint* point = DrawFreePoint();
    if (!point) point = Random().Pick(spawnItemPoints);
    point->SpawnItem(ItemsHolder::Instance->GetItemPrefab(kind));
    return point;
}

HouseSpawnItemPoint* House::DrawFreePoint() const {
    std::vector<HouseSpawnItemPoint*> free;
    for (HouseSpawnItemPoint* point : spawnItemPoints) {
        if (point && !point->IsTaken()) free.push_back(point);
    }
    return free.empty() ? nullptr : Random().Pick(free);
}

}  // namespace ll
