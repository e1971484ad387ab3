/*
 * Dresses the town with shops, homes, yards, walls, trees and grass, and returns it as two models:
 * what is seen and what is solid. Most pieces go through Show, which adds looks only, or Stand,
 * which also adds a solid footprint and reserves the ground. Trees and grass are scattered last,
 * because they avoid the paved areas and the ground reserved so far. All draws come from one
 * random source with a fixed seed, so the town repeats from run to run, but an added or removed
 * draw changes everything placed after it.
 */
#include "content/kit/Palette.h"
#include "content/kit/Solids.h"
#include "content/models/scenery/Buildings.h"
#include "content/models/scenery/Fences.h"
#include "content/models/scenery/Nature.h"
#include "content/models/scenery/Props.h"
#include "content/models/scenery/Signs.h"
#include "content/models/scenery/Towers.h"
#include "content/models/scenery/Wrecks.h"
#include "content/scenes/city/Parts.h"
#include "platform/math/RandomSource.h"

namespace ll::city {

using namespace kit;
using namespace models;
using namespace palette;

namespace {

// The yaws that turn a front to each side.
constexpr float kNorth = 0, kEast = 90, kSouth = 180, kWest = 270;
/// From the ring's centre line to the house fronts.
constexpr float kFrontage = kRoadWidth / 2 + kPavementWidth + 2.4f;

// Stands from west to east in this order. The widths add up to 133, so with gaps of 0.2 to 1.6 the
// row that starts at -72 ends between about 63 and 80. A longer list would run on into the bend.
const ShopStyle kShops[] = {
    {"BAKERY", kCream, kRust, 9, 2},     {"HARDWARE", kBrick, kCream, 12, 2}, {"DINER", kTeal, kChalk, 10, 1},
    {"HOTEL", kPlaster, kPlum, 14, 3},   {"BARBER", kBlue, kChalk, 8, 1},     {"BANK", kConcrete, kTealDark, 11, 2},
    {"GROCER", kMustard, kGreen, 10, 2}, {"RADIO", kOlive, kCream, 8, 2},     {"CINEMA", kPlum, kMustard, 13, 3},
    {"POST", kRed, kCream, 9, 1},        {"LAUNDRY", kChalk, kBlue, 10, 2},   {"BOOKS", kTealDark, kCream, 8, 2},
    {"FEED", kWood, kCream, 11, 1}};

// Gathers the scenery while it keeps track of the ground already used. Serves for one call of
// Make, which moves the result out.
class TownMaker {
public:
    Scenery Make() {
        AddHighStreet();
        AddHomes();
        AddLamps();
        AddGreen();
        AddDepot();
        AddBreakersYard();
        AddWall();
        AddTrees();
        AddGrass();
        return std::move(scenery);
    }

private:
    /// Something that a car drives through.
    void Show(const Model& model, const Vec2& place, float yaw = 0, float scale = 1) {
        scenery.looks.Add(model, OnGround(place), Yaw(yaw), scale);
    }

    // The footprint gets the same place, yaw and scale as the looks, so the two can't drift apart.
    // The reserved area is the upright rectangle round the turned footprint: a 10 by 10 square at
    // 45 degrees reserves about 14 by 14.
    void Stand(const Model& model, const Vec2& place, float yaw = 0, float scale = 1) {
        Show(model, place, yaw, scale);
        Model solid;
        solid.Add(Footprint(model), OnGround(place), Yaw(yaw), scale);
        scenery.solids += solid;
        const Bounds bounds = solid.GetBounds();
        taken.push_back({{bounds.min.x, bounds.min.z}, {bounds.max.x, bounds.max.z}});
    }

    // The solid is a plain beam 0.3 thick, laid at half the fence's height so that it reaches from
    // the ground to the top. A fence reserves no ground, so IsFree knows nothing of it.
    void AddFence(FenceStyle style, const Vec2& from, const Vec2& to) {
        const Model fence = Fence(style, OnGround(from), OnGround(to));
        const float height = fence.GetBounds().max.y;
        scenery.looks += fence;
        scenery.solids += Beam(OnGround(from, height / 2), OnGround(to, height / 2), {0.3f, height}, kWhite);
    }

    // The margin widens both the paving and the reserved areas, and a place must clear all of
    // them.
    bool IsFree(const Vec2& place, float margin) const {
        return !IsPaved(place, margin) &&
               std::ranges::none_of(taken, [&](const Area& area) { return area.Contains(place, margin); });
    }

    // The braces fix the order of the two draws, x before y. As arguments in parentheses they
    // could be drawn in either order, and the layout would depend on the compiler.
    Vec2 AnywhereIn(const Area& area) { return area.min + area.Size() * Vec2{random.Value(), random.Value()}; }
    float AnyYaw() { return random.Range(0.0f, 360.0f); }

