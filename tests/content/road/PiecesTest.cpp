#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/road/Pieces.h"
#include "content/road/builder/Flora.h"
#include "content/road/builder/Pass.h"
#include "game/player/items/Items.h"
#include "game/road/House.h"
#include "game/road/SpawnPieceTrigger.h"
#include "game/road/Tags.h"
#include "game/road/WayPiece.h"
#include "game/road/enemies/EnemyPatrolWay.h"
#include "game/road/props/SwingingGate.h"
#include "game/road/props/TraderTrigger.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Occluder.h"
#include "tests/support/TestWorld.h"

namespace ll::road {
namespace {

// Decides what CheckTheRunOut and CheckWhatThereIsToFind expect: houses and patrols on Common and
// Rare pieces only, fuel on all but Common, and the collider that asks for a car on First alone.
enum class Kind { First, Common, Rare, Stop };

struct Case {
    Template<WayPiece> recipe;
    Kind kind;
};

// GoogleTest finds this by its name and signature and prints the piece's name for a failed case
// instead of its raw bytes.
void PrintTo(const Case& piece, std::ostream* out) {
    *out << piece.recipe.Name();
}

std::vector<Case> EveryPiece() {
    // The town's barrier is switched off so that the piece is checked with its road open.
    std::vector<Case> cases = {{TownPiece([](const TownSite& town) { town.barrier.SetActive(false); }), Kind::Stop}};
    for (const auto& recipe : TraderPieces()) cases.push_back({recipe, Kind::Stop});
    for (const auto& recipe : FirstPieces()) cases.push_back({recipe, Kind::First});
    for (const auto& recipe : CommonPieces()) cases.push_back({recipe, Kind::Common});
    for (const auto& recipe : RarePieces()) cases.push_back({recipe, Kind::Rare});
    return cases;
}

const QueryFilter kSolids{kDefaultRaycastLayers, Triggers::Ignore};
// Looks at a single layer, so a ray passes through scenery and stops at the walls that bound the
// piece.
const QueryFilter kWalls{LayerMask{}.With(kIgnoreRaycastLayer), Triggers::Ignore};

/// Something solid lies just under the place.
bool IsSupported(const Point& place) {
    // The ray starts 5 cm above the place and is 10 cm long, so a surface up to 5 cm below it
    // counts, but not one further down.
    return Physics::Raycast(place + kUp * 0.05f, -kUp, 0.1f, kSolids).has_value();
}

/// A walker gets from `start` to within `reach` of the place, with no wall between.
bool CanWalkTo(const Point& start, const Point& place, float reach) {
    std::vector<Point> corners;
    NavMesh::CalculatePath(corners, start, place);
    // A path may end short of the place, so its last corner is what counts. Height is left out: an
    // item on a shelf passes if the walker can stand close enough beside it.
    return !corners.empty() && Length(Flat(corners.back() - place)) <= reach;
}

/// The ground's outline where it crosses this z, from left to right.
std::vector<Vec3> CrossSection(const Object& piece, float z) {
    std::vector<Vec3> section;
    for (const auto& renderer : piece.Find("Scenery")->GetAllInChildren<MeshRenderer>()) {
        // The ground is told from other scenery by casting no shadow and having the default
        // material. Ground built otherwise would drop out of the section.
        if (renderer->castsShadows || renderer->GetMaterial() != Material::Default()) continue;
        for (const Vec3& corner : renderer->GetMesh()->positions) {
            // The comparison is exact, so the mesh needs a row of corners at precisely this z.
            // Taking z off again lets the sections at both ends of a piece be compared directly.
            if (corner.z == z && std::abs(corner.x) > kAsphaltHalfWidth + 1) section.push_back(corner - kForward * z);
        }
    }
    std::ranges::sort(section, {}, [](const Vec3& corner) { return corner.x; });
    // Neighbouring faces repeat their shared corners. Sorting has brought equal ones together, as
    // unique needs.
    section.erase(std::unique(section.begin(), section.end()), section.end());
    return section;
}

/// Baking is slow, so each piece is checked by one test with named steps.
class EachPiece : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        InstallContent();
        piece = GetParam().recipe.Instantiate();
        course = piece->Owner().Require<RoadCourse>().course;
        // A piece without a spawn trigger makes at() throw here, before any check runs.
        triggerZ = static_cast<float>(All<SpawnPieceTrigger>().at(0)->Owner().Position().z);
    }

