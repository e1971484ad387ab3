#include <set>

#include "content/road/Pieces.h"
#include "content/road/houses/HouseDesign.h"
#include "game/road/House.h"
#include "tests/game/GameTest.h"

namespace ll::road {
namespace {

using Houses = GameTest;

TEST_F(Houses, TheSmallestItemCanBeTakenFromEveryLootPoint) {
    Begin();
    const Template<PickableObject> transistor = items::TemplateOf(items::KindOf(items::Transistor()));
    // Between them these two have every floor plan, on both sides of the road.
    for (const Template<WayPiece>& recipe : CommonPieces()) {
        if (recipe.Name() != "Pinewood" && recipe.Name() != "Farm") continue;
        WaySpawnManager::Instance->SpawnUniqueWayPieceEvent(recipe);
        TravelOnePiece();
        const Object& piece = WaySpawnManager::Instance->GetLastWayPiece()->Owner();
        for (const auto& house : piece.GetAllInChildren<House>(Inactive::Include)) {
            house->Owner().SetActive(true);
            StandAt(*CentreLineAt(house->Owner().Position().z));
            for (const auto& point : house->Owner().GetAllInChildren<HouseSpawnItemPoint>()) {
                point->SpawnItem(transistor);
                ASSERT_TRUE(robot.Take(*point->Owner().Children().front())) << robot.Trouble();
                PlayerObjectHolder::Instance->DestroyObject();
            }
        }
    }
}

/// The highest corner of a ruin near its chimney, where a fire leaves most or least standing.
float ChimneyHeight(const kit::Model& ruin, const Vec3& foot) {
    float highest = 0;
    for (const kit::Face& face : ruin.faces) {
        for (const Vec3& corner : face.corners) {
            if (std::abs(corner.x - foot.x) < 0.8f && std::abs(corner.z - foot.z) < 0.8f)
                highest = std::max(highest, corner.y);
        }
    }
    return highest;
}

TEST(Ruins, DifferFromPlotToPlotAndStayWithinTheHouse) {
    for (const HouseDesign* design : {&houses::BrownCabin(), &houses::TealCottage(), &houses::WhiteRanch()}) {
        // What stands of the house itself: its walls, porch and whole chimney.
        Bounds house;
        for (const kit::Face& face : design->solid.faces) {
            for (const Vec3& corner : face.corners) house.Encapsulate(corner);
        }
        std::set<int> chimneys;
        std::set<std::size_t> shapes;
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            const Ruin ruin = BurntDown(*design, seed);
            shapes.insert(ruin.looks.faces.size());
            const float chimney = ChimneyHeight(ruin.looks, design->chimneyFoot);
            EXPECT_LE(chimney, design->chimneyTop);
            chimneys.insert(chimney > design->chimneyTop - 0.1f ? 2 : chimney > 3 ? 1 : 0);
            for (const kit::Face& face : ruin.looks.faces) {
                for (const Vec3& corner : face.corners) {
                    // Below this only weeds and stones lie, which stand by the house as they do by the ruin.
                    if (corner.y <= 1) continue;
                    EXPECT_TRUE(house.Contains(corner)) << corner.x << ", " << corner.y << ", " << corner.z;
                }
            }
        }
        EXPECT_EQ(chimneys.size(), 3u) << "standing, without its stack, down to the hearth";
        EXPECT_GT(shapes.size(), 1u);
    }
}

}  // namespace
}  // namespace ll::road
