/*
 * Fills a stretch of road with open houses and an enemy, and links its spawn trigger to the player
 * getting in and out of the car. Houses come first: opening them fills the list that SpawnEnemy
 * later consults to choose a patrol way near an open one. The trigger link is made on request and
 * undone when the piece is destroyed. The wall behind the car is found in OnStart, so switching it
 * before that has no effect.
 */
#include "game/road/WayPiece.h"

#include <algorithm>

#include "game/road/DrawFrom.h"
#include "game/road/House.h"
#include "game/road/SpawnPieceTrigger.h"
#include "game/road/car/ControllerChanger.h"
#include "game/road/enemies/EnemyController.h"
#include "game/road/enemies/EnemyHolder.h"
#include "game/road/enemies/EnemyPatrolWay.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"

namespace ll {

namespace {

int DrawHouseCount() {
    constexpr int kMostHouses = 2;
    return Random().Range(1, kMostHouses + 1);
}

}  // namespace

void WayPiece::OnCreate() {
    enemyPatrolWays = Owner().GetAllInChildren<EnemyPatrolWay>(Inactive::Include);
}

void WayPiece::OnStart() {
    backWayCollider = Owner().GetInChildren<NoWayCollider>(Inactive::Include);
}

void WayPiece::OnDestroy() {
    // ControllerChanger may outlive this piece, so the handlers must go with it; a piece that was
    // never linked has none and returns early.
    DeactiveColliderInSpawnTrigger();
}

void WayPiece::ActiveRandomHouses() {
    houses = Owner().GetAllInChildren<House>(Inactive::Include);
    const int count = DrawHouseCount();
    Log::Info("Houses to activate: {}", count);
    FillRandomHouses(count);
}

void WayPiece::ActiveHousesWithUniqueItem(const ObjectData* uniqueItemData) {
    houses = Owner().GetAllInChildren<House>(Inactive::Include);
    if (!houses.empty()) {
        houses.front()->Owner().SetActive(true);
        houses.front()->SpawnUniqueItem(uniqueItemData);
    }
    // Drawn with or without houses, so that a piece without any leaves the rest of the road as it would be.
    FillRandomHouses(DrawHouseCount());
}

// Draws with replacement: a count of 2 can pick the same house twice, which fills it twice but
// opens only one.
void WayPiece::FillRandomHouses(int count) {
    for (int i = 0; i < count; ++i) {
        House* house = DrawFrom(houses);
        if (!house) continue;
        // Opened before filling, since SpawnItems works from the points that House::OnCreate
        // gathers.
        house->Owner().SetActive(true);
        house->SpawnItems();
    }
}

EnemyPatrolWay* WayPiece::GetRandomPatrolWay() const {
    // Round a house that was opened, where the player is bound to stop, whenever the piece has one.
    std::vector<Ref<EnemyPatrolWay>> guarding;
    for (const Ref<EnemyPatrolWay>& way : enemyPatrolWays) {
        if (way && IsRoundAnOpenHouse(*way)) guarding.push_back(way);
    }
    return DrawFrom(guarding.empty() ? enemyPatrolWays : guarding);
}

bool WayPiece::IsRoundAnOpenHouse(const EnemyPatrolWay& way) const {
    constexpr float kGuardReach = 12;  // m from the middle of the loop to the house
    if (way.patrolPoints.empty()) return false;
    const Point first = way.patrolPoints.front()->Position();
    Vec3 round;
    // Adds up offsets from the first point, whose mean then leads from it to the middle. A square
    // loop with corners 10 m apart sums to 20 and 20, and a quarter of that, 5 and 5, is its
    // centre.
    for (const Ref<Object>& point : way.patrolPoints) round += point->Position() - first;
    const Point middle = first + round / static_cast<float>(way.patrolPoints.size());
    return std::ranges::any_of(houses, [&](const Ref<House>& house) {
        return house && house->Owner().IsActive() && Length(Flat(house->Owner().Position() - middle)) < kGuardReach;
    });
}

void WayPiece::SpawnEnemy() {
    if (!AllowSpawnEnemies || enemyPatrolWays.empty() || !EnemyHolder::Instance) return;
    EnemyPatrolWay* way = GetRandomPatrolWay();
    const Template<EnemyController> kind = EnemyHolder::Instance->GetRandomEnemy();
    // Null when there is no way, no enemy kind or no spawn point, and then nothing is spawned.
    const Object* point = way && kind ? way->GetRandomSpawnPoint() : nullptr;
    if (!point) return;

    // A child of the piece, so that it goes when the piece is destroyed.
    EnemyController& enemy = kind.Instantiate(point->Position(), {}, &Owner());
    if (enemy.isPatroling) enemy.SetPatrolWay(way);
    Log::Info("Enemy {} is spawned in way piece ", enemy.enemyID);
}

void WayPiece::ActiveColliderInSpawnTrigger() {
    spawnPieceTrigger = Owner().GetInChildren<SpawnPieceTrigger>(Inactive::Include);
    ControllerChanger* changer = ControllerChanger::Instance;
    if (!spawnPieceTrigger || !changer) return;
    changer->OnPlayerEnterCar.Add(spawnPieceTrigger.Get(), &SpawnPieceTrigger::SetColliderToTrigger);
    changer->OnPlayerExitCar.Add(spawnPieceTrigger.Get(), &SpawnPieceTrigger::SetTriggerToCollider);
}

void WayPiece::DeactiveColliderInSpawnTrigger() {
    ControllerChanger* changer = ControllerChanger::Instance;
    if (!spawnPieceTrigger || !changer) return;
    changer->OnPlayerEnterCar.Remove(spawnPieceTrigger, &SpawnPieceTrigger::SetColliderToTrigger);
    changer->OnPlayerExitCar.Remove(spawnPieceTrigger, &SpawnPieceTrigger::SetTriggerToCollider);
}

void WayPiece::ActiveNoWayCollider(bool isActive) {
    if (backWayCollider) backWayCollider->Owner().SetActive(isActive);
}

}  // namespace ll