    template <class T>
    std::vector<Ref<T>> All() const {
        // Inactive objects are included because houses and the NoWayCollider start switched off.
        return piece->Owner().GetAllInChildren<T>(Inactive::Include);
    }

    void CheckSeams() const {
        EXPECT_EQ(piece->spawnNewPiecePoint->Position(), Point(0, 0, course->Length()));
        const std::vector<Vec3> start = CrossSection(piece->Owner(), 0);
        // Two empty sections would be equal too, so this keeps the next comparison from passing on
        // nothing.
        ASSERT_GT(start.size(), 20u);
        EXPECT_EQ(start, CrossSection(piece->Owner(), course->Length()));
        // Both ends follow the one ridge profile, so any of these pieces can follow any other.
        for (const Vec3& corner : start) EXPECT_NEAR(corner.y, RidgeHeight(corner.x), 1e-4f);
    }

    /// The cover under the crest must lie wholly below the ground there, or what lies beyond would vanish in sight.
    void CheckTheCrestCoverIsUnderground() const {
        const float end = course->Length();
        const auto covers = All<Occluder>();
        const auto crest = std::ranges::find_if(
            covers, [&](const Ref<Occluder>& cover) { return std::abs(cover->Owner().Position().z - end) < 1e-3; });
        ASSERT_NE(crest, covers.end());
        const Object& cover = (*crest)->Owner();
        // The cover's upper edge may slope, so its height is interpolated at each ground corner.
        // With the edge running from 2 m at x = -10 to 4 m at x = 10, the ground at x = 5 must be
        // higher than 3.5 m.
        const Vec2 half = (*crest)->size * 0.5f;
        const Vec3 left = cover.TransformPoint({-half.x, half.y, 0}).ToVec3() - kForward * end,
                   right = cover.TransformPoint({half.x, half.y, 0}).ToVec3() - kForward * end;
        for (const Vec3& corner : CrossSection(piece->Owner(), end)) {
            if (corner.x < left.x || corner.x > right.x) continue;
            EXPECT_GT(corner.y, Lerp(left.y, right.y, InverseLerp(left.x, right.x, corner.x))) << corner.x;
        }
    }

    void CheckNothingIsSeenAppearing() const {
        // About two pixels from the spawn trigger; a guardrail on the crest stands behind the last piece's.
        const auto tolerance = [](float z) { return 1 + z * 0.004f; };
        for (const auto& renderer : All<MeshRenderer>()) {
            for (const Vec3& corner : renderer->GetMesh()->positions) {
                const Vec3 place = renderer->Owner().TransformPoint(corner).ToVec3();
                if (place.z > kFogHides - 20) continue;
                ASSERT_LE(place.y, HiddenBelow(place.x, place.z) + tolerance(place.z)) << place.x << ", " << place.z;
            }
        }
    }

    void CheckTheBendsAreGentle() const {
        constexpr float kChord = 2 * kRowLength;
        for (float z = kChord; z + kChord <= course->Length(); z += kRowLength) {
            const Vec3 a = Flat(course->At(z - kChord)), b = Flat(course->At(z)), c = Flat(course->At(z + kChord));
            // The circle through three points has a radius of |ab| |bc| |ca| / (2 |ab x bc|).
            const float twiceArea = ll::Length(Cross(b - a, c - b));
            // Three points in a line enclose no area. The road is straight there, and the division
            // below would be by zero.
            if (twiceArea < 1e-6f) continue;
            // For (0, 0), (5, 5) and (10, 0) the sides are 7.07, 7.07 and 10 and the cross product
            // is 50, so the radius is 500 / 100 = 5.
            const float radius = Distance(a, b) * Distance(b, c) * Distance(c, a) / (2 * twiceArea);
            EXPECT_GE(radius, kSharpestBend) << "at " << z;
        }
    }

