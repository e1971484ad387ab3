/*
 * Builds the town piece's story side: the leader, the conversation and the triggers on the way in
 * and out. The work sits in a callback handed to the road's town piece, which supplies the site's
 * objects. The mission to start from decides which parts are added, and the talk's controller
 * links the conversation to the barrier.
 */
#include "content/story/Town.h"

#include "content/models/Figures.h"
#include "content/road/Pieces.h"
#include "content/story/Indicators.h"
#include "content/story/Script.h"
#include "game/story/dialogue/LeaderDialogue.h"
#include "game/story/missions/MissionReachTown.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/Outline.h"

namespace ll::story {

namespace {

constexpr float kLeaderHeight = 1.85f;

// Only a line that opens the way needs the controller; both kinds come back as the base type, so
// the caller fills them alike.
DialogueItem& AddLine(Object& conversation, const Line& line, TalkToBossMissionController& controller) {
    if (!line.opensTheWay) return conversation.Add<LeaderDialogueItem1>();
    auto& deciding = conversation.Add<LeaderDialogueItem2>();
    deciding.controller = controller;
    return deciding;
}

DialogueHolder& AddConversation(Object& leader, TalkToBossMissionController& controller) {
    Object& conversation = leader.AddChild("Conversation");
    auto& holder = conversation.Add<DialogueHolder>();
    for (const Line& line : LeaderLines()) {
        DialogueItem& item = AddLine(conversation, line, controller);
        item.npcText = line.text;
        item.playerAnswersText = line.answers;
        // Appended in script order, which the holder keeps.
        holder.dialogueItems.emplace_back(item);
    }
    return holder;
}

void AddTalk(const road::TownSite& town) {
    auto& controller = town.leader.AddChild("Talk Mission").Add<TalkToBossMissionController>();
    controller.missionID = kTalkToTownBoss;
    controller.blockWayObjects = {town.barrier};
    controller.indicator = AddIndicator(controller.Owner(), kLeaderHeight + 0.2f);

    Object& talk = town.leader.AddChild("Talk", kUp * kLeaderHeight / 2.0f);
    // Wider than the leader's capsule, 1.2 m against 0.7 m, so it can be met before the body.
    controller.bossTalkCollider = talk.Add<BoxCollider>().SetSize({1.2f, kLeaderHeight + 0.2f, 1.2f}).SetTrigger(true);
    talk.Add<TownBossTalkTrigger>();
    auto& trigger = talk.Add<LeaderDialogueTrigger>();
    trigger.isUseWithoutItem = true;
    trigger.holder = AddConversation(town.leader, controller);
}

void AddLeader(Object& leader) {
    models::AddFigure(leader, models::Figure::Leader);
    // Centred at half its height, so that the capsule stands on the leader's origin.
    leader.Add<CapsuleCollider>().SetRadius(0.35f).SetHeight(kLeaderHeight).SetCenter(kUp * kLeaderHeight / 2.0f);
}

}  // namespace

Template<WayPiece> Town(int from) {
    // `from` is captured by value, since the callback can outlive this call.
    return road::TownPiece([from](const road::TownSite& town) {
        AddLeader(town.leader);
        if (from <= kReachTown) town.arrival.Add<EnterTownTrigger>().missionID = kReachTown;
        if (from <= kTalkToTownBoss) {
            AddTalk(town);
        } else {
            // Starting at kReachDesert adds no talk that could open the way, so the barrier is
            // gone from the outset.
            town.barrier.SetActive(false);
        }
        town.desert.Add<EnterTownTrigger>().missionID = kReachDesert;
    });
}

}  // namespace ll::story
