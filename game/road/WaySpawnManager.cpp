/*
 * Builds the road ahead of the car one piece at a time and drops what lies well behind it.
 * SpawnNextPiece makes the entered piece the current one, places a trader or random piece at its
 * spawnNewPiecePoint, then lets FinishPlacement remove an old piece, link the new trigger and
 * raise OnNewWayPieceSpawn. MoveOnTo has to come before placement, because those pieces are
 * attached to currentWayPiece. A pending unique piece outranks both, goes on the end of the road
 * and is used once.
 */
#include "game/road/WaySpawnManager.h"

#include "game/road/DrawFrom.h"
#include "game/road/WayDistanceManager.h"
#include "game/road/WayPiece.h"
#include "game/shell/AnalyticManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace ll {

namespace {

constexpr int kOftenPiecesInTen = 8;
constexpr int kPiecesPerPieceWithHouses = 3;

}  // namespace

void WaySpawnManager::OnCreate() {
    Instance = this;
    SpawnFirstPiece();
}

void WaySpawnManager::SpawnFirstPiece() {
    currentWayPiece = startWayPiece;
    if (startWayPiece) actualPieces.push_back(startWayPiece);
    // Placed without FinishPlacement, so no event is raised and its trigger is not linked here.
    Place(DrawFrom(wayPieces), firstPieceSpawnPoint);
}

void WaySpawnManager::SpawnNextPiece(WayPiece& wayPiece) {
    if (isSpawnUniqueWayPiece) {
        if (uniqueWayPiece && lastWayPiece) SpawnUniquePiece(uniqueWayPiece, *lastWayPiece);
        return;
    }
    MoveOnTo(wayPiece);
    if (IsSpawnTrader()) {
        SpawnTraderPiece();
    } else {
        SpawnRandomPiece();
    }
    FinishPlacement();
}

void WaySpawnManager::SpawnUniquePiece(Template<WayPiece> uniquePiece, WayPiece& curWayPiece) {
    MoveOnTo(curWayPiece);
    Place(uniquePiece, curWayPiece.spawnNewPiecePoint);
    FinishPlacement();
    OnUniquePieceSpawn.Raise();
    Log::Info("Unique piece spawned");
    StopUniqueWayPieceEvent();
}

void WaySpawnManager::SpawnTraderPiece() {
    if (!Place(traderWayPiece, currentWayPiece->spawnNewPiecePoint)) return;
    if (AnalyticManager::Instance) AnalyticManager::Instance->ReportEvent("Trader_Reached");
}

void WaySpawnManager::SpawnRandomPiece() {
    // The range stops short of 10, so 0 to 7 means often: eight times in ten. Each list has its
    // own deck, so switching lists does not disturb the other's round.
    const bool isOften = Random().Range(0, 10) < kOftenPiecesInTen;
    currentRarityPieces = isOften ? oftenWayPieces : rareWayPieces;
    Deck& deck = isOften ? oftenDeck : rareDeck;
    WayPiece* piece = Place(deck.Deal(currentRarityPieces), currentWayPiece->spawnNewPiecePoint);
    if (!piece) return;

    // What a mission sends the player to find is in the next piece that has room for houses, not one in three.
    if (IsHaveHouses() || isSpawnUniqueItemEvent) {
        if (isSpawnUniqueItemEvent) {
            // The item request stays on until StopSpawnUniqueItemEvent, so a piece without houses
            // leaves it for the next one.
            piece->ActiveHousesWithUniqueItem(uniqueItemData);
        } else {
            piece->ActiveRandomHouses();
        }
    }
    // After the houses, as SpawnEnemy prefers a patrol way round an open one.
    if (IsSpawnEnemy()) piece->SpawnEnemy();
}

void WaySpawnManager::MoveOnTo(WayPiece& entered) {
    previousWayPiece = currentWayPiece;
    if (previousWayPiece) previousWayPiece->ActiveNoWayCollider(true);
    currentWayPiece = entered;
}

WayPiece* WaySpawnManager::Place(const Template<WayPiece>& piece, const Object* point) {
    if (!piece || !point) return nullptr;
    lastWayPiece = piece.Instantiate(point->Position());
    actualPieces.push_back(lastWayPiece);
    return lastWayPiece;
}

void WaySpawnManager::FinishPlacement() {
    RemovePreviousPieces();
    if (lastWayPiece) lastWayPiece->ActiveColliderInSpawnTrigger();
    OnNewWayPieceSpawn.Raise();
}

void WaySpawnManager::SpawnUniqueWayPieceEvent(Template<WayPiece> wayPiece) {
    uniqueWayPiece = std::move(wayPiece);
    isSpawnUniqueWayPiece = true;
}

void WaySpawnManager::StopUniqueWayPieceEvent() {
    uniqueWayPiece = {};
    isSpawnUniqueWayPiece = false;
}

void WaySpawnManager::SpawnUniqueItemEvent(const ObjectData* objectData) {
    uniqueItemData = objectData;
    isSpawnUniqueItemEvent = true;
}

void WaySpawnManager::StopSpawnUniqueItemEvent() {
    uniqueItemData = nullptr;
    isSpawnUniqueItemEvent = false;
}

bool WaySpawnManager::IsSpawnTrader() {
    if (!WayDistanceManager::Instance) return false;
    // Spaces traders evenly: with distanceBeforeTrader at 500 and the counter at 1, one comes at
    // 500 m; at 2 the distance is halved, so the next needs 1000.
    currentDistance = WayDistanceManager::Instance->WayDistance() / incrementTraderSpawn;
    if (currentDistance < distanceBeforeTrader) return false;
    ++incrementTraderSpawn;
    return true;
}

bool WaySpawnManager::IsSpawnEnemy() const {
    return Random().Range(0, 100) <= spawnEnemyChancePercent;
}

bool WaySpawnManager::IsHaveHouses() const {
    return Random().Range(0, kPiecesPerPieceWithHouses) == 0;
}

void WaySpawnManager::RemovePreviousPieces() {
    // Drops at most one piece a call. With start, A, B and C in the list, C newest and the car in
    // B, A is the previous piece and start goes, so three remain.
    const auto oldest = std::ranges::find_if(actualPieces, [this](const WayPiece* piece) {
        return piece != currentWayPiece && piece != lastWayPiece && piece != previousWayPiece;
    });
    if (oldest == actualPieces.end()) return;
    if (*oldest) (*oldest)->Owner().Destroy();
    actualPieces.erase(oldest);
}

void WaySpawnManager::ActiveNoPlayerColliderInLastPiese() {
    for (WayPiece* piece : actualPieces) {
        if (!piece) continue;
        if (piece == lastWayPiece) {
            piece->ActiveColliderInSpawnTrigger();
        } else {
            piece->DeactiveColliderInSpawnTrigger();
        }
    }
}

Object* WaySpawnManager::GetCurrentCarResetPoint() const {
    return currentWayPiece ? currentWayPiece->resetCarPoint.Get() : nullptr;
}

}  // namespace ll