    void CheckTheRoadIsClear() const {
        std::vector<RaycastHit> hits;
        for (float z = 0; z + kRowLength < course->Length(); z += kRowLength) {
            ASSERT_TRUE(IsSupported(*CentreLineAt(z + 1))) << z;
            // Spheres of radius 1.1 m, 2.2 m apart, just touch and together sweep 3.3 m to either
            // side. At 1.4 m up they reach from 0.3 to 2.5 m above the road, clear of its surface.
            for (float lane : {-2.2f, 0.0f, 2.2f}) {
                const Vec3 from = course->At(Spot{z, lane}) + kUp * 1.4f;
                Physics::SphereCastAll(hits, from, 1.1f, course->Direction(z + kRowLength / 2), kRowLength, kSolids);
                for (const RaycastHit& hit : hits)
                    EXPECT_TRUE(hit.collider->Owner().HasTag(tags::kCrashable)) << z << ", " << lane;
            }
        }
    }

    void CheckThereIsNoWayOff() const {
        for (float z = 0.3f; z < course->Length(); z += 2) {
            for (const Vec3& way : {kRight, -kRight}) {
                const Point above = course->At(z) + kUp * 25.0f;
                const auto wall = Physics::Raycast(above, way, 60, kWalls);
                ASSERT_TRUE(wall) << z;
                // Drops a ray just inside the wall. Starting 25 m above the road and 40 m long, it
                // finds ground down to 15 m below the road, of which the next check allows 3 m.
                const auto foot = Physics::Raycast(wall->point - way * 0.1f, -kUp, 40, kSolids);
                ASSERT_TRUE(foot) << z;
                EXPECT_GT(foot->point.y, course->At(z).y - 3) << "a pit at " << z;
            }
        }
    }

    void CheckTheRunOut() const {
        EXPECT_TRUE(All<SpawnPieceTrigger>().at(0)->Owner().Require<Collider>().IsTrigger());
        EXPECT_FALSE(All<NoWayCollider>().at(0)->Owner().IsActiveSelf());
        EXPECT_EQ(All<NoWayWithoutCarCollider>().size(), GetParam().kind == Kind::First ? 1u : 0u);
        const Point reset = piece->resetCarPoint->Position();
        // A car put back here stands beyond the trigger, with ground close beneath it.
        EXPECT_GT(reset.z, triggerZ + 5);
        EXPECT_TRUE(Physics::Raycast(reset, -kUp, 1.5f, kSolids));
    }

    void CheckWithinWalk(const Object& object, float reach) const {
        const Point place = object.Position();
        SCOPED_TRACE(testing::Message() << object.Name() << " at " << place.x << ", " << place.z);
        EXPECT_LT(place.z, triggerZ);
        // The walk starts on the road 15 m before the object, as for someone who comes along it.
        EXPECT_TRUE(CanWalkTo(*CentreLineAt(place.z - 15), place, reach));
    }

