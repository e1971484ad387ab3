/*
 * Leads the player through two rounds of taking a canister and pouring it into the car. Taking one
 * lights the filler's indicator, and the filler counts the pours and reports them to the mission.
 * The first readies the second canister, the second finishes the mission, and the ordinary filler
 * takes over.
 */
#include "game/story/missions/MissionFillCar.h"

#include "game/player/PlayerObjectHolder.h"
#include "game/road/car/CarManagement.h"
#include "game/story/Arming.h"
#include "platform/core/Object.h"
#include "vehicle/addons/VEXO_FuelTank.h"

namespace ll {

namespace {

constexpr int kCanisters = 2;
// Long enough for the last pour to end.
constexpr float kFinishDelay = 1.5f;

}  // namespace

void MissionFillCar::SetUp() {
    fillCarTrigger = Owner().GetInChildren<StartFillCarTrigger>(Inactive::Include);
    // Paired with the removal in CleanUp.
    PlayerObjectHolder::Instance->InventoryTakenObject.Add(this, &MissionFillCar::ChekCanisterTaken);
    canister1->SetReadyState();
}

void MissionFillCar::ChekCanisterTaken(const ObjectData* data) {
    if (data == canisterData) fillCarTrigger->ActiveIndicator(true);
}

void MissionFillCar::CheckCanisters(int amount) {
    if (amount == 1) {
        fillCarTrigger->ActiveIndicator(false);
        canister2->SetReadyState();
    } else if (amount == kCanisters) {
        Run(WaitFinishMission());
    }
}

Routine MissionFillCar::WaitFinishMission() {
    // Finishing destroys the filler, so the mission waits for the pour first.
    co_await Seconds(kFinishDelay);
    FinishMission();
}

void MissionFillCar::CleanUp() {
    HandOverToOrdinaryFiller();
    PlayerObjectHolder::Instance->InventoryTakenObject.Remove(this, &MissionFillCar::ChekCanisterTaken);
}

void MissionFillCar::ChangeStuffOnMissionComplete() {
    canister1->Consume();
    canister2->Consume();
    HandOverToOrdinaryFiller();
    if (VEXO_FuelTank* tank = FuelTankOf(PlayerCar()))
        tank->fuelTankCapacity = kCanisters * FuelFiller::kCanisterLitres;
}

void MissionFillCar::HandOverToOrdinaryFiller() {
    ShowIfSet(originFillTrigger, true);
    // On the debug path SetUp has not run, so the reference is null and only the ordinary filler
    // is shown.
    if (fillCarTrigger) fillCarTrigger->Owner().Destroy();
}

void StartCanister::SetStartState() {
    Arm(canCollider, indicator, false);
}

void StartCanister::SetReadyState() {
    Arm(canCollider, indicator);
}

void StartCanister::SetTakenState() {
    ShowIfSet(indicator, false);
}

void StartFillCarTrigger::OnStart() {
    FuelFiller::OnStart();
    mission = Owner().GetInParents<MissionFillCar>();
}

void StartFillCarTrigger::ActiveIndicator(bool isActive) {
    ShowIfSet(indicator, isActive);
}

void StartFillCarTrigger::CheckCanistersAmount() {
    // The count includes the current pour, so the mission is told 1 and then 2.
    ++canistersAmount;
    if (mission) mission->CheckCanisters(canistersAmount);
}

void StartFillCarTrigger::UseObject() {
    // A use that pours nothing is not counted and does not reach the base class.
    if (!FillCar()) return;
    CheckCanistersAmount();
    ObjectForUse::UseObject();
}

}  // namespace ll
