/*
 * Arms the pickup at set-up and finishes the mission when it is used. Both ways of ending hide the
 * pickup and unlock the machete.
 */
#include "game/story/missions/MissionGrabAxe.h"

#include "game/player/weapons/WeaponManager.h"
#include "game/shell/CharacterCanvas.h"
#include "game/story/Arming.h"

namespace ll {

namespace {

void ShowWeaponChoice() {
    if (CharacterCanvas::Instance) CharacterCanvas::Instance->ActiveSelectVeaponButton(true);
}

}  // namespace

void MissionGrabAxe::SetUp() {
    startAxe->SetStartState();
}

void MissionGrabAxe::CleanUp() {
    startAxe->Owner().SetActive(false);
    WeaponManager::Instance->UnlockNewWeapon(WeaponType::Machete);
    WeaponManager::Instance->SelectWeapon(WeaponType::Machete);
    ShowWeaponChoice();
}

// Unlike CleanUp, this does not select the machete, so the weapon in hand stays as it was.
void MissionGrabAxe::ChangeStuffOnMissionComplete() {
    startAxe->Owner().SetActive(false);
    WeaponManager::Instance->UnlockNewWeapon(WeaponType::Machete);
    ShowWeaponChoice();
}

void StartAxe::SetStartState() {
    Arm(axeCollider, indicator);
}

void StartAxe::UseObject() {
    ObjectForUse::UseObject();
    mission->FinishMission();
    ShowIfSet(indicator, false);
    // Destroyed last, since the lines above still read this component's own fields.
    Owner().Destroy();
}

}  // namespace ll
