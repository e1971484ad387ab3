/*
 * Counts road pieces as they spawn and requests the town piece when the count is reached. A
 * separate trigger finishes the mission by its number.
 */
#include "game/story/missions/MissionReachTown.h"

#include "game/road/Tags.h"
#include "game/road/WaySpawnManager.h"
#include "game/story/MissionManager.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace ll {

void MissionReachTown::SetUp() {
    piecesSpawned = 0;
    WaySpawnManager::Instance->OnNewWayPieceSpawn.Add(this, &MissionReachTown::WaitToSpawnTown);
}

void MissionReachTown::WaitToSpawnTown() {
    // With piecesBeforeSpawnTown at 3, the first two pieces log 2 and 1, and the third brings the
    // town.
    if (++piecesSpawned == piecesBeforeSpawnTown) {
        SpawnTown();
    } else {
        Log::Info("Way pieces before town - {}", piecesBeforeSpawnTown - piecesSpawned);
    }
}

void MissionReachTown::SpawnTown() {
    // Unsubscribing first keeps the town's own spawn out of the count.
    WaySpawnManager::Instance->OnNewWayPieceSpawn.Remove(this, &MissionReachTown::WaitToSpawnTown);
    WaySpawnManager::Instance->SpawnUniqueWayPieceEvent(townPiece);
}

void EnterTownTrigger::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag(tags::kCar) && !other.Owner().HasTag(tags::kPlayer)) return;
    Mission* mission = MissionManager::Instance ? MissionManager::Instance->GetCurrentMission(missionID) : nullptr;
    // The trigger survives when no mission is found, so a later entry can still finish it.
    if (!mission) return;
    mission->FinishMission();
    Owner().Destroy();
}

}  // namespace ll
