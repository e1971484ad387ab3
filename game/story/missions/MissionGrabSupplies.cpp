/*
 * Follows a box from pickup to car. Set-up arms the box and listens for taken items; once the box
 * is taken, the place trigger is armed, and using that trigger finishes the mission. Clean-up uses
 * up the box if it is still held.
 */
#include "game/story/missions/MissionGrabSupplies.h"

#include "game/player/PlayerObjectHolder.h"
#include "game/story/Arming.h"
#include "platform/core/Object.h"

namespace ll {

void MissionGrabSupplies::SetUp() {
    PlayerObjectHolder::Instance->InventoryTakenObject.Add(this, &MissionGrabSupplies::CheckBoxInHands);
    suppliesBox->SetStartState();
}

void MissionGrabSupplies::CheckBoxInHands(const ObjectData* data) {
    // Matches by the address of the item data, so picking up anything else leaves the mission
    // waiting.
    if (!suppliesBox || data != suppliesBox->objectData) return;
    isTakeBox = true;
    placeTrigger->Owner().SetActive(true);
    placeTrigger->SetActiveState();
    suppliesBox->SetTakenState();
    // The box has been seen, so later pickups need not run this handler again.
    PlayerObjectHolder::Instance->InventoryTakenObject.Remove(this, &MissionGrabSupplies::CheckBoxInHands);
}

void MissionGrabSupplies::OnFrame() {
    if (isTakeBox && !IsFinished()) ShowProgress("Take the box to the car.");
}

void MissionGrabSupplies::CleanUp() {
    if (suppliesBox) suppliesBox->SetPlacedState();
}

void MissionGrabSupplies::ChangeStuffOnMissionComplete() {
    CleanUp();
    placeTrigger->SetCompleteState();
}

void SuppliesBox::SetStartState() {
    Arm(col, indicator);
}

void SuppliesBox::SetTakenState() {
    ShowIfSet(indicator, false);
}

void SuppliesBox::SetPlacedState() {
    // Without this check, some other object in the player's hands would be destroyed instead.
    if (HeldObject() == this) PlayerObjectHolder::Instance->DestroyObject();
}

void SuppliesPlaceTrigger::SetActiveState() {
    Arm(col, indicator);
}

void SuppliesPlaceTrigger::SetCompleteState() {
    ShowIfSet(supplies, true);
    Arm(col, indicator, false);
}

void SuppliesPlaceTrigger::UseObject() {
    ObjectForUse::UseObject();
    SetCompleteState();
    mission->FinishMission();
}

}  // namespace ll
