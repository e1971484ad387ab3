/*
 * Moves a battery from the world into the car in two steps. Set-up arms the item and listens for
 * pickups; the matching pickup arms the insert trigger, and using that trigger finishes the
 * mission. Clean-up then removes the battery from both the world and the inventory.
 */
#include "game/story/missions/MissionInsertAccumulator.h"

#include "game/player/PlayerObjectHolder.h"
#include "game/player/inventory/InventoryPanel.h"
#include "game/road/car/CarManagement.h"
#include "game/story/Arming.h"
#include "platform/core/Object.h"
#include "vehicle/addons/VEXO_FuelTank.h"

namespace ll {

void MissionInsertAccumulator::SetUp() {
    accumItem->SetActiveState();
    // A car without a fuel tank component is left alone.
    if (VEXO_FuelTank* tank = FuelTankOf(PlayerCar())) tank->fuelTankCapacity = 0;
    PlayerObjectHolder::Instance->InventoryTakenObject.Add(this, &MissionInsertAccumulator::CheckItemInHand);
}

void MissionInsertAccumulator::CheckItemInHand(const ObjectData* data) {
    // Compares names, not addresses, so separate data objects with the same uniqueName both count.
    // Neither pointer may be null here.
    if (data->uniqueName != accumulatorData->uniqueName) return;
    insertTrigger->SetActiveState();
    accumItem->SetTakenState();
    PlayerObjectHolder::Instance->InventoryTakenObject.Remove(this, &MissionInsertAccumulator::CheckItemInHand);
}

// Puts the trigger into its completed state before the base class ends the mission, so every
// caller of this override gets the installed battery shown.
void MissionInsertAccumulator::FinishMission() {
    insertTrigger->SetCompleteState();
    Mission::FinishMission();
}

void MissionInsertAccumulator::CleanUp() {
    if (accumItem) accumItem->Consume();
    if (InventoryPanel::Instance) InventoryPanel::Instance->RemoveItem(accumulatorData);
}

void MissionInsertAccumulator::ChangeStuffOnMissionComplete() {
    insertTrigger->SetCompleteState();
    accumItem->Consume();
}

void ItemAccumulator::SetActiveState() {
    Arm(itemCol, indicator);
}

void ItemAccumulator::SetTakenState() {
    ShowIfSet(indicator, false);
}

void AccumulatorInsertTrigger::OnStart() {
    // The search includes inactive parents, so the mission is found even while its object is
    // switched off.
    mission = Owner().GetInParents<MissionInsertAccumulator>(Inactive::Include);
}

void AccumulatorInsertTrigger::SetActiveState() {
    Arm(triggerCol, indicator);
}

void AccumulatorInsertTrigger::SetCompleteState() {
    ShowIfSet(indicator, false);
    ShowIfSet(installed, true);
    Owner().SetActive(false);
}

void AccumulatorInsertTrigger::CompleteMisiion() {
    if (mission) mission->FinishMission();
}

void AccumulatorInsertTrigger::UseObject() {
    ObjectForUse::UseObject();
    CompleteMisiion();
}

}  // namespace ll
