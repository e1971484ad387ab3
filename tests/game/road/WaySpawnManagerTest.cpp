/*
 * Checks how a road of way pieces grows, drops its tail, fills its houses and picks patrol loops,
 * all inside a small simulated world. Template builders make the pieces and items, and the fixture
 * joins them into a running road before each test body starts. Many tests then place further
 * pieces and read the result from the object tree: names tell which list a piece came from, active
 * houses tell what was opened, and item pointers tell what was put where. Two later tests
 * instantiate pieces directly instead of growing the road.
 */
#include <set>

#include <gmock/gmock.h>

#include "game/player/items/Items.h"
#include "game/player/items/ItemsHolder.h"
#include "game/road/House.h"
#include "game/road/SpawnPieceTrigger.h"
#include "game/road/Tags.h"
#include "game/road/WayPiece.h"
#include "game/road/WaySpawnManager.h"
#include "game/road/car/CarManagement.h"
#include "game/road/enemies/EnemyPatrolWay.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/TestWorld.h"

namespace ll {
namespace {

using testing::ElementsAre;

constexpr float kLength = 100;
const ObjectData kTrinket{"trinket", "Trinket"};
const ObjectData kPart{"part", "Part"};
const ObjectData kFuel{"fuel", "Fuel"};

// The builder holds a reference to kind and stores its address in the item, so kind must outlive
// the template. The counts below compare that address, so a copy of kPart would not match.
Template<PickableObject> Item(const ObjectData& kind) {
    return {kind.uniqueName, [&kind](Object& root) { root.Add<PickableObject>().objectData = &kind; }};
}

// A piece placed at z 100 ends at 200, where the next one goes, and has its trigger centred at
// 190.
Template<WayPiece> Piece(std::string name) {
    return {std::move(name), [](Object& root) {
                root.Add<WayPiece>().spawnNewPiecePoint = root.AddChild("End", kForward * kLength);
                root.AddChild("Blocker").Add<NoWayCollider>().Owner().SetActive(false);
                Object& trigger = root.AddChild("Trigger", kForward * (kLength - 10));
                trigger.Add<BoxCollider>().SetSize({20, 10, 2}).SetTrigger(true);
                trigger.Add<SpawnPieceTrigger>();
                for (const char* houseName : {"First House", "Second House"}) {
                    Object& house = root.AddChild(houseName);
                    // Houses begin inactive, and a search without Inactive::Include passes over
                    // inactive objects, so a house found that way has been opened since.
                    house.SetActive(false);
                    house.Add<House>();
                    for (int i = 0; i < 3; ++i) house.AddChild("Point").Add<HouseSpawnItemPoint>();
                }
            }};
}

class WaySpawnManagerTest : public testing::Test, protected TestWorld {
protected:
    WaySpawnManagerTest() {
        WayPiece& start = Piece("Start").Instantiate();
        Build("Road", [&](Object& root) {
            auto& items = root.Add<ItemsHolder>();
            items.allItemsPrefabs = {Item(kTrinket), Item(kPart), Item(kFuel)};
            items.randomSpawnObjects = {Item(kTrinket)};
            road = root.Add<WaySpawnManager>();
            road->startWayPiece = start;
            road->firstPieceSpawnPoint = start.spawnNewPiecePoint;
            // With one template in each list, the name of a placed piece is enough to tell which
            // list it was drawn from.
            road->wayPieces = {Piece("First")};
            road->oftenWayPieces = {Piece("Common")};
            road->rareWayPieces = {Piece("Rare")};
        });
        RunFrames();
    }

    // The returned object lives only while the road keeps it: it survives two more calls and is
    // destroyed by the third, so read it before placing on.
    Object& PlaceNext() {
        road->SpawnNextPiece(*road->GetLastWayPiece());
        RunFrames();
        return road->GetLastWayPiece()->Owner();
    }