    void AddHighStreet() {
        const float south = -kRingHalfSize.y - kFrontage, north = -kRingHalfSize.y + kFrontage;
        float x = -72;
        for (const ShopStyle& shop : kShops) {
            Stand(Shop(shop), {x + shop.width / 2, south}, kNorth);
            x += shop.width + random.Range(0.2f, 1.6f);
        }
        // The northern row has fixed gaps of 0.8 and so draws no random numbers. Its widths add up
        // to 56, which takes it from 12 to about 71.
        x = 12;
        for (const ShopStyle& shop : {ShopStyle{"CAFE", kOrange, kCream, 9, 1},
                                      {"TOWN HALL", kBrick, kChalk, 16, 3},
                                      {"CHEMIST", kGreen, kChalk, 10, 2},
                                      {"TAILOR", kPlaster, kDenim, 9, 2},
                                      {"SALOON", kWoodDark, kMustard, 12, 2}}) {
            Stand(Shop(shop), {x + shop.width / 2, north}, kSouth);
            x += shop.width + 0.8f;
        }
        for (const float at : {24.0f, 40.0f, 55.0f}) {
            // Both ends go 0.2 past the house fronts, so the strings start within the walls.
            scenery.looks += Bunting({at, 5.4f, south - 0.2f}, {at + 4, 5.4f, north + 0.2f});
        }
        Stand(Shop({"SPARES", kCream, kRed, 12, 1}), {-22, kForecourt.max.y + 2}, kSouth);
    }

    void AddHomes() {
        const std::vector<Model> homes{Cottage(kCream, kRust), Cottage(kTeal, kIron), Cottage(kMustard, kRustDark),
                                       Cottage(kPlaster, kTealDark), Cottage(kBlue, kSteel)};
        const float north = kRingHalfSize.y + kFrontage, side = kRingHalfSize.x + kFrontage;
        // Nine homes, 18 apart. The two runs of pickets leave a gate 2 wide in front of each, and
        // the mailbox stands just beside it.
        for (float x = -72; x <= 72; x += 18) {
            Stand(random.Pick(homes), {x, north + 7}, kSouth);
            AddFence(FenceStyle::Pickets, {x - 7, north}, {x - 1, north});
            AddFence(FenceStyle::Pickets, {x + 1, north}, {x + 7, north});
            Show(Mailbox(random.Chance(0.5f) ? kRed : kBlue), {x + 1.6f, north - 0.8f}, kSouth);
        }
        for (const float z : {-26.0f, -9.0f, 9.0f, 26.0f}) Stand(random.Pick(homes), {-side - 6, z}, kEast);
        Stand(Barn(kRed), {side + 11, -14}, kWest);
        Stand(Silo(), {side + 9, 4});
        Stand(Tractor(), {side + 4, 16}, 200);
        Stand(Billboard("SUNDOWN", "DRIVE GENTLY", kCream, kTealDark), {122, -70}, kWest + 35);
        Stand(Billboard("LAST FUEL", "FOR 400 MILES", kMustard, kRustDark), {-122, 70}, kEast + 35);
    }

    void AddLamps() {
        const Model lamp = LampPost();
        // Lines at any two offsets have the same number of points, so one index gives a lamp's
        // place and the middle of the road across from it.
        const Profile places = RingLine(kRoadWidth / 2 + kPavementWidth - 0.4f), middle = RingLine(0);
        for (std::size_t i = 3; i < places.size(); i += 7) {
            const Vec2 toRoad = middle[i] - places[i];
            // Yaw 0 faces +Z, hence x before y: a road due north, (0, 1), gives 0 degrees and one
            // due east, (1, 0), gives 90.
            Stand(lamp, places[i], std::atan2(toRoad.x, toRoad.y) * kRadToDeg);
        }
    }

    void AddGreen() {
        Stand(Chapel(), {-86, -8}, kWest);
        // Two rows of four. Stone 5 is in column 1 of row 1, at (-89.4, 6).
        for (int i = 0; i < 8; ++i) Stand(Gravestone(i + 1), {-92.0f + 2.6f * (i % 4), 3.0f + 3.0f * (i / 4)}, kWest);
        Stand(WaterTower("SUNDOWN"), {-66, -10}, kSouth - 25);
        Stand(Well(), {-40, -6});
        for (const float x : {-46.0f, -34.0f}) Stand(Bench(), {x, -3}, kSouth);
        Stand(PicnicTable(), {-14, -2}, 20);
        Stand(RoadSign("< DEPOT\nBREAKER >"), {-8.5f, -18}, kSouth);
    }

    void AddDepot() {
        float x = -42;
        for (const Color& paint : {kRust, kBlue, kOlive, kMustard, kTealDark}) {
            // The yaw strays by up to 3 degrees from east, so the row doesn't look ruled.
            Stand(ShippingContainer(paint), {x, kDepot.max.y - 4}, random.Range(-3.0f, 3.0f) + kEast);
            x += 7;
        }
        Stand(ArmyTruck(), {-41.5f, 12}, kNorth);
        Stand(Caravan(kTeal), {-16.5f, 12}, kNorth);
        Stand(Shed(kCream), {-69, 10}, kEast);
        // Wire runs along the western and northern sides only, and the northern one stops 3 short
        // of the corner.
        AddFence(FenceStyle::Wire, kDepot.min, {kDepot.min.x, kDepot.max.y});
        AddFence(FenceStyle::Wire, {kDepot.min.x, kDepot.max.y}, {kDepot.max.x - 3, kDepot.max.y});
    }

