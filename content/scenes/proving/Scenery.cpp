/*
 * Furnishes the proving ground with buildings, signs, trees, grass and crags, gathered into two
 * models in world space: what is seen and what cars hit. SceneryMaker works through the grounds
 * one method at a time. Its pieces go through Show, for looks alone, or Stand, for looks and a
 * collider, except the power wires, which are added directly. Show and Stand both set a piece at
 * the ground height found by FootAt. Positions are tied to the same areas that the ground and its
 * markings use.
 */
#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solids.h"
#include "content/models/scenery/Buildings.h"
#include "content/models/scenery/Fences.h"
#include "content/models/scenery/Nature.h"
#include "content/models/scenery/Props.h"
#include "content/models/scenery/Signs.h"
#include "content/models/scenery/Towers.h"
#include "content/models/scenery/Walls.h"
#include "content/models/scenery/Wrecks.h"
#include "content/scenes/proving/Models.h"
#include "platform/math/RandomSource.h"

namespace ll::proving {

using namespace kit;
using namespace models;
using namespace palette;

namespace {

/// The yaw at which something that faces +Z greets a car coming up from the paddock.
constexpr float kFacingStart = 180;

// One source of chance and one growing Scenery pass through all the steps, so an added or removed
// random draw changes what later steps place.
class SceneryMaker {
public:
    Scenery Make() {
        AddPaddock();
        AddGantry();
        AddCrashWall();
        AddStraight();
        AddSkidPad();
        AddWoods();
        AddGrass();
        AddLakeFlags();
        AddCrags();
        // The move spares a copy of both models and leaves nothing to rely on for a second call,
        // so a maker serves once.
        return std::move(scenery);
    }

private:
    /// Something that a car drives through.
    void Show(const Model& model, const Vec2& place, float yaw = 0, float scale = 1) {
        scenery.looks.Add(model, FootAt(place), Yaw(yaw), scale);
    }

    void Stand(const Model& model, const Vec2& place, float yaw = 0, float scale = 1) {
        Show(model, place, yaw, scale);
        // Same place, yaw and scale as the looks, so that the collider sits where the piece is
        // seen.
        scenery.solids.Add(Footprint(model), FootAt(place), Yaw(yaw), scale);
    }

    static bool IsPaved(const Vec2& place, float margin) {
        const auto covers = [&](const Area& area) { return area.Contains(place, margin); };
        return covers(kLake) || std::ranges::any_of(kAsphaltAreas, covers);
    }

    // Asphalt and lake lie at height 0; elsewhere the foot follows the meadow or the hills. The y
    // of a place is the world's Z.
    static Vec3 FootAt(const Vec2& place) { return {place.x, IsPaved(place, 0) ? 0 : GroundHeight(place), place.y}; }

    /// Open grass, at least this far from any track.
    static bool IsFree(const Vec2& place, float margin) {
        // The loop in the rough country is not among the paved areas, so the ground is probed at
        // four points around the place, at most 5 m off. A tree with a margin of 22 thus keeps 22
        // m from asphalt areas but is tested only 5 m out against the loop.
        const auto grassy = [&](const Vec2& way) { return IsGrassy(place + way * std::min(margin, 5.0f)); };
        const bool inHills = kRoughCountry.Contains(place, 12);
        return !IsPaved(place, margin) &&
               (!inHills || std::ranges::all_of(std::array<Vec2, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}, grassy));
    }

    Vec2 AnywhereIn(const Area& area) { return area.min + area.Size() * Vec2{random.Value(), random.Value()}; }
    float AnyYaw() { return random.Range(0.0f, 360.0f); }

    void AddPaddock() {
        Stand(Barn(kTealDark), {-44, 60}, kFacingStart);
        Stand(Barn(kRust), {-29, 60}, kFacingStart);
        Stand(Watchtower(), {18, 60}, kFacingStart);
        Stand(Shed(kCream), {26, 57}, kFacingStart);
        Stand(WaterTower("TRACK"), {48, 84}, kFacingStart + 20);
        Stand(RadioMast(), {-62, 96});
        Stand(ShippingContainer(kBlue), {-17, 56}, 8);
        Stand(ShippingContainer(kOrange), {52, 56}, 85);
        Stand(CarWreck(2), {-47.2f, 43}, 4);
        Stand(CarWreck(7), {-34.4f, 43}, 178);
        Stand(Caravan(kRed), {-24.8f, 43});
        Stand(Tractor(), {-38, -54}, 70);
        for (const float x : {-15.0f, -13.2f}) Stand(FuelPump(kRed), {x, 47}, kFacingStart);
        for (const Vec2& place : {Vec2{13, 49}, {13.8f, 48.4f}, {22, 51}, {-20, 50.5f}}) {
            Stand(Barrel(random.Chance(0.5f) ? kTeal : kRust), place, AnyYaw());
        }
        for (const float x : {-50.0f, -22.0f, 22.0f, 50.0f}) Stand(LampPost(), {x, -51});
        // Left at yaw 0 to face +Z, towards cars that leave the paddock for the country lane,
        // unlike the other signs here.
        Stand(RoadSign("ROUGH\nCOUNTRY"), {-11, -56});
        Stand(RoadSign("< SKID PAD"), {-56, 51.5f}, kFacingStart);
        Stand(RoadSign("SLOPES >"), {58, 51.5f}, kFacingStart);
    }

