/*
 * Links the talk with the leader to the mission chain. The trigger starts the conversation, and
 * the deciding line tells the controller to open the road and finish the mission.
 */
#include "game/story/dialogue/LeaderDialogue.h"

#include "game/road/car/ControllerChanger.h"
#include "game/story/Arming.h"
#include "game/story/MissionManager.h"
#include "game/story/dialogue/DialogueManager.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace ll {

void TalkToBossMissionController::OnStart() {
    // Finds the mission by id, whether or not it is the one running. If there is none, the talk
    // still clears the way.
    if (MissionManager::Instance) mainMission = MissionManager::Instance->GetCurrentMission(missionID);
    Run(WaitUntilPlayerOutsideCar());
}

Routine TalkToBossMissionController::WaitUntilPlayerOutsideCar() {
    co_await Until([] { return !IsPlayerInCar(); });
    ActiveIndicator(true);
}

void TalkToBossMissionController::ConversationComplete() {
    for (Object* block : blockWayObjects) ShowIfSet(block, false);
    if (bossTalkCollider) bossTalkCollider->SetEnabled(false);
    if (mainMission) mainMission->FinishMission();
    ActiveIndicator(true);
    Owner().SetActive(false);
}

void TalkToBossMissionController::ActiveIndicator(bool isActive) {
    ShowIfSet(indicator, isActive);
}

void LeaderDialogueItem2::FirstAnswerAction() {
    // The mission is finished before the base class moves the conversation on.
    controller->ConversationComplete();
    DialogueItem::FirstAnswerAction();
}

void LeaderDialogueItem2::SecondAnswerAction() {
    controller->ConversationComplete();
    DialogueItem::SecondAnswerAction();
}

void LeaderDialogueTrigger::UseObject() {
    if (DialogueManager::Instance) DialogueManager::Instance->StartNewDialogue(*holder);
    ObjectForUse::UseObject();
    // The trigger's object goes inactive, so the talk is offered once.
    Owner().SetActive(false);
}

}  // namespace ll
