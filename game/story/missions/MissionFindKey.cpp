/*
 * Arms the key when the mission starts; using it finishes the mission and removes the key from the
 * scene.
 */
#include "game/story/missions/MissionFindKey.h"

#include "game/story/Arming.h"
#include "platform/core/Object.h"

namespace ll {

void MissionFindKey::SetUp() {
    key->SetActiveState();
}

void MissionFindKey::ChangeStuffOnMissionComplete() {
    key->Owner().SetActive(false);
}

void KeyOnCar::SetActiveState() {
    Arm(col, indicator);
}

void KeyOnCar::UseObject() {
    if (mission) mission->FinishMission();
    ShowIfSet(indicator, false);
    Owner().Destroy();
}

}  // namespace ll