    void AddGantry() {
        constexpr float kHeight = 7;
        // Over the middle row of the painted start line, whose rows lie 4, 5 and 6 m in.
        const float z = kStraight.min.y + 5, x = kStraight.max.x + 1.5f;
        // Only the towers are solid. The girders and the board are merely shown, so that no
        // collider hangs across the road.
        for (const float side : {-x, x}) Stand(Lattice(1.1f, 0.8f, kHeight + 0.8f, 6, 0.1f, kRust), {side, z});
        const Model girders =
            Beam({-x, kHeight - 0.5f, 0}, {x, kHeight - 0.5f, 0}, {0.3f, 0.2f}, kRust).Repeated(2, kUp);
        Show(girders + Signboard("PROVING GROUND", 0.95f, kTealDark, kCream).At(0, kHeight, 0.25f), {0, z},
             kFacingStart);
    }

    /// Its collider is a box of its own.
    void AddCrashWall() {
        const Bounds& box = kCrashWallBounds;
        Model wall = BevelBlock(box.min, box.max, 0.08f, kConcrete).Subdivided(1).Weathered(kRockDark, 0.35f, 1.5f);
        // Nine chevrons, from x -6.6 to 5.4; the last reaches 6.85 and so stays within the wall's
        // end at 7.
        for (float x = box.min.x + 0.4f; x < box.max.x - 1.5f; x += 1.5f) {
            const Profile chevron{{x, 0.25f}, {x + 0.7f, 1.35f}, {x + 1.45f, 1.35f}, {x + 0.75f, 0.25f}};
            wall += ExtrudeZ(chevron, 0.04f, kCharcoal);
        }
        // The panel stands 1 cm out of the wall's face, so that the two do not share a plane.
        wall += Block({box.min.x + 0.2f, 0.25f, -0.01f}, {box.max.x - 0.2f, 1.35f, 0.1f}, kMustard);
        Show(wall, {kCrashWall.x, kCrashWall.z});
        for (const float side : {-8.0f, 8.0f}) Stand(TyreStack(5), {kCrashWall.x + side, kCrashWall.z + 0.6f});
    }

    void AddStraight() {
        // Distances count from the gantry's line, so the sign for 200 m stands 200 m past it.
        const float start = kStraight.min.y + 5, verge = kStraight.max.x + 1;
        const Model post = MarkerPost(), cone = TrafficCone(), barrier = ConcreteBarrier();
        for (float z = start + 45; z < kStraight.max.y; z += 25) {
            for (const float side : {-verge, verge}) Show(post, {side, z}, kFacingStart);
        }
        for (int metres = 200; metres <= 1000; metres += 200) {
            Stand(RoadSign(std::to_string(metres) + " M"), {verge + 5, start + static_cast<float>(metres)},
                  kFacingStart);
        }
        for (float z = start + 4; z < start + 36; z += 3.2f) {
            for (const float side : {-verge, verge}) Stand(barrier, {side, z}, 90);
        }
        for (float z = start + 90; z < start + 330; z += 24) Show(cone, {-5, z}, AnyYaw(), 1.3f);

        constexpr float kSpan = 55;
        const Model pole = PowerPole();
        for (float z = start + 40; z < kStraight.max.y - kSpan; z += kSpan) {
            Stand(pole, {-21, z});
            // The first pole has none before it to hang wires from. FootAt gives both ends the
            // height at which their poles stand.
            if (z > start + 40) scenery.looks += PowerWires(FootAt({-21, z - kSpan}), FootAt({-21, z}));
        }
        Stand(Billboard("FLAT OUT", "DRY LAKE AHEAD", kCream, kRed), {26, 760}, kFacingStart + 15);
        Stand(BusWreck(), {-32, 520}, 25);
        Stand(Silo(), {44, 380});
    }

