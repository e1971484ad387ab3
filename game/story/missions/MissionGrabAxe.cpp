#include "game/story/missions/MissionGrabAxe.h"

#include "game/player/weapons/WeaponManager.h"
#include "game/shell/CharacterCanvas.h"
#include "game/story/Arming.h"

namespace ll {

void MissionGrabAxe::SetUp() {
    startAxe->SetStartState();
}

void MissionGrabAxe::CleanUp() {
    ChangeStuffOnMissionComplete();
    WeaponManager::Instance->SelectWeapon(WeaponType::Machete);
}

void MissionGrabAxe::ChangeStuffOnMissionComplete() {
    startAxe->Owner().SetActive(false);
    WeaponManager::Instance->UnlockNewWeapon(WeaponType::Machete);
    if (CharacterCanvas::Instance) CharacterCanvas::Instance->ActiveSelectVeaponButton(true);
}

void StartAxe::SetStartState() {
    Arm(axeCollider, indicator);
}

void StartAxe::UseObject() {
    ObjectForUse::UseObject();
    mission->FinishMission();
    ShowIfSet(indicator, false);
    Owner().Destroy();
}

}  // namespace ll
