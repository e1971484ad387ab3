#pragma once

#include "game/story/Mission.h"

namespace ll {

struct ObjectData;

/// Find the transistor, which the road hides in its houses once enough pieces have gone by.
class MissionFindRadioDetail : public Mission {
public:
    const ObjectData* transistorData = nullptr;
    int piecesBeforeSpawnTransistor = 1;

private:
    bool SetsUpBeforeAnnouncing() const override { return true; }
    void SetUp() override;
    void CleanUp() override;
    void CountPieces();
    Routine WaitUntilFindTransistor();
    void CheckTakenObject(const ObjectData* objectData);

    int piecesCounted = 0;
};

}  // namespace ll
