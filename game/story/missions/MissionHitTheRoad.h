#pragma once

#include "game/story/Mission.h"

namespace ll {

/// Get into the car, which opens the way out. Sitting in it already does not count.
class MissionHitTheRoad : public Mission {
public:
    Ref<Object> indicator;
    Ref<Object> blockCol;

    void ChangeStuffOnMissionComplete() override;

private:
    void SetUp() override;
    void CleanUp() override;
    void CheckPlayerInCar() { FinishMission(); }
};

}  // namespace ll
