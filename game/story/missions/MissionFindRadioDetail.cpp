/*
 * Counts new road pieces, then asks the road to spawn the transistor and listens for the player
 * taking it. Taking it finishes the mission, and CleanUp stops the spawning and both
 * subscriptions.
 */
#include "game/story/missions/MissionFindRadioDetail.h"

#include "game/player/PlayerObjectHolder.h"
#include "game/road/WaySpawnManager.h"
#include "game/road/car/ControllerChanger.h"
#include "platform/core/Log.h"

namespace ll {

void MissionFindRadioDetail::SetUp() {
    piecesCounted = 0;
    WaySpawnManager::Instance->OnNewWayPieceSpawn.Add(this, &MissionFindRadioDetail::CountPieces);
}

void MissionFindRadioDetail::CountPieces() {
    // With a limit of 3, the first two pieces log 2 and 1, and the third goes on to the spawn.
    // With the default of 1 the first piece is enough.
    if (++piecesCounted < piecesBeforeSpawnTransistor) {
        Log::Info("Way pieces before transistor - {}", piecesBeforeSpawnTransistor - piecesCounted);
        return;
    }
    Run(WaitUntilFindTransistor());
    WaySpawnManager::Instance->SpawnUniqueItemEvent(transistorData);
}

Routine MissionFindRadioDetail::WaitUntilFindTransistor() {
    constexpr float kDelay = 0.2f;
    // Items taken are watched only once the player has left the car and a short delay has passed.
    co_await Until([] { return !IsPlayerInCar(); });
    co_await Seconds(kDelay);
    PlayerObjectHolder::Instance->InventoryTakenObject.Add(this, &MissionFindRadioDetail::CheckTakenObject);
}

void MissionFindRadioDetail::CheckTakenObject(const ObjectData* objectData) {
    if (objectData == transistorData && IsUnderWay()) {
        FinishMission();
    } else {
        Log::Info("Taken object is not transistor.");
    }
}

void MissionFindRadioDetail::CleanUp() {
    WaySpawnManager::Instance->StopSpawnUniqueItemEvent();
    PlayerObjectHolder::Instance->InventoryTakenObject.Remove(this, &MissionFindRadioDetail::CheckTakenObject);
    WaySpawnManager::Instance->OnNewWayPieceSpawn.Remove(this, &MissionFindRadioDetail::CountPieces);
}

}  // namespace ll
