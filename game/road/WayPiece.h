#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace ll {

class EnemyPatrolWay;
class House;
class NoWayCollider;
class SpawnPieceTrigger;
struct ObjectData;

/// The root of a stretch of road. It finds its houses, patrol ways, back-way blocker and spawn trigger below itself.
class WayPiece : public Component {
public:
    bool AllowSpawnEnemies = true;
    Ref<Object> spawnNewPiecePoint;  ///< where the next piece's origin goes
    Ref<Object> resetCarPoint;       ///< where a reset puts the car while this piece is current

    /// Switches on and fills a random house, once or twice.
    void ActiveRandomHouses();
    /// The same, after the first house has been opened with the item in it.
    void ActiveHousesWithUniqueItem(const ObjectData* uniqueItemData);

    /// One round an open house if there is any, so that what the player comes for is guarded.
    EnemyPatrolWay* GetRandomPatrolWay() const;
    void SpawnEnemy();

    /// From now on the spawn trigger is a wall while the player walks and a trigger while they drive.
    void ActiveColliderInSpawnTrigger();
    void DeactiveColliderInSpawnTrigger();
    void ActiveNoWayCollider(bool isActive);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void FillRandomHouses(int count);
    bool IsRoundAnOpenHouse(const EnemyPatrolWay& way) const;

    std::vector<Ref<House>> houses;
    std::vector<Ref<EnemyPatrolWay>> enemyPatrolWays;
    Ref<NoWayCollider> backWayCollider;
    Ref<SpawnPieceTrigger> spawnPieceTrigger;
};

}  // namespace ll