    void AddBreakersYard() {
        const auto [low, high] = kBreakersYard;
        // Three runs along the north, east and south. The western side stays open as the way in.
        const Profile corners{{low.x + 4, high.y}, high, {high.x, low.y}, {low.x + 4, low.y}};
        for (int i = 0; i < 3; ++i) AddFence(FenceStyle::Sheets, corners[i], corners[i + 1]);
        std::uint32_t seed = 1;
        for (float x = low.x + 12; x < high.x - 4; x += 6.5f) {
            const Vec2 place{x, high.y - 4};
            Stand(CarWreck(++seed), place, kEast + random.Range(-12.0f, 12.0f));
            // The upper wreck is for show: it adds no solid and reserves nothing, so the collision
            // below is that of the lower wreck alone. Each wreck takes a fresh seed, which keeps
            // the two in a stack from being the same.
            if (random.Chance(0.6f)) Show(CarWreck(++seed).At(0, 1.15f, 0), place, kWest + random.Range(-20.0f, 20.0f));
        }
        Stand(BusWreck(), {75, -26}, 4);
        Stand(TankerWreck(), {60, -35}, kEast);
        for (int i = 0; i < 7; ++i) Stand(TyreStack(random.Range(2, 7)), AnywhereIn({{75, -12}, {78.5f, 4}}), AnyYaw());
        Stand(HandSign("BREAKER'S YARD\nNO REFUNDS", 0.45f), {low.x + 3, low.y + 2}, kWest - 30);
    }

    void AddWall() {
        // The wall stands 4 inside the boundary and the trees keep 7 inside, so no trunk is placed
        // within 3 of it.
        const auto [low, high] = Area{kBoundary.min + 4.0f, kBoundary.max - 4.0f};
        const Profile corners{low, {low.x, high.y}, high, {high.x, low.y}};
        for (int i = 0; i < 4; ++i) AddFence(FenceStyle::StoneWall, corners[i], corners[(i + 1) % 4]);
    }

    void AddTrees() {
        const std::vector<Model> near{Oak(1, kLeaf), Oak(2, kLeafAutumn), Birch(3), Poplar(4), Pine(5), AppleTree(6)};
        const std::vector<Model> bushes{Bush(1, kLeaf), Bush(2, kSage)};
        // 620 is the number of tries, not of trees: a place that isn't free is dropped without
        // another attempt. A tree reserves its ground and so pushes later ones away, while bushes
        // are only shown and may crowd together.
        for (int i = 0; i < 620; ++i) {
            const Vec2 place = AnywhereIn({kBoundary.min + 7.0f, kBoundary.max - 7.0f});
            if (!IsFree(place, 4.5f)) continue;
            if (random.Chance(0.6f)) {
                Stand(random.Pick(near), place, AnyYaw(), random.Range(0.85f, 1.25f));
            } else {
                Show(random.Pick(bushes), place, AnyYaw(), random.Range(0.9f, 1.5f));
            }
        }
        const std::vector<Model> far{FarPine(1), FarPine(2), FarPine(3), FarOak(4, kLeaf), FarOak(5, kLeafAutumn)};
        for (int i = 0; i < 2600; ++i) {
            const Vec2 place = AnywhereIn({kBoundary.min - 110.0f, kBoundary.max + 110.0f});
            // Noise that varies over about 60 gathers the far trees into woods with clearings
            // between them; single draws would spread them evenly. Those outside the boundary have
            // no solids, as cars are not meant to get there.
            const bool isWooded = PerlinNoise(place.x / 60 + 2, place.y / 60) > 0.48f;
            if (isWooded && !kBoundary.Contains(place)) {
                // Sunk by 0.3 times the scale, because the outer sheet of meadow lies 0.3 lower
                // than the near one.
                Show(random.Pick(far).At(0, -0.3f, 0), place, AnyYaw(), random.Range(1.0f, 1.6f));
            }
        }
    }

    void AddGrass() {
        const std::vector<Model> tufts{GrassTuft(1, kGrassPale), GrassTuft(2, kGrassOlive), Flowers(3, kChalk)};
        for (int i = 0; i < 5000; ++i) {
            const Vec2 place = AnywhereIn(kBoundary);
            // Keeps tufts in a border from 0.4 to 9 beyond the paving, where a driver sees them. A
            // place 3 from the pavement passes, one 12 away is dropped.
            if (IsFree(place, 0.4f) && IsPaved(place, 9))
                Show(random.Pick(tufts), place, AnyYaw(), random.Range(0.9f, 1.5f));
        }
    }

    RandomSource random{23};
    Scenery scenery;
    // Ground areas of what Stand has placed, as x and z in world space.
    std::vector<Area> taken;
};

}  // namespace

// A new maker for each call starts again from the same seed and with nothing reserved.
Scenery MakeScenery() {
    return TownMaker().Make();
}

}  // namespace ll::city
