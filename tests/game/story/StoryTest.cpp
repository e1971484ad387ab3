/*
 * Plays the real story with the player's own actions and checks that it can be finished and shows
 * the right things on the way. Play holds, for each mission id, the steps that complete it, built
 * from helpers that fetch, use, drive and talk. The parameterised test begins at each mission in
 * turn and plays on to the end; the other tests begin at one mission and look closely at a single
 * matter. Begin has to come first, because the helpers look up objects in the running scene.
 * Several tests sample the screen at short intervals to record what was shown and in which order.
 */
#include "content/story/Script.h"
#include "game/player/PlayerInteract.h"
#include "game/player/PlayerUsable.h"
#include "game/road/car/OpenCarDoor.h"
#include "game/shell/CharacterCanvas.h"
#include "game/shell/MessagePanel.h"
#include "game/story/MissionManager.h"
#include "game/story/MissionPanel.h"
#include "game/story/dialogue/DialogueManager.h"
#include "game/story/dialogue/DialoguePanel.h"
#include "game/story/dialogue/LeaderDialogue.h"
#include "game/story/dialogue/TestDialogue.h"
#include "game/story/missions/MissionFillCar.h"
#include "game/story/missions/MissionFindKey.h"
#include "game/story/missions/MissionFixRadio.h"
#include "game/story/missions/MissionGrabAxe.h"
#include "game/story/missions/MissionGrabRevolver.h"
#include "game/story/missions/MissionGrabSupplies.h"
#include "game/story/missions/MissionInsertAccumulator.h"
#include "game/story/missions/MissionReachTown.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/game/GameTest.h"

namespace ll {
namespace {

using hands::Press;
using namespace story;

class StoryTest : public GameTest {
protected:
    static int Current() { return MissionManager::Instance->CurrentMissionID(); }

    // The thing must be in the scene, as the result is dereferenced without a check.
    template <class T>
    static T& The() {
        return *Ref<T>(FindInScene<T>());
    }

    /// Takes it and has it in the hands, even if a weapon was out.
    void Fetch(const PickableObject& item) {
        GoTo(item);
        Press(Key::E);
        RunSeconds(0.3);
        // With a weapon out, the item goes to a slot and the hands do not hold it. Key 1 then
        // brings it out, which counts on the item lying in the first slot.
        if (!HeldObject()) Press(Key::Digit1);
    }

    void UseInVan(const Component& thing) {
        StandByVan(models::GetCamperFittings().standPoint);
        LookAt(thing);
        Press(Key::F);
    }

    // The van is set on the centre line of the road at the trigger's depth, so there must be road
    // at that place. The frames afterwards let physics notice that the two overlap.
    void BringVanTo(const EnterTownTrigger& trigger) {
        Van().Require<RigidBody>().SetPose(*road::CentreLineAt(MiddleOf(trigger).z), {});
        RunFrames(3);
    }

    void TalkToLeader() {
        Use(The<LeaderDialogueTrigger>());
        // Takes the first answer each time. The limit of ten makes a conversation that never ends
        // fail a later check instead of hanging the test.
        for (int i = 0; i < 10 && Shows("Dialogue"); ++i) Press(Key::Digit1);
    }

