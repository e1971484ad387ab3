/*
 * Checks how one mission hands over to the next, using plain missions on a bare HUD rather than
 * the game's story. The fixture's constructor builds the panels that the chain writes to; a test
 * then calls Begin with mission ids, which adds the manager and its missions. From there a test
 * finishes missions directly, or with a car in a trigger, and lets time pass. What happened is
 * read from the four texts joined by Shown, the saved money and the state of the missions.
 */
#include <limits>

#include <gmock/gmock.h>

#include "game/road/Tags.h"
#include "game/shell/BackgroundCanvas.h"
#include "game/shell/SavedData.h"
#include "game/story/MissionManager.h"
#include "game/story/MissionPanel.h"
#include "game/story/missions/MissionReachTown.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace ll {
namespace {

constexpr int kReward = 150;

class MissionChainTest : public testing::Test, protected TestWorld {
protected:
    MissionChainTest() {
        Build("Hud", [this](Object& root) {
            panel = root.Add<MissionPanel>();
            panel->missionHeaderText = root.Add<Text>();
            panel->missionValuesText = root.Add<Text>();
            panel->informPanel = root.Add<MissionInformPanel>();
            panel->informPanel->informText = root.Add<Text>();
            panel->informPanel->moneyText = root.Add<Text>();
            auto& canvas = root.Add<BackgroundCanvas>();
            canvas.missionPanel = panel;
            canvas.carDistanceText = root.Add<Text>();
        });
    }

    // The missions are kept in the order given, so an index into them is a position and not an id:
    // with {0, 0, 2}, the last one has id 2 and index 2, but index 1 has id 0.
    void Begin(std::initializer_list<int> ids) {
        Build("Story", [&](Object& root) {
            root.Add<MissionManager>();
            for (const int id : ids) {
                auto& mission = root.AddChild("Mission").Add<Mission>();
                // Switched off from the start, so that it is left to the manager to wake the one
                // whose turn it is.
                mission.Owner().SetActive(false);
                mission.missionID = id;
                mission.moneyReward = kReward;
                mission.missionHeader = fmt::format("Title {}", id);
                mission.missionValues = fmt::format("Hint {}", id);
                missions.emplace_back(mission);
            }
        });
        RunFrames();
    }

    /// The announcement, its reward line, the title and the hint.
    std::string Shown() const {
        // Empty texts leave only the bars, so "|||" is a blank screen.
        return fmt::format("{}|{}|{}|{}", panel->informPanel->informText->GetText(),
                           panel->informPanel->moneyText->GetText(), panel->missionHeaderText->GetText(),
                           panel->missionValuesText->GetText());
    }

    Ref<MissionPanel> panel;
    std::vector<Ref<Mission>> missions;
};

TEST_F(MissionChainTest, HandsOverOnSchedule) {
    Begin({0, 1});
    RunSeconds(6.2);
    EXPECT_EQ(Shown(), "||Title 0|Hint 0");

    // From here the clock starts again: the completion and its reward show at once, are gone by
    // 2.5 s, the next title is announced by 3.5 s, and by 6.5 s it has moved to the panel with its
    // hint.
    missions[0]->FinishMission();
    EXPECT_EQ(Shown(), "Mission Complete|+150$||");
    EXPECT_EQ(SavedData::Money(), kReward);
    EXPECT_FALSE(missions[0]->Owner().IsActive());
    EXPECT_TRUE(missions[1]->Owner().IsActive());
    RunSeconds(2.5);
    EXPECT_EQ(Shown(), "|||");
    RunSeconds(1);
    EXPECT_EQ(Shown(), "Title 1|||");
    RunSeconds(3);
    EXPECT_EQ(Shown(), "||Title 1|Hint 1");
}

TEST_F(MissionChainTest, TheLastOfATwiceUsedIdRunsAndAGapEndsTheChain) {
    Begin({0, 0, 2});
    RunSeconds(4);
    EXPECT_FALSE(missions[0]->IsStarted());
    EXPECT_TRUE(missions[1]->IsStarted());
    // The next id would be 1, which no mission has, so the mission with id 2 must not be reached.
    missions[1]->FinishMission();
    RunSeconds(10);
    EXPECT_FALSE(missions[2]->IsStarted());
}

TEST_F(MissionChainTest, AMissionFinishedDuringItsWaitNeverStarts) {
    Begin({0, 1});
    RunSeconds(1);
    missions[0]->FinishMission();
    RunSeconds(4);
    EXPECT_FALSE(missions[0]->IsStarted());
    EXPECT_TRUE(missions[1]->IsStarted());
}

TEST_F(MissionChainTest, AMissionFinishedDuringItsAnnouncementLeavesNoTitleBehind) {
    Begin({0});
    // Five seconds in, the title is being announced and has yet to move to the panel. The waits
    // below pass the moment of that move, so a leftover step would show up as a title.
    RunSeconds(5);
    missions[0]->FinishMission();
    RunSeconds(1.5);
    EXPECT_EQ(Shown(), "Mission Complete|+150$||");
    RunSeconds(5);
    EXPECT_EQ(Shown(), "|||");
}

TEST_F(MissionChainTest, ACarOfManyCollidersFinishesAMissionOnce) {
    Begin({0, 1, 2});
    const Ref<Object> trigger = Build("Town", [](Object& root) {
        root.Add<BoxCollider>().SetSize(Vec3(10)).SetTrigger(true);
        root.Add<EnterTownTrigger>();
    });
    Build("Car", [](Object& root) {
        root.SetTag(tags::kCar);
        root.Add<RigidBody>();
        // Three colliders on one body can each set off the trigger. Counting them separately would
        // pay several rewards and carry the chain past mission 1.
        for (const float x : {-1.0f, 0.0f, 1.0f}) root.Add<BoxCollider>().SetCenter(kRight * x);
    });
    RunFrames(3);
    EXPECT_FALSE(trigger);
    EXPECT_EQ(MissionManager::Instance->CurrentMissionID(), 1);
    EXPECT_EQ(SavedData::Money(), kReward);
}

TEST_F(MissionChainTest, TheRewardCannotOverflowTheSavedMoney) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // One below the largest int, so adding the reward of 150 would overflow; the sum has to stop
    // at the limit.
    SavedData::SetMoney(kMost - 1);
    Begin({0});
    missions[0]->FinishMission();
    EXPECT_EQ(SavedData::Money(), kMost);
}

}  // namespace

}  // namespace ll
