#pragma once

#include <vector>

#include "game/player/ObjectForUse.h"
#include "game/story/Mission.h"
#include "game/story/dialogue/DialogueItem.h"

namespace ll {

/// Finished by its TalkToBossMissionController.
class MissionTalkToTownBoss : public Mission {};

/// Stands in the town, where it finds its mission by id, and opens the way on once the leader agrees.
class TalkToBossMissionController : public Component {
public:
    int missionID = 0;
    Ref<Collider> bossTalkCollider;
    std::vector<Ref<Object>> blockWayObjects;
    Ref<Object> indicator;  ///< shown once the player is on foot

    void ConversationComplete();
    void ActiveIndicator(bool isActive);

    void OnStart() override;

private:
    Routine WaitUntilPlayerOutsideCar();

    Ref<Mission> mainMission;
};

/// A line of the leader's that decides nothing.
class LeaderDialogueItem1 : public DialogueItem {};

/// The leader's deciding line: its first two answers complete the talk.
class LeaderDialogueItem2 : public DialogueItem {
public:
    Ref<TalkToBossMissionController> controller;

    void FirstAnswerAction() override;
    void SecondAnswerAction() override;
};

/// Starts the leader's conversation, once.
class LeaderDialogueTrigger : public ObjectForUse {
public:
    Ref<DialogueHolder> holder;

    std::string_view Prompt() const override { return "Talk"; }
    void UseObject() override;
};

/// Marks where the leader is spoken to.
class TownBossTalkTrigger : public Component {};

}  // namespace ll
