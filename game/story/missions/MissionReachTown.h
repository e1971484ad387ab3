#pragma once

#include "game/story/Mission.h"
#include "platform/core/Template.h"

namespace ll {

class WayPiece;

/// Drive on until the town comes. An EnterTownTrigger there finishes it.
class MissionReachTown : public Mission {
public:
    int piecesBeforeSpawnTown = 1;  ///< 1 or more
    Template<WayPiece> townPiece;

private:
    bool SetsUpBeforeAnnouncing() const override { return true; }
    void SetUp() override;
    void WaitToSpawnTown();
    void SpawnTown();

    int piecesSpawned = 0;
};

/// The story's open end. An EnterTownTrigger finishes it.
class FakeMissionReachDesert : public Mission {};

/// Finishes a mission, whether it is running or not, when the car or the walker enters; then it is gone.
class EnterTownTrigger : public Component {
public:
    int missionID = 0;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ll