    Ref<WaySpawnManager> road;
};

TEST_F(WaySpawnManagerTest, KeepsThreePiecesAndClosesTheWayBack) {
    // A Ref turns false once its object is destroyed, which lets the test ask about the start
    // piece after it is gone.
    const Ref<Object> start = road->GetCurrentWayPiece()->Owner();
    const Ref<Object> first = road->GetLastWayPiece()->Owner();

    EXPECT_EQ(PlaceNext().Position().z, 2 * kLength);
    EXPECT_TRUE(start->Find("Blocker")->IsActive());
    EXPECT_FALSE(first->Find("Blocker")->IsActive());

    PlaceNext();
    EXPECT_FALSE(start);
    EXPECT_TRUE(first->Find("Blocker")->IsActive());
    EXPECT_EQ(FindAllInScene<WayPiece>().size(), 3u);
}

TEST_F(WaySpawnManagerTest, ACarOfManyCollidersPlacesOnePieceAndOthersPlaceNone) {
    const auto enter = [&](const char* tag) {
        const auto build = [tag](Object& root) {
            root.SetTag(tag);
            // Without gravity the body stays inside the trigger for all three frames. Each of its
            // three colliders overlaps the trigger, yet the car may add only one piece.
            root.Add<RigidBody>().useGravity = false;
            for (const float x : {-1.0f, 0.0f, 1.0f}) root.Add<BoxCollider>().SetCenter(kRight * x);
        };
        // The first piece sits at z 100, so its trigger is at 190, which is 2 * 100 - 10.
        Object& body = Build("Body", build, {0, 0, 2 * kLength - 10});
        RunFrames(3);
        body.DestroyNow();
        return road->GetLastWayPiece()->Owner().Position().z;
    };
    EXPECT_EQ(enter(tags::kPlayer), kLength);
    EXPECT_EQ(enter(tags::kCar), 2 * kLength);
    // The second car enters the same trigger, which has already placed its piece, so the last
    // piece stays at 200.
    EXPECT_EQ(enter(tags::kCar), 2 * kLength);
}

TEST_F(WaySpawnManagerTest, DrawsRarePiecesAndHousesAtTheirOdds) {
    constexpr int kPieces = 900;
    int rare = 0;
    int withHouses = 0;
    for (int i = 0; i < kPieces; ++i) {
        const Object& piece = PlaceNext();
        rare += piece.Name() == "Rare";
        withHouses += piece.GetInChildren<House>() != nullptr;
    }
    // The expected counts are 180 rare pieces and 300 with houses. For independent draws the
    // standard deviations are about 12 and 14, so both margins exceed three of them and chance
    // failures are scarce.
    EXPECT_NEAR(rare, kPieces / 5, 40);
    EXPECT_NEAR(withHouses, kPieces / 3, 45);
}

TEST_F(WaySpawnManagerTest, EachPieceOfAKindComesOnceBeforeAnyComesAgain) {
    road->oftenWayPieces = {Piece("Farm"), Piece("Canyon"), Piece("Lake")};
    std::vector<std::string> often;
    while (often.size() < 60) {
        const std::string& name = PlaceNext().Name();
        // Rare pieces come from another list and may fall between any two of these, so they are
        // left out before the rounds are cut.
        if (name != "Rare") often.push_back(name);
    }
    for (std::size_t round = 0; round < often.size(); round += 3) {
        const std::set<std::string> dealt(often.begin() + round, often.begin() + round + 3);
        EXPECT_EQ(dealt.size(), 3u) << "round " << round / 3;
    }
    // Rounds of three distinct names could still meet badly, with Lake ending one and opening the
    // next. This rules that out too.
    EXPECT_EQ(std::ranges::adjacent_find(often), often.end());
}

TEST_F(WaySpawnManagerTest, AQueuedPieceComesNextOnceAndWithoutHouses) {
    std::vector<std::string> raised;
    road->OnNewWayPieceSpawn.Add(road, [&] { raised.emplace_back("new"); });
    road->OnUniquePieceSpawn.Add(road, [&] { raised.emplace_back("unique"); });
    road->SpawnUniqueWayPieceEvent(Piece("Town"));

    const Object& town = PlaceNext();
    EXPECT_EQ(town.Name(), "Town");
    EXPECT_EQ(town.GetInChildren<House>(), nullptr);
    EXPECT_NE(PlaceNext().Name(), "Town");
    EXPECT_THAT(raised, ElementsAre("new", "unique", "new"));
}

TEST_F(WaySpawnManagerTest, TheUniqueItemLiesInTheFirstHouseOfEveryPieceWithRoomForHouses) {
    const auto partsIn = [](const Object& tree) {
        return std::ranges::count(tree.GetAllInChildren<PickableObject>(), &kPart, &PickableObject::objectData);
    };
    road->SpawnUniqueItemEvent(&kPart);
    int found = 0;
    for (int i = 0; i < 40; ++i) {
        const Object& piece = PlaceNext();
        // Closed houses count here, so a piece whose houses all stayed shut is not skipped but
        // fails the checks below.
        if (!piece.GetInChildren<House>(Inactive::Include)) continue;
        ++found;
        EXPECT_EQ(partsIn(*piece.Find("First House")), 1);
        EXPECT_EQ(partsIn(piece), 1);
    }
    // Guards against a pass in which every piece was skipped and nothing was checked.
    EXPECT_GT(found, 0);

    road->StopSpawnUniqueItemEvent();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(partsIn(PlaceNext()), 0);
}

TEST_F(WaySpawnManagerTest, NoTwoItemsShareALootPointEvenInAHouseFilledTwice) {
    road->SpawnUniqueItemEvent(&kPart);
    int filled = 0;
    for (int i = 0; i < 60; ++i) {
        for (const HouseSpawnItemPoint* point : PlaceNext().GetAllInChildren<HouseSpawnItemPoint>(Inactive::Include)) {
            EXPECT_LE(point->Owner().GetAllInChildren<PickableObject>(Inactive::Include).size(), 1);
            filled += point->IsTaken();
        }
    }
    EXPECT_GT(filled, 0);
}

TEST_F(WaySpawnManagerTest, AnEnemyPatrolsRoundAnOpenHouseWheneverThePieceHasOne) {
    const auto loop = [](Object& root, const char* name, const Vec3& middle) {
        EnemyPatrolWay& way = root.AddChild(name).Add<EnemyPatrolWay>();
        // Around the left house at (-30, 50) the corners span x -39 to -21 and z 41 to 56, so the
        // loop encloses it. The field loop spans z 82 to 97 and encloses no house.
        for (const Vec3& corner : {Vec3{-9, 0, -8}, Vec3{9, 0, -8}, Vec3{9, 0, 7}, Vec3{-9, 0, 7}})
            way.patrolPoints.emplace_back(way.Owner().AddChild("Point", middle + corner));
    };
    const Template<WayPiece> farm{
        "Farm", [&](Object& root) {
            root.Add<WayPiece>();
            for (const float x : {-30.0f, 30.0f}) {
                Object& house = root.AddChild(x < 0 ? "Left House" : "Right House", {x, 0, 50});
                house.SetActive(false);
                house.Add<House>().Owner().AddChild("Point").Add<HouseSpawnItemPoint>();
                loop(root, x < 0 ? "Left Round" : "Right Round", {x, 0, 49});
            }
            loop(root, "Field Round", {0, 0, 90});
        }};
    const auto drawn = [](const WayPiece& piece) {
        std::set<std::string> names;
        for (int i = 0; i < 60; ++i) names.insert(piece.GetRandomPatrolWay()->Owner().Name());
        return names;
    };
    WayPiece& shut = farm.Instantiate({0, 0, 1000});
    RunFrames();
    // With both houses shut any loop may be drawn. If the three are equally likely, 60 draws miss
    // a given one with a chance of (2/3)^60, which is negligible. The set is sorted, hence the
    // alphabetical order.
    EXPECT_THAT(drawn(shut), ElementsAre("Field Round", "Left Round", "Right Round"));

    for (int i = 0; i < 10; ++i) {
        WayPiece& piece = farm.Instantiate({0, 0, 2000.0 + 200 * i});
        RunFrames();
        piece.ActiveRandomHouses();
        std::set<std::string> open;
        for (const char* side : {"Left", "Right"}) {
            if (piece.Owner().Find(std::string(side) + " House")->IsActive()) open.insert(std::string(side) + " Round");
        }
        // Only loops round open houses may be drawn. This also demands at least one open house,
        // since an empty set could never equal the names drawn.
        EXPECT_EQ(drawn(piece), open);
    }
}

TEST_F(WaySpawnManagerTest, AKindMissingFromTheCatalogueIsLoggedAndNotPlaced) {
    const ObjectData unknown{"unknown", "Unknown"};
    road->GetLastWayPiece()->ActiveHousesWithUniqueItem(&unknown);
    EXPECT_THAT(log.Errors(), ElementsAre("Item prefab not found for object data: unknown"));
}

TEST_F(WaySpawnManagerTest, ADryTankPutsACanisterInAHouseButNeverBesideTheStorysItem) {
    // A car management that knows no car reads an empty tank.
    Build("Car", [](Object& root) { root.Add<CarManagement>(); });
    road->fuelData = &kFuel;
    // With no random items left, anything SpawnItems adds to the house has to be the canister.
    ItemsHolder::Instance->randomSpawnObjects.clear();
    const auto count = [](const Object& house, const ObjectData& kind) {
        return std::ranges::count(house.GetAllInChildren<PickableObject>(), &kind, &PickableObject::objectData);
    };
    for (int i = 0; i < 10; ++i) {
        Object& house = *Piece("Lone").Instantiate().Owner().Find("First House");
        // The house is opened by hand because the count sees active objects only.
        house.SetActive(true);
        House& loot = house.Require<House>();
        loot.SpawnUniqueItem(&kPart);
        EXPECT_EQ(count(house, kPart), 1);
        EXPECT_EQ(count(house, kFuel), 0);
        loot.SpawnItems();
        EXPECT_EQ(count(house, kFuel), 1);
    }
    // This line shows the second field of ObjectData, while the missing prefab error shows the
    // first.
    EXPECT_THAT(log.Lines(LogLevel::Info), testing::Contains("Item Part is spawned"));
}

}  // namespace

}  // namespace ll
