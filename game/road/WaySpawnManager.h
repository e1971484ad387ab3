#pragma once

#include <vector>

#include "game/road/DrawFrom.h"
#include "platform/core/Event.h"
#include "platform/core/Template.h"

namespace ll {

class WayPiece;
struct ObjectData;

/// Builds the endless road piece by piece ahead of the car and tears it down behind. Pieces are never turned.
class WaySpawnManager : public Component {
public:
    static inline Ref<WaySpawnManager> Instance;

    std::vector<Template<WayPiece>> oftenWayPieces;  ///< drawn 8 times in 10
    std::vector<Template<WayPiece>> rareWayPieces;   ///< drawn 2 times in 10
    std::vector<Template<WayPiece>> wayPieces;       ///< candidates for the first placed piece
    Ref<Object> firstPieceSpawnPoint;
    Ref<WayPiece> startWayPiece;  ///< the piece that the scene already holds
    Template<WayPiece> traderWayPiece;
    const ObjectData* fuelData = nullptr;  ///< the kind that houses offer to a car running dry
    int distanceBeforeTrader = 1000;       ///< m between traders
    int spawnEnemyChancePercent = 0;       ///< an enemy comes when a draw of 0..99 is at most this

    Event<> OnNewWayPieceSpawn;
    /// Follows OnNewWayPieceSpawn when the piece was a queued one.
    Event<> OnUniquePieceSpawn;

    /// The car has entered the trigger of `wayPiece`: places a queued piece, else a due trader, else a random one.
    void SpawnNextPiece(WayPiece& wayPiece);
    void SpawnUniquePiece(Template<WayPiece> uniquePiece, WayPiece& curWayPiece);

    /// Queues the piece for the next placement.
    void SpawnUniqueWayPieceEvent(Template<WayPiece> wayPiece);
    void StopUniqueWayPieceEvent();
    /// From now on the first house of every piece that gets houses holds this item.
    void SpawnUniqueItemEvent(const ObjectData* objectData);
    void StopSpawnUniqueItemEvent();

    /// Counts the trader as placed when it says yes.
    bool IsSpawnTrader();
    bool IsSpawnEnemy() const;
    bool IsHaveHouses() const;

    /// Destroys the oldest piece that is not the previous, the current or the newest one.
    void RemovePreviousPieces();
    /// Leaves only the newest piece's trigger bound to the player's getting in and out.
    void ActiveNoPlayerColliderInLastPiese();

    const ObjectData* GetFuelData() const { return fuelData; }
    /// The piece whose trigger the car entered last.
    WayPiece* GetCurrentWayPiece() const { return currentWayPiece; }
    WayPiece* GetLastWayPiece() const { return lastWayPiece; }
    Object* GetCurrentCarResetPoint() const;
    /// The live pieces, oldest first.
    const std::vector<Ref<WayPiece>>& ActualPieces() const { return actualPieces; }

    void OnCreate() override;

private:
    void SpawnFirstPiece();
    void SpawnTraderPiece();
    void SpawnRandomPiece();
    void MoveOnTo(WayPiece& entered);
    /// Null when the template or the point is missing.
    WayPiece* Place(const Template<WayPiece>& piece, const Object* point);
    void FinishPlacement();

    std::vector<Ref<WayPiece>> actualPieces;
    Ref<WayPiece> currentWayPiece;
    Ref<WayPiece> lastWayPiece;
    Ref<WayPiece> previousWayPiece;
    std::vector<Template<WayPiece>> currentRarityPieces;  ///< the list of the last random draw
    /// So that no stretch of road comes back before the others of its kind have been driven.
    Deck oftenDeck;
    Deck rareDeck;
    int currentDistance = 0;       ///< the distance per trader at the last test, m
    int incrementTraderSpawn = 1;  ///< the number of the next trader
    bool isSpawnUniqueItemEvent = false;
    bool isSpawnUniqueWayPiece = false;
    Template<WayPiece> uniqueWayPiece;
    const ObjectData* uniqueItemData = nullptr;
};

}  // namespace ll
