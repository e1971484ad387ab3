/*
 * Checks that what lies by the road can be fetched on foot. The first test lays one road piece of
 * each listed kind, fills its loot points and sends a robot from the centre line to each thing and
 * back. The second heaps larger loot on the story's transistor and has the story player finish the
 * mission in spite of it. In both, Begin starts the game before the road or the robot is used.
 */
#include "content/road/Pieces.h"
#include "game/player/items/Items.h"
#include "game/road/House.h"
#include "game/story/MissionManager.h"
#include "game/story/missions/MissionFixRadio.h"
#include "tests/game/GameTest.h"
#include "tests/playtest/robot/Robot.h"
#include "tests/playtest/robot/StoryPlayer.h"

namespace ll {
namespace {

class ReachTest : public GameTest {
protected:
    /// With every house open and the transistor, the smallest thing that must be found, on every loot point.
    Object& PlaceFullyStocked(const Template<WayPiece>& kind) {
        WaySpawnManager& road = *WaySpawnManager::Instance;
        // The same getter gives the piece to build on before this call and the new piece after it.
        road.SpawnUniquePiece(kind, *road.GetLastWayPiece());
        Object& piece = road.GetLastWayPiece()->Owner();
        // The houses are opened first, because the search for loot points below does not ask for
        // inactive children.
        for (House* house : piece.GetAllInChildren<House>(Inactive::Include)) house->Owner().SetActive(true);
        for (HouseSpawnItemPoint* point : piece.GetAllInChildren<HouseSpawnItemPoint>()) {
            point->SpawnItem(items::TemplateOf(Kind("transistor")));
        }
        const Object& start = *road.GetCurrentCarResetPoint();
        Van().Require<RigidBody>().SetPose(start.Position(), start.Rotation());
        return piece;
    }

    template <class Thing>
    void ExpectAllInReach(const Object& piece) {
        for (Thing* thing : piece.GetAllInChildren<Thing>()) {
            const Object& object = thing->Owner();
            // A fresh robot for each thing, so that trouble with one is not carried over to the
            // next.
            Robot robot;
            StandAt(road::CentreLineAt(object.Position().z).value());
            EXPECT_TRUE(robot.Approach(object)) << piece.Name() << ": the robot " << robot.Trouble();
            // The way back counts too: a thing that can be reached from a spot with no way out
            // would fail here.
            EXPECT_TRUE(robot.WalkTo(road::CentreLineAt(object.Position().z).value()))
                << piece.Name() << ": the robot " << robot.Trouble();
        }
    }
};

TEST_F(ReachTest, WhateverLiesByTheRoadCanBeFetchedOnFoot) {
    Begin();
    std::vector<Template<WayPiece>> kinds = road::CommonPieces();
    std::ranges::copy(road::RarePieces(), std::back_inserter(kinds));
    std::ranges::copy(road::TraderPieces(), std::back_inserter(kinds));
    // The town wants a callback for its sites, and one that does nothing is enough here.
    kinds.push_back(road::TownPiece([](const road::TownSite& /*site*/) {}));
    for (const Template<WayPiece>& kind : kinds) {
        const Object& piece = PlaceFullyStocked(kind);
        ExpectAllInReach<PickableObject>(piece);
        ExpectAllInReach<ItemFirstAid>(piece);
    }
}

TEST_F(ReachTest, TheTransistorIsFoundUnderTheLootThatFellOnItsPoint) {
    Begin(story::kFindRadioDetail);
    const RadioTransistor& transistor = TravelTo<RadioTransistor>();
    // A house may be filled twice, and its loot may land on the story's point: the largest thing hides the others.
    Object& point = *transistor.Owner().Parent();
    for (const char* kind : {"necklace", "tool box"})
        items::TemplateOf(Kind(kind)).Instantiate(point.Position(), {}, &point);
    RunFrames();

    StoryPlayer player(robot);
    ASSERT_TRUE(player.PlayMission()) << robot.Trouble();
    EXPECT_TRUE(MissionManager::Instance->GetCurrentMission(story::kFindRadioDetail)->IsFinished());
    // A superset, since the pockets may hold other things that the robot picked up on the way.
    EXPECT_THAT(Slots(), testing::IsSupersetOf({"transistor", "necklace", "tool box"}));
}

}  // namespace
}  // namespace ll
