/*
 * Finishes on the car-entry event, which it listens to from set-up until clean-up. Clean-up then
 * shares the completion code that hides both the marker and the barrier.
 */
#include "game/story/missions/MissionHitTheRoad.h"

#include "game/road/car/ControllerChanger.h"
#include "game/story/Arming.h"

namespace ll {

void MissionHitTheRoad::SetUp() {
    ShowIfSet(indicator, true);
    ControllerChanger::Instance->OnPlayerEnterCar.Add(this, &MissionHitTheRoad::CheckPlayerInCar);
}

void MissionHitTheRoad::CleanUp() {
    ControllerChanger::Instance->OnPlayerEnterCar.Remove(this, &MissionHitTheRoad::CheckPlayerInCar);
    ChangeStuffOnMissionComplete();
}

void MissionHitTheRoad::ChangeStuffOnMissionComplete() {
    ShowIfSet(indicator, false);
    ShowIfSet(blockCol, false);
}

}  // namespace ll