    void CheckWhatThereIsToFind() const {
        const Kind kind = GetParam().kind;
        const bool isRandom = kind == Kind::Common || kind == Kind::Rare;
        // Compares both ways: a First or Stop piece with a house fails just as a Common one
        // without.
        EXPECT_EQ(!All<House>().empty(), isRandom);
        EXPECT_EQ(!All<EnemyPatrolWay>().empty(), isRandom);
        // A first piece keeps its canister in the house that a new driver passes.
        EXPECT_EQ(!All<FuelCanister>().empty(), kind != Kind::Common);
        if (kind == Kind::First) {
            for (const auto& canister : All<FuelCanister>())
                EXPECT_TRUE(Physics::Raycast(canister->Owner().Position() + kUp * 0.5f, kUp, 4, kSolids));
        }
        for (const auto& house : All<House>()) {
            EXPECT_FALSE(house->Owner().IsActiveSelf());
            // Switched on before the loops below, which look for floors under the loot points and
            // for paths to them.
            house->Owner().SetActive(true);
            EXPECT_GE(house->Owner().GetAllInChildren<HouseSpawnItemPoint>().size(), 4u);
        }
        for (const auto& point : All<HouseSpawnItemPoint>()) {
            EXPECT_TRUE(IsSupported(point->Owner().Position()));
            CheckWithinWalk(point->Owner(), 1.6f);
        }
        for (const auto& canister : All<FuelCanister>()) CheckWithinWalk(canister->Owner(), 1);
        for (const auto& trader : All<TraderTrigger>()) CheckWithinWalk(trader->Owner(), 2.5f);
        for (const auto& way : All<EnemyPatrolWay>()) {
            // Patrol points get hardly any reach, since an enemy has to stand on them and not just
            // near them.
            for (const auto& point : way->patrolPoints) CheckWithinWalk(*point, 0.1f);
        }
    }

    /// Over the counter and round its ends alike, something that stops the walker lies between him and the trader.
    void CheckTheCounterIsNotClimbed() const {
        const Layer walker = Layer::Named(layers::kPlayer);
        LayerMask stops;
        for (int index = 0; index < Layer::kCount; ++index) {
            // Gathers the layers that the player collides with, so the rays below are stopped by
            // what would stop him.
            if (Physics::LayersCollide(walker, Layer{index})) stops = stops.With(Layer{index});
        }
        for (const auto& trader : All<TraderTrigger>()) {
            const Object& stall = trader->Owner();
            const Point keeper = stall.TransformPoint({0, 1.5f, 0});
            for (const Vec3& from : {Vec3{0, 1.8f, 2.5f}, Vec3{-3, 1.6f, 0}, Vec3{3, 1.6f, 0}}) {
                const Point start = stall.TransformPoint(from);
                const auto hit =
                    Physics::Raycast(start, keeper - start, Distance(start, keeper) - 0.5f, {stops, Triggers::Ignore});
                EXPECT_TRUE(hit) << "from " << from.x << ", " << from.z;
            }
        }
    }

    // Declared first, so the world is destroyed last, after the references into it.
    TestWorld test;
    Ref<WayPiece> piece;
    std::shared_ptr<const Course> course;
    float triggerZ = 0;
};

// A failed ASSERT leaves only its own check, and the later ones still run. The road is swept while
// the houses are still off, since CheckWhatThereIsToFind switches them on.
TEST_P(EachPiece, JoinsUnseenAndCanBeDrivenAndSearched) {
    CheckSeams();
    CheckTheCrestCoverIsUnderground();
    CheckTheBendsAreGentle();
    CheckNothingIsSeenAppearing();
    CheckTheRoadIsClear();
    CheckThereIsNoWayOff();
    CheckTheRunOut();
    CheckWhatThereIsToFind();
    test.RunSeconds(0.5);
    CheckTheCounterIsNotClimbed();
    EXPECT_TRUE(test.log.Errors().empty());
}

// The list is made while tests are being registered, before a TestWorld exists, so it holds
// recipes and no built pieces.
INSTANTIATE_TEST_SUITE_P(Road, EachPiece, testing::ValuesIn(EveryPiece()));