    void AddSkidPad() {
        const Vec2 center = kSkidPad.Center();
        // The arc stops a step short of the full circle, or the first place would be filled twice:
        // six stacks, 60 degrees apart.
        for (const Vec2& place : Arc(center, 1.4f, 0, 300, 5)) Stand(TyreStack(random.Range(3, 6)), place, AnyYaw());
        Stand(LampPost(), center, 90);
        const Model cone = TrafficCone();
        // Twelve cones on the yellow circle, which Markings paints with the same radius of 18.
        for (const Vec2& place : Arc(center, 18, 0, 330, 11)) Show(cone, place, AnyYaw(), 1.3f);
        const Model barrier = ConcreteBarrier();
        for (float z = kSkidPad.min.y + 2; z < kSkidPad.max.y; z += 3.2f)
            Stand(barrier, {kSkidPad.min.x + 0.5f, z}, 90);
    }

    void AddWoods() {
        const std::vector<Model> near{Pine(1), Pine(2), Pine(3), Oak(4, kLeaf), Oak(5, kLeafAutumn), Birch(6)};
        const std::vector<Model> far{FarPine(1), FarPine(2), FarPine(3), FarOak(4, kLeaf), FarOak(5, kLeafAutumn)};
        const std::vector<Model> low{Boulder(1, kRock), Boulder(2, kRock), Bush(3, kSage), Bush(4, kLeaf)};
        const Area land{{-330, -480}, {330, kLake.min.y - 30}};
        // These are tries, not trees: a place too near a track is skipped, and so are about six in
        // ten of those in the rough country.
        for (int i = 0; i < 5200; ++i) {
            const Vec2 place = AnywhereIn(land);
            const bool wooded = PerlinNoise(place.x / 90 + 4, place.y / 90) > 0.52f;
            if (!IsFree(place, 22) || (kRoughCountry.Contains(place) && random.Chance(0.6f))) continue;
            if (wooded) {
                // The near models are kept for places within 70 m of asphalt or lake and for the
                // rough country, where cars pass close by.
                const bool seenUpClose = IsPaved(place, 70) || kRoughCountry.Contains(place);
                Stand(random.Pick(seenUpClose ? near : far), place, AnyYaw(), random.Range(0.85f, 1.35f));
            } else if (random.Chance(0.12f)) {
                Stand(random.Pick(low), place, AnyYaw(), random.Range(0.7f, 1.4f));
            }
        }
    }

    void AddGrass() {
        const std::vector<Model> tufts{GrassTuft(1, kGrassPale), GrassTuft(2, kGrassOlive), GrassTuft(3, kGrass),
                                       Flowers(4, kChalk)};
        // The two areas overlap from z 50 to 95, where the tufts come out thicker.
        for (const Area& area : {Area{{-34, 50}, {34, kLake.min.y}}, Area{{-190, -300}, {140, 95}}}) {
            for (int i = 0; i < 1500; ++i) {
                const Vec2 place = AnywhereIn(area);
                if (IsFree(place, 0.5f)) Show(random.Pick(tufts), place, AnyYaw(), random.Range(0.9f, 1.6f));
            }
        }
    }

    void AddLakeFlags() {
        // Two-sided, as a lone triangle would vanish when seen from behind.
        const Model pennant = Triangle({0, 4, 0}, {1.5f, 3.55f, 0.2f}, {0, 3.1f, 0}, kRed).TwoSided();
        const Model flag = Rod({}, {0, 4, 0}, 0.05f, kChalk, 4) + pennant;
        for (float z = kLake.min.y; z < kLake.max.y; z += 100) {
            for (const float x : {-400.0f, -16.0f, 16.0f, 400.0f}) Show(flag, {x, z});
        }
    }

    void AddCrags() {
        const std::vector<Model> crags{Crag({60, 9, 44}, 1, kClay), Crag({48, 7, 56}, 2, kClay),
                                       Crag({44, 11, 40}, 3, kClay)};
        const auto addCrag = [&](const Vec2& place) {
            Stand(random.Pick(crags), place, AnyYaw(), random.Range(0.8f, 1.5f));
        };
        constexpr float kSpacing = 48;
        for (float z = kBoundary.min.y; z < kBoundary.max.y; z += kSpacing) {
            for (const float x : {kBoundary.min.x, kBoundary.max.x}) addCrag({x, z});
        }
        for (float x = kBoundary.min.x; x < kBoundary.max.x; x += kSpacing) {
            for (const float z : {kBoundary.min.y, kBoundary.max.y}) addCrag({x, z});
        }
        // A last row short of the lake, left open between x -110 and 120 for the straight.
        for (const float x : {-330.0f, -190.0f, -110.0f, 120.0f, 260.0f}) addCrag({x, kLake.min.y - 40});
    }

    RandomSource random{11};
    Scenery scenery;
};

}  // namespace

// A new maker for each call starts again from the same seed and an empty scenery.
Scenery MakeScenery() {
    return SceneryMaker().Make();
}

}  // namespace ll::proving