    // Does what the player would do to complete the given mission, which must be the current one
    // and already under way. It checks nothing itself; callers look at Current afterwards.
    void Play(int missionID) {
        switch (missionID) {
            case kFindKey: return Use(The<KeyOnCar>());
            case kInsertAccumulator: Fetch(The<ItemAccumulator>()); return Use(The<AccumulatorInsertTrigger>());
            case kFillCar:
                // Both references are copied into the list before the first pour, so using up one
                // canister does not affect the loop. The wait lets each pour finish before the
                // next canister is fetched.
                for (const auto canister : {The<MissionFillCar>().canister1, The<MissionFillCar>().canister2}) {
                    Fetch(*canister);
                    Use(The<StartFillCarTrigger>());
                    RunSeconds(1.6);
                }
                return;
            case kGrabSupplies: Fetch(The<SuppliesBox>()); return UseInVan(The<SuppliesPlaceTrigger>());
            case kGrabAxe: return Use(The<StartAxe>());
            case kGrabRevolver: Use(The<StartRevolver>()); return Use(The<StartFirstAid>());
            case kHitTheRoad: return UseInVan(The<SitInCarTrigger>());
            case kDriveForward:
                // Stops as soon as the mission changes, and after ten pieces at the latest.
                for (int i = 0; i < 10 && Current() == kDriveForward; ++i) TravelOnePiece();
                return;
            case kFindRadioDetail: return Fetch(TravelTo<RadioTransistor>());
            case kFixRadio:
                // A story played from an earlier mission arrives with the part in hand; one begun
                // here still has to fetch it.
                if (!HeldObject()) Fetch(The<RadioTransistor>());
                UseInVan(The<RadioFixTrigger>());
                // The mission ends only after the voice has finished, so the wait depends on the
                // length of the clip.
                return RunSeconds(The<MissionFixRadio>().broadcast->Length() + 2.2);
            case kReachTown: return BringVanTo(TravelTo<EnterTownTrigger>());
            case kTalkToTownBoss: return TalkToLeader();
            case kReachDesert: return BringVanTo(The<EnterTownTrigger>());
        }
    }
};

// The parameter is the id of the mission at which the story begins.
class DebugStartTest : public StoryTest, public testing::WithParamInterface<int> {};

TEST_P(DebugStartTest, TheStoryCanBePlayedToItsEndFromHere) {
    Begin(GetParam());
    int rewards = 0;
    for (int id = GetParam(); id < kMissionCount; ++id) {
        const Mission& mission = *MissionManager::Instance->GetCurrentMission(id);
        ASSERT_TRUE(mission.IsUnderWay()) << id;
        Play(id);
        ASSERT_EQ(Current(), id + 1);
        // The sum grows inside the check, which evaluates it once, so the money must match the
        // rewards of the missions played since this start.
        EXPECT_EQ(SavedData::Money(), rewards += mission.moneyReward);
        // Gives the next mission time to get under way, which the top of the loop insists on.
        RunSeconds(3.1);
        // The steps of most missions are done on foot, so the player leaves the van before the
        // next one.
        if (IsPlayerInCar()) Press(Key::F);
        // Two canisters of two litres make four only if the tank was dry before, so this is
        // checked just for stories begun ahead of the filling.
        if (id == kFillCar && GetParam() <= kInsertAccumulator) {
            EXPECT_EQ(Litres(), 4);
        }
    }
    EXPECT_THAT(Slots(), testing::Each(""));
}

// The range leaves out its end, so there is one run for each id from 0 to kMissionCount - 1.
INSTANTIATE_TEST_SUITE_P(EveryMission, DebugStartTest, testing::Range<int>(0, kMissionCount));

TEST_F(StoryTest, TheVanStandsDryFromTheFirstFrameInTheYardButNotWhenTheStoryStartsLater) {
    Begin(kFindKey);
    EXPECT_EQ(Litres(), 0);
    EXPECT_GT(FuelTankOf(PlayerCar())->fuelTankCapacityDefault, 0) << "the full level is kept for the gauge";
    // Begins the story anew within the same test, this time after the filling, where the four
    // litres must already be in the tank.
    Begin(kGrabSupplies);
    EXPECT_EQ(Litres(), 4);
}

TEST_F(StoryTest, TheBroadcastIsReadOutOnTheScreenLineByLine) {
    Begin(kFixRadio);
    if (!HeldObject()) Fetch(The<RadioTransistor>());
    UseInVan(The<RadioFixTrigger>());
    const Text& line = *CharacterCanvas::Instance->messagePanel->messageText;
    std::vector<std::string> shown;
    // Looks five times a second and records a text only when it differs from the last one, so a
    // line that stays up counts once. The extra second runs past the end of the voice, to see the
    // last line go.
    for (double t = 0; t < The<MissionFixRadio>().broadcast->Length() + 1; t += 0.2) {
        RunSeconds(0.2);
        if (line.Owner().IsActive() && (shown.empty() || shown.back() != line.GetText()))
            shown.push_back(line.GetText());
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_THAT(shown.front(), testing::HasSubstr("Hope Wells"));
    EXPECT_FALSE(line.Owner().IsActive()) << "the last line is gone with the voice";
}

TEST_F(StoryTest, OnceTheLastMissionIsDoneTheScreenSaysTheStoryIsOverAndACardStays) {
    Begin(kReachDesert);
    Play(kReachDesert);
    const MissionPanel& panel = *MissionPanel::OnHud();
    const Text& line = *CharacterCanvas::Instance->messagePanel->messageText;
    std::vector<std::string> announced, said;
    // Announcements and spoken lines are recorded apart, each text once while it stays up.
    // Comparing the whole lists proves the order and that nothing else came between.
    for (double t = 0; t < 12; t += 0.2) {
        RunSeconds(0.2);
        const std::string& big = panel.informPanel->informText->GetText();
        if (!big.empty() && (announced.empty() || announced.back() != big)) announced.push_back(big);
        if (line.Owner().IsActive() && (said.empty() || said.back() != line.GetText())) said.push_back(line.GetText());
    }
    EXPECT_THAT(announced, testing::ElementsAre("Mission Complete", kEnding.title));
    EXPECT_THAT(said, testing::ElementsAreArray(kEnding.lines));
    EXPECT_EQ(panel.missionHeaderText->GetText(), kEnding.card.title);
    EXPECT_EQ(panel.missionValuesText->GetText(), kEnding.card.hint);
}

TEST_F(StoryTest, TheMissionPanelStaysEmptyWhileAMissionIsAnnounced) {
    Begin(kHitTheRoad);
    RunSeconds(4);
    Play(kHitTheRoad);
    const MissionPanel& panel = *MissionPanel::OnHud();
    bool announced = false, blankDuringIt = true;
    for (double t = 0; t < 6.5; t += 0.1) {
        RunSeconds(0.1);
        if (panel.informPanel->informText->GetText() != kMissionTexts[kDriveForward].title) continue;
        // Without this flag the test would pass even if the title was never announced, since the
        // blank check would then have looked at nothing.
        announced = true;
        blankDuringIt &= panel.missionHeaderText->GetText().empty() && panel.missionValuesText->GetText().empty();
    }
    EXPECT_TRUE(announced);
    EXPECT_TRUE(blankDuringIt);
    EXPECT_EQ(panel.missionHeaderText->GetText(), kMissionTexts[kDriveForward].title);
    EXPECT_EQ(panel.missionValuesText->GetText(), "2000 m");
}

TEST_F(StoryTest, TheBatteryTrayIsOfferedFromAsFarAsAnythingCanBeTaken) {
    Begin(kInsertAccumulator);
    Fetch(The<ItemAccumulator>());
    const Point bay = MiddleOf(The<AccumulatorInsertTrigger>());
    for (const auto& [out, offered] : {std::pair{2.15f, true}, {2.7f, false}}) {
        // The bay is taken into the van's own space, its height dropped, and the distance added to
        // the side before going back. The walker so stands level with the bay, 2.15 or 2.7 m out,
        // whichever way the van faces.
        StandAt(Van().TransformPoint(Van().InverseTransformPoint(bay) * Vec3{1, 0, 1} + kRight * out));
        LookAt(bay);
        const ObjectForUse* usable = PlayerInteract::Instance->Owner().Require<PlayerUsable>().UsableObject();
        EXPECT_EQ(usable == &The<AccumulatorInsertTrigger>(), offered) << out;
        EXPECT_EQ(Shows("Use"), offered) << out;
    }
}

TEST_F(StoryTest, TheRadioIsOfferedOverTheSeatBacksFromAnywhereBehindThem) {
    Begin(kFixRadio);
    Fetch(The<RadioTransistor>());
    const Vec3 stand = models::GetCamperFittings().standPoint;
    // The middle of the standing place, then 0.3 m to either side and 0.2 m further back.
    for (const Vec3& aside : {Vec3{}, Vec3{-0.3f, 0, -0.2f}, Vec3{0.3f, 0, -0.2f}}) {
        StandByVan(stand + aside);
        LookAt(The<RadioFixTrigger>());
        const ObjectForUse* usable = PlayerInteract::Instance->Owner().Require<PlayerUsable>().UsableObject();
        EXPECT_EQ(usable, &The<RadioFixTrigger>()) << aside.x << ", " << aside.z;
    }
    // And the walker still cannot climb over them into the cab.
    StandByVan(stand);
    LookAt(Van().TransformPoint(models::GetCamperFittings().seat.center));
    hands::Hold(Key::W);
    hands::Press(Key::Space);
    RunSeconds(1.5);
    hands::Release(Key::W);
    // Measured in the van's own space, where a smaller z is further back, so the walker must still
    // be behind the guard over the seats.
    EXPECT_LT(Van().InverseTransformPoint(Walker().Position()).z, models::GetCamperFittings().seatGuard.center.z);
}

TEST_F(StoryTest, NothingOfALaterMissionCanBeReachedAtTheStart) {
    Begin(kFindKey);
    // A thing can be reached only while its collider is on, so that is what counts as armed here.
    const auto isArmed = [](const Component* thing) { return thing->Owner().Require<Collider>().IsActiveAndEnabled(); };
    std::vector<std::string> armed;
    for (const Component* thing : FindAllInScene<Component>()) {
        const bool isStory = dynamic_cast<const ObjectForUse*>(thing) || dynamic_cast<const PickableObject*>(thing);
        // Things on pieces of road are left out; what remains should be only what the first
        // mission needs.
        if (isStory && !thing->Owner().GetInParents<WayPiece>() && isArmed(thing))
            armed.push_back(thing->Owner().Name());
    }
    EXPECT_THAT(armed, testing::UnorderedElementsAre("Key", "Side Door"));
}

TEST_F(StoryTest, TheMissionsPourConsumesItsCanisterEvenWhenThatIsPutAway) {
    Begin(kFillCar);
    Litres() = 0;
    // The watch takes the first slot, so key 1 swaps it into the hands during the pour. The pour
    // must then use up the canister itself and not whatever is held, and one canister gives two
    // litres.
    const auto watch = Take("watch");
    const Ref<StartCanister> canister = The<MissionFillCar>().canister1;
    Fetch(*canister);
    Use(The<StartFillCarTrigger>());
    Press(Key::Digit1);
    RunSeconds(1.1);
    EXPECT_FALSE(canister);
    EXPECT_EQ(HeldObject(), watch);
    EXPECT_THAT(Slots(), testing::ElementsAre("watch", "", "", "", "", ""));
    EXPECT_EQ(Litres(), 2);
}

TEST_F(StoryTest, AWeaponCanBeChosenOnlyOnceTheStoryHasHandedItOut) {
    const auto choose = [](Key key) {
        Press(Key::Tab);
        Press(key);
        // If the cards are still open, the choice was refused, and they are closed here so that
        // the next call starts from the same state.
        if (Shows("Cards")) Press(Key::Tab);
        const Weapon* weapon = FindInScene<Weapon>();
        return weapon ? weapon->weaponType : WeaponType::None;
    };
    Begin(kGrabRevolver);
    EXPECT_EQ(choose(Key::Digit3), WeaponType::None);
    EXPECT_EQ(choose(Key::Digit2), WeaponType::Machete);
    Use(The<StartRevolver>());
    // Empties the hands first, so that the Colt found next can only come from the choice itself.
    EXPECT_EQ(choose(Key::Digit1), WeaponType::None);
    EXPECT_EQ(choose(Key::Digit3), WeaponType::Colt);
}

TEST_F(StoryTest, AConversationShowsAtMostFourAnswersAndBeginsAfreshEachTime) {
    Begin();
    Object& speaker = Build("Speaker", [](Object& root) {
        auto& first = root.Add<TestDialogueItem1>();
        first.npcText = "First";
        // Five answers are given to a panel that shows four, so key 4 picks the last one on show.
        // It leads to the second item, whose single answer ends the conversation.
        first.playerAnswersText = {"a", "b", "c", "d", "e"};
        auto& second = root.Add<TestDialogueItem2>();
        second.playerAnswersText = {"a"};
        auto& trigger = root.Add<TestDialogueTrigger>();
        trigger.dialogueHolder = root.Add<DialogueHolder>();
        trigger.dialogueHolder->dialogueItems = {first, second};
    });
    // The second round must open with the first item again, and the log has to hold the closing
    // line twice.
    for (int time = 0; time < 2; ++time) {
        speaker.Require<TestDialogueTrigger>().UseObject();
        EXPECT_EQ(The<DialoguePanel>().dialogueText->GetText(), "First");
        Press(Key::Digit4);
        EXPECT_TRUE(Shows("Answer1") && !Shows("Answer2"));
        Press(Key::Digit1);
        EXPECT_FALSE(Shows("Dialogue"));
    }
    EXPECT_THAT(log.Lines(LogLevel::Info), testing::Contains("First answer action from item 2 End Dialogue").Times(2));
}

TEST_F(StoryTest, TheBroadcastHoldsTheWalkerStill) {
    Begin(kFixRadio);
    Fetch(The<RadioTransistor>());
    UseInVan(The<RadioFixTrigger>());
    const Point listening = Walker().Position();
    hands::Hold(Key::S);
    // The key stays down the whole time. The walker must still be in place 1.5 s after the voice
    // ends and have moved a second later, so the release falls in between without another key
    // press.
    RunSeconds(The<MissionFixRadio>().broadcast->Length() + 1.5);
    EXPECT_LT(Distance(Walker().Position(), listening), 0.05f);
    RunSeconds(1);
    EXPECT_GT(Distance(Walker().Position(), listening), 0.3f);
}

TEST_F(StoryTest, TheLeaderOpensTheBarrierAndALateAnswerDoesNothing) {
    Begin(kTalkToTownBoss);
    const Ref<Object> barrier = The<TalkToBossMissionController>().blockWayObjects.front();
    Use(The<LeaderDialogueTrigger>());
    EXPECT_TRUE(Shows("Answer2") && !Shows("Answer3"));
    // Kept so that its click can be raised after the panel has closed, as a late answer would be.
    const Button& answer = hands::FindWidget("Answer1")->Require<Button>();
    // The barrier opens before the conversation is over, so the loop stops there and one more
    // answer ends it.
    for (int i = 0; i < 10 && barrier->IsActive(); ++i) Press(Key::Digit2);
    EXPECT_FALSE(barrier->IsActive());
    Press(Key::Digit1);
    EXPECT_FALSE(Shows("Dialogue"));

    // Raised straight on the button, since a click could not reach it while hidden. It must
    // neither reopen the conversation nor move the story on a second time.
    answer.onClick.Raise();
    EXPECT_FALSE(Shows("Dialogue"));
    EXPECT_EQ(Current(), kReachDesert);
}

}  // namespace

}  // namespace ll