TEST(Flora, TreesStandInForThemselvesFromAfarAtTheirOwnSize) {
    const struct {
        const flora::Kinds& kinds;
        float mostFaces;  ///< of the tree's own
    } cases[] = {{flora::Pines(), 0.33f}, {flora::Oaks(), 0.33f}, {flora::FarPines(), 0.7f}};
    for (const auto& [kinds, mostFaces] : cases) {
        const flora::StandIns afar = flora::StandInsFor(kinds);
        ASSERT_TRUE(afar.kinds);
        ASSERT_EQ(afar.kinds->size(), kinds.size());
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            const kit::Model &near = kinds[i], &far = (*afar.kinds)[i];
            const Bounds nearBounds = near.GetBounds(), farBounds = far.GetBounds();
            EXPECT_LT(Length(farBounds.min - nearBounds.min), 0.1f) << i;
            EXPECT_LT(Length(farBounds.max - nearBounds.max), 0.1f) << i;
            EXPECT_LE(static_cast<float>(far.faces.size()), static_cast<float>(near.faces.size()) * mostFaces) << i;
        }
    }
    EXPECT_FALSE(flora::StandInsFor(flora::Bushes()).kinds);
}

TEST(StartYard, HoldsItsStoryWithinReachUntilTheGateGoes) {
    TestWorld test;
    InstallContent();
    const YardMarks& marks = Yard();
    WayPiece& yard = StartYard().Instantiate();
    SwingingGate& gate = YardGate().Instantiate(marks.gate.position, marks.gate.Rotation());
    EXPECT_FALSE(yard.Owner().GetInChildren<SpawnPieceTrigger>(Inactive::Include));

    for (const Mark& mark : {marks.van, marks.key, marks.accumulator, marks.canister1, marks.canister2,
                             marks.suppliesBox, marks.machete, marks.revolver, marks.firstAid}) {
        SCOPED_TRACE(testing::Message() << mark.position.x << ", " << mark.position.z);
        EXPECT_TRUE(IsSupported(mark.position));
        EXPECT_TRUE(CanWalkTo(marks.walker.position, mark.position, 1.4f));
    }

    const Point high = marks.van.position + kUp * 15.0f;
    // 180 rays, one every two degrees, must each meet a wall within 35 m, or the yard has a gap.
    for (float heading = 0; heading < 360; heading += 2) {
        EXPECT_TRUE(Physics::Raycast(high, Yaw(heading) * kForward, 35, kWalls)) << heading;
    }
    test.RunSeconds(1);
    // With the bar in place, a second of simulation must leave both directions of the leaves along
    // the x axis, that is, shut.
    for (const SwingingGate::Leaf& leaf : gate.leaves) EXPECT_NEAR(Dot(leaf.object->Right(), kRight), 1, 1e-4f);

    // Its bar gone, the gate swings wide, out of the yard.
    gate.bar->SetActive(false);
    test.RunSeconds(gate.swingSeconds + 0.5);
    for (const SwingingGate::Leaf& leaf : gate.leaves) {
        const WorldBounds swung = leaf.object->Require<MeshRenderer>().GetWorldBounds();
        EXPECT_GT(swung.min.z, marks.gate.position.z - 0.2);
        EXPECT_GT(swung.max.z, marks.gate.position.z + 3.5);
        // Takes the leaf's edge nearer to the middle: one from x = 3.8 to 4.2 gives 3.8, which
        // leaves room for the van.
        EXPECT_GT(std::min(std::abs(swung.min.x), std::abs(swung.max.x)), 3.5);
    }
    const float end = static_cast<float>(yard.spawnNewPiecePoint->Position().z);
    // Needs the gate open, so it comes after the swing. The sphere spans 0.2 to 4.2 m above the
    // van's mark and must meet nothing up to the end of the yard.
    EXPECT_FALSE(
        Physics::SphereCast(marks.van.position + kUp * 2.2f, 2, kForward, end, {LayerMask::All(), Triggers::Ignore}));
    for (const Vec3& corner : CrossSection(yard.Owner(), end)) EXPECT_NEAR(corner.y, RidgeHeight(corner.x), 1e-4f);
}

}  // namespace
}  // namespace ll::road
