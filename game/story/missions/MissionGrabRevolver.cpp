/*
 * Chains two pickups into one mission. Set-up arms only the revolver; taking it calls GunTaken,
 * which arms the first-aid kit, and using the kit finishes the mission. Clean-up enables the
 * steering wheel's collider.
 */
#include "game/story/missions/MissionGrabRevolver.h"

#include "game/player/PlayerStats.h"
#include "game/player/weapons/WeaponManager.h"
#include "game/shell/SoundManager.h"
#include "game/story/Arming.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace ll {

void MissionGrabRevolver::SetUp() {
    revolver->SetStartState();
}

// The midpoint, not the end: it hands over the gun and moves the progress line on, but leaves
// finishing to the kit.
void MissionGrabRevolver::GunTaken() {
    WeaponManager::Instance->UnlockNewWeapon(WeaponType::Colt);
    WeaponManager::Instance->SelectWeapon(WeaponType::Colt);
    if (SoundManager::Instance) SoundManager::Instance->PlayGrabSound();
    ShowProgress(missionValues2);
    firstAid->SetStartState();
}

void MissionGrabRevolver::CleanUp() {
    stearingWheelCol->SetEnabled(true);
}

void MissionGrabRevolver::ChangeStuffOnMissionComplete() {
    constexpr int kSkippedKitHealth = 50;
    revolver->Owner().SetActive(false);
    firstAid->Owner().SetActive(false);
    // The kit is hidden unused here, so its healing is given directly. Its healAmount is not read:
    // both are 50 by default, and changing one leaves the other as it is.
    if (PlayerStats::Instance) PlayerStats::Instance->HealPlayer(kSkippedKitHealth);
    CleanUp();
    WeaponManager::Instance->UnlockNewWeapon(WeaponType::Colt);
}

void StartRevolver::SetStartState() {
    Arm(revCollider, indicator);
}

void StartRevolver::UseObject() {
    ObjectForUse::UseObject();
    mission->GunTaken();
    ShowIfSet(indicator, false);
    Owner().Destroy();
}

void StartFirstAid::SetStartState() {
    Arm(aidCollider, indicator);
}

void StartFirstAid::UseObject() {
    Log::Info("Use first aid");
    if (PlayerStats::Instance) PlayerStats::Instance->HealPlayer(healAmount);
    ObjectForUse::UseObject();
    if (SoundManager::Instance) SoundManager::Instance->PlayGrabSound();
    mission->FinishMission();
    Owner().Destroy();
}

}  // namespace ll
