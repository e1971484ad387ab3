#include "content/road/Pieces.h"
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

}  // namespace
}  // namespace ll::road
