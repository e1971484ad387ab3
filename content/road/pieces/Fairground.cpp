/*
 * Builds a stretch of road with a fair beside it. Each ride, stall and sign is put together as a
 * model about its own origin, by a function that knows nothing of the road. Fairground() then sets
 * the models down by spot, z along the road and side across it, and turns them by heading. The
 * stalls, the ticket booth and the arch are built with their fronts to +z, so a heading of -90
 * turns them to the road. Finish() comes last and yields the plan.
 */
#include "content/models/scenery/Walls.h"
#include "content/road/pieces/Dressing.h"
#include "content/road/pieces/Plans.h"
#include "platform/math/RandomSource.h"

namespace ll::road::plans {

using namespace kit;
using namespace models;
using namespace palette;

namespace {

/// Paint that a few summers of sun have got at.
Color Faded(const Color& paint) {
    return Lerp(paint, kCream, 0.3f);
}

/// Stripes that run down from the middle of anything round, as on a canopy.
Model Striped(const Model& round, int stripes, const Color& stripe, const Color& ground) {
    // A face takes one colour from the direction of its centre, so the model needs at least as
    // many sides as stripes, or some stripes are never seen. The colours are captured by value,
    // which frees the painter from the caller's references.
    return round.PaintedBy([=](const Face& face) {
        const Vec3 center = face.Center();
        // The angle about the vertical axis comes out of atan2 as -pi to pi and is brought to 0 to
        // 1. With 8 stripes, a face 0.3 of the way round gives 2.4, cut to 2, and so the stripe
        // colour. The count should be even: the two ends of the range meet, and an odd one would
        // put two stripes of the same colour side by side there.
        const float turn = (std::atan2(center.z, center.x) / kPi + 1) / 2;
        return static_cast<int>(turn * stripes) % 2 ? ground : stripe;
    });
}

// The wheel is built standing in the xy-plane with its hub at the origin, then lifted to the
// axle's height. Parts that belong to the wheel have to be added before that lift, and the frame,
// platform and cabin, which are measured from the ground, after it.
Model FerrisWheel() {
    // The radius and the axle go together: the rim comes down to 13.9 - 11.2 = 2.7, and a car
    // reaches 2.1 below its pivot, so changing one number alone moves the lowest car against the
    // platform.
    constexpr float kRadius = 11.2f, kAxle = 13.9f, kRim = 0.75f;
    constexpr int kSpokes = 20, kCars = 14;
    const Color paint = Faded(kRed), steel = Lerp(kChalk, kSteel, 0.3f);
    const Model rim = Torus(kRadius, 0.15f, paint, 48, 5).Turned(90, 0, 0);
    Model wheel = {rim.At(0, 0, kRim), rim.At(0, 0, -kRim),
                   Torus(kRadius * 0.45f, 0.08f, steel, 20, 4).Turned(90, 0, 0).At(0, 0, kRim).PairedZ(),
                   Rod({0, 0, -kRim - 0.5f}, {0, 0, kRim + 0.5f}, 0.28f, kIron, 8),
                   Cylinder(0.75f, 0.5f, paint, 10).Turned(90, 0, 0).At(0, 0, kRim).PairedZ()};
    for (int i = 0; i < kSpokes; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kSpokes;
        const Vec3 out{std::cos(angle) * kRadius, std::sin(angle) * kRadius, 0};
        for (float z : {-kRim, kRim}) wheel += Rod({0, 0, z * 0.8f}, out + kForward * z, 0.05f, steel, 4);
        wheel += Rod(out - kForward * kRim, out + kForward * kRim, 0.05f, steel, 4);
        wheel += Sphere(0.1f, kLamp, 4).At(out * 1.012f + kForward * (kRim + 0.1f)).PairedZ();
    }
    // The cars hang where they stopped, the lowest at the platform for the next riders.
    const Color cars[] = {kTeal, kMustard, kBlue, kOrange};
    for (int i = 0; i < kCars; ++i) {
        // Taking off a quarter turn starts the count at the bottom, so car 0 hangs straight below
        // the hub however many cars there are.
        const float angle = 2 * kPi * (static_cast<float>(i) / kCars - 0.25f);
        const Vec3 pivot{std::cos(angle) * kRadius, std::sin(angle) * kRadius, 0};
        const Color color = Faded(cars[i % 4]);
        const Model car = {Rod({0, 0, -kRim}, {0, 0, kRim}, 0.06f, kIron, 4),
                           Rod({0, 0, 0.55f}, {0, -1.1f, 0.55f}, 0.035f, kIron, 4).PairedZ(),
                           BevelBlock({-0.6f, -2.1f, -0.6f}, {0.6f, -1.3f, 0.6f}, 0.08f, color),
                           Block({-0.5f, -1.45f, -0.5f}, {0.5f, -1.25f, 0.5f}, kWoodDark),
                           Cone(0.95f, 0.1f, 0.45f, color, 4).Turned(0, 45, 0).At(0, -0.95f, 0),
                           Block({-0.62f, -1.75f, -0.63f}, {0.62f, -1.6f, 0.63f}, kCream)};
        // Moved to its place but not turned with the angle, which is what keeps the cars upright
        // all the way round.
        wheel += car.At(pivot);
    }
    wheel = wheel.At(0, kAxle, 0);

    // An A-frame on each side, braced, on a boarded platform.
    for (float z : {-1.0f, 1.0f}) {
        // This is 1.15 from the middle: outside the rims at 0.75, yet short of the axle's end at
        // 1.25, so the frame meets the axle.
        const Vec3 top{0, kAxle, z * (kRim + 0.4f)};
        for (float x : {-1.0f, 1.0f}) {
            const Vec3 foot{x * 7, 0, z * 2.5f};
            wheel += Beam(foot, top, {0.38f, 0.38f}, steel);
            for (float t : {0.3f, 0.62f}) {
                // A brace climbs from one leg to a point 0.16 further along the other, from height
                // 4.17 to 6.39 for the lower pair. Both legs take a turn as the start, so the
                // braces cross.
                const Vec3 a = Lerp(foot, top, t), b = Lerp(Vec3{-foot.x, 0, foot.z}, top, t + 0.16f);
                wheel += Beam(a, b, {0.12f, 0.12f}, steel);
            }
        }
        wheel += Beam({-7, 0.5f, z * 2.5f}, {7, 0.5f, z * 2.5f}, {0.2f, 0.3f}, steel);
    }
    wheel += BevelBlock({-8.2f, -0.4f, -3.4f}, {8.2f, 0.45f, 3.4f}, 0.06f, kWoodGrey).Varied(0.05f);
    wheel += Block({-1.8f, 0.45f, -1.6f}, {1.8f, 0.75f, 1.6f}, kWoodPale);
    wheel += Block({-1.2f, -0.3f, 3.4f}, {1.2f, 0.2f, 4.2f}, kWoodGrey);
    wheel += Rod({-1.8f, 0.45f, 1.6f}, {-1.8f, 1.5f, 1.6f}, 0.04f, kChalk, 4).Repeated(2, kRight * 3.6f);
    wheel +=
        Block({4, 0.45f, -2.8f}, {6.4f, 2.7f, -1}, kCream) + Block({3.9f, 2.7f, -2.9f}, {6.5f, 2.9f, -0.9f}, paint);
    wheel += Box({1.2f, 0.7f, 0.05f}, kGlassDark).At(5.2f, 1.9f, -0.98f);
    wheel += Signboard("BIG WHEEL", 0.5f, kCream, paint).At(0, 1.6f, 3.45f);
    return wheel.Weathered(kRust, 0.12f, 1.5f);
}

Model Horse(const Color& saddle) {
    const Color coat = kChalk;
    Model horse = {BevelBox({0.34f, 0.38f, 1.05f}, 0.1f, coat),
                   Beam({0, 0.05f, 0.4f}, {0, 0.5f, 0.62f}, {0.2f, 0.26f}, coat),
                   BevelBox({0.2f, 0.2f, 0.48f}, 0.05f, coat).Turned(25, 0, 0).At(0, 0.55f, 0.78f),
                   Block({-0.05f, 0.1f, 0.35f}, {0.05f, 0.62f, 0.55f}, kMustard),
                   Block({-0.19f, 0.12f, -0.2f}, {0.19f, 0.22f, 0.2f}, saddle),
                   Beam({0, 0.05f, -0.5f}, {0, -0.35f, -0.75f}, {0.07f, 0.1f}, kMustard)};
    for (float x : {-0.11f, 0.11f}) {
        horse += Beam({x, -0.1f, 0.4f}, {x, -0.45f, 0.75f}, {0.08f, 0.08f}, coat);
        horse += Beam({x, -0.1f, -0.4f}, {x, -0.55f, -0.65f}, {0.08f, 0.08f}, coat);
    }
    return horse;
}

Model Carousel() {
    constexpr float kRadius = 5.2f, kDeck = 0.5f, kEaves = 3.5f;
    constexpr int kHorses = 8;
    const Color red = Faded(kRed), gold = Lerp(kGold, kCream, 0.35f);
    // The roof is 1.7 high and placed by its middle, so 0.85 above the eaves rests its edge on
    // them; the centre post is likewise 3 high about a middle of 2. Each stripe count equals the
    // number of sides given to its shape, so that a side gets a stripe to itself.
    Model carousel = {Cylinder(kRadius, kDeck, kWoodPale, 20).At(0, kDeck / 2 - 0.05f, 0),
                      Striped(Cylinder(kRadius + 0.05f, 0.32f, red, 40), 40, red, gold).At(0, 0.2f, 0),
                      Striped(Cylinder(0.85f, kEaves - kDeck, red, 8), 8, red, kCream).At(0, (kEaves + kDeck) / 2, 0),
                      Striped(Cone(kRadius + 0.5f, 0.25f, 1.7f, red, 20), 20, red, kCream).At(0, kEaves + 0.85f, 0),
                      Rod({0, kEaves + 1.6f, 0}, {0, kEaves + 2.5f, 0}, 0.05f, kIron, 4),
                      Sphere(0.22f, gold, 6).At(0, kEaves + 1.75f, 0),
                      Triangle({0, kEaves + 2.5f, 0}, {0.9f, kEaves + 2.3f, 0}, {0, kEaves + 2.1f, 0}, kRed).TwoSided(),
                      Block({-0.8f, -0.2f, kRadius - 0.1f}, {0.8f, 0.2f, kRadius + 0.6f}, kWoodGrey)};
    // The valance, scalloped, under the eaves.
    constexpr int kScallops = 32;
    // Each scallop takes 11.25 degrees and is a band with a triangle below, from 3.5 down to 3.1
    // and on to a point at 2.8. An even count keeps gold and cream alternating where the ring
    // closes.
    for (int i = 0; i < kScallops; ++i) {
        const float from = 2 * kPi * i / kScallops, to = 2 * kPi * (i + 1) / kScallops, mid = (from + to) / 2;
        const auto at = [](float angle, float radius, float y) {
            return Vec3{std::cos(angle) * radius, y, std::sin(angle) * radius};
        };
        const float rim = kRadius + 0.5f;
        const Color color = i % 2 ? kCream : gold;
        carousel += Quad(at(from, rim, kEaves), at(from, rim, kEaves - 0.4f), at(to, rim, kEaves - 0.4f),
                         at(to, rim, kEaves), color)
                        .TwoSided();
        carousel +=
            Triangle(at(from, rim, kEaves - 0.4f), at(mid, rim, kEaves - 0.7f), at(to, rim, kEaves - 0.4f), color)
                .TwoSided();
    }
    const Color saddles[] = {kTeal, kBlue, kRed, kPlum};
    for (int i = 0; i < kHorses; ++i) {
        const float angle = 360.0f * i / kHorses;
        // The sine takes radians, and 2.1 of them is about a third of a turn, so neighbours ride
        // at middle, high and low: 1.2, 1.5 and 0.9 or so for the first three.
        const float rise = 1.2f + 0.35f * std::sin(i * 2.1f);
        const Model ridden =
            Horse(Faded(saddles[i % 4])).At(0, rise, 0) + Rod({0, kDeck, 0}, {0, kEaves, 0}, 0.045f, kBrass, 5);
        // Out first and then round: the turn about the centre carries the horse along the ring and
        // leaves it facing along the circle. Turned first, the horses would all end up in the same
        // place.
        carousel += ridden.At(3.7f, 0, 0).Turned(0, angle, 0);
        carousel +=
            Rod({0, kDeck, 0}, {0, kEaves, 0}, 0.06f, kBrass, 5).At(kRadius - 0.15f, 0, 0).Turned(0, angle + 22.5f, 0);
    }
    return carousel;
}

/// A booth with a counter to lean on, what one throws at inside and the prizes overhead.
Model GameStall(std::string_view name, const Color& awning, int game, std::uint32_t seed) {
    static const std::vector<Color> prizes = {kTeal, kPlum, kMustard, kBlue, kRed},
                                    furs = {kMustard, kPlum, kCream, kTeal};
    // One generator serves the whole stall, the game first and the bears after it. A draw added to
    // a game, or taken from it, therefore changes the bears of that stall too.
    RandomSource random(seed);
    const Color paint = Faded(awning), wood = Lerp(kWoodGrey, kCream, 0.3f);
    Model stall = {PlankedBlock({3.8f, 1.0f, 0.5f}, paint, seed).At(0, 0, 1.0f),
                   Block({-2, 0.98f, 0.7f}, {2, 1.06f, 1.35f}, kWoodPale),
                   Block({1.9f, -0.3f, 1.2f}, {2.02f, 2.7f, 1.32f}, kWoodDark).PairedX(),
                   Block({1.9f, -0.3f, -1.3f}, {2.02f, 3.3f, -1.18f}, kWoodDark).PairedX(),
                   PlankedBlock({3.8f, 3.2f, 0.08f}, wood, seed).At(0, 0, -1.3f),
                   PlankedBlock({0.08f, 2.6f, 2.4f}, wood, seed + 1).At(1.96f, 0, 0).PairedX(),
                   Awning(4.5f, 3.3f, 0.75f, paint).At(0, 3.3f, -1.4f),
                   Signboard(name, 0.36f, kCream, Lerp(awning, kCharcoal, 0.3f)).At(0, 3.85f, -1.2f)};
    switch (game) {
        case 0:  // tins stacked to be knocked down
            for (int row = 0; row < 3; ++row) {
                // Rows count from the top, so row 0 has one tin and row 2 has three. Halving the
                // row as a float centres it: row 1 sits at -0.1 and 0.1, where whole-number
                // division would push it to one side.
                for (int i = 0; i <= row; ++i) {
                    // The colour is drawn before the loop over x, so the three pyramids match tin
                    // for tin.
                    const Model tin = Cylinder(0.09f, 0.2f, random.Chance(0.5f) ? kSteel : kRed, 6);
                    for (float x : {-1.1f, 0.0f, 1.1f})
                        stall += tin.At(x + (i - row / 2.0f) * 0.2f, 1.9f - row * 0.2f, -0.9f);
                }
            }
            stall += Block({-1.8f, 1.5f, -1.2f}, {1.8f, 1.6f, -0.7f}, kWood);
            break;
        case 1:  // coconuts on their cups
            for (int i = 0; i < 5; ++i) {
                const float x = -1.4f + i * 0.7f;
                stall += Rod({x, 0, -0.8f}, {x, 1.4f, -0.8f}, 0.04f, kWoodDark, 4);
                stall += Cone(0.05f, 0.1f, 0.1f, kRed, 6).At(x, 1.45f, -0.8f);
                if (i != 2) stall += Sphere(0.13f, kWood, 6).At(x, 1.6f, -0.8f);
            }
            break;
        case 2:  // ducks in a trough
            stall += Block({-1.6f, 0.7f, 0.1f}, {1.6f, 0.95f, 0.6f}, kTeal);
            for (int i = 0; i < 7; ++i) {
                // Ducks are 0.45 apart with up to 0.08 of drift each way, which leaves at least
                // 0.29 between centres, so bodies 0.18 across never touch.
                const float x = -1.35f + i * 0.45f + random.Range(-0.08f, 0.08f);
                stall +=
                    Sphere(0.09f, kMustard, 6).At(x, 0.98f, 0.35f) + Sphere(0.05f, kMustard, 5).At(x, 1.08f, 0.42f);
            }
            break;
        default:  // prizes on stepped shelves
            for (int step = 0; step < 3; ++step) {
                stall += Block({-1.8f, 0.9f + step * 0.45f, -1.2f + step * 0.12f},
                               {1.8f, 0.95f + step * 0.45f, -0.8f + step * 0.12f}, kWood);
                for (int i = 0; i < 6; ++i) {
                    const Color prize = random.Pick(prizes);
                    stall += Box({0.3f, 0.3f, 0.25f}, prize).At(-1.5f + i * 0.6f, 1.1f + step * 0.45f, -1.0f);
                }
            }
    }
    // Bears hung from the front rail, for whoever won.
    for (int i = 0; i < 5; ++i) {
        const Color fur = random.Pick(furs);
        const float x = -1.6f + i * 0.8f, y = 2.05f + random.Range(-0.1f, 0.1f);
        stall += Sphere(0.16f, fur, 6).At(x, y, 1.3f) + Sphere(0.11f, fur, 6).At(x, y + 0.22f, 1.3f) +
                 Rod({x, y + 0.3f, 1.3f}, {x, 2.5f, 1.3f}, 0.01f, kCharcoal, 3);
    }
    return stall;
}

Model TicketBooth() {
    const Color red = Faded(kRed);
    return {Block({-0.95f, -0.3f, -0.95f}, {0.95f, 2.4f, 0.95f}, red).DarkenedBelow(0.8f),
            Block({-1.0f, 0.95f, -1.0f}, {1.0f, 1.1f, 1.0f}, kCream),
            Box({1.2f, 0.8f, 0.05f}, kGlassDark).At(0, 1.6f, 0.96f),
            Block({-0.7f, 1.1f, 0.95f}, {0.7f, 1.16f, 1.25f}, kWoodPale),
            Block({-1.1f, 2.4f, -1.1f}, {1.1f, 2.55f, 1.1f}, kCream),
            Striped(Cone(1.55f, 0.05f, 1.3f, red, 8).Turned(0, 22.5f, 0), 8, red, kCream).At(0, 3.2f, 0),
            Sphere(0.14f, kGold, 5).At(0, 3.9f, 0),
            Signboard("TICKETS", 0.22f, kCream, red).At(0, 2.2f, 1.0f),
            Signboard("CLOSED", 0.14f, kChalk, kRed).Turned(0, 0, 7).At(0.1f, 1.55f, 1.0f)};
}

/// The way in, over the gap in the fence.
Model Arch(float width) {
    const Color red = Faded(kRed);
    // The posts stand half the width to either side of the origin, so the width passed in has to
    // equal the gap in the fence.
    Model arch = {Rod({width / 2, -0.4f, 0}, {width / 2, 5.2f, 0}, 0.14f, kCream, 6).PairedX(),
                  Sphere(0.22f, kGold, 6).At(width / 2, 5.35f, 0).PairedX(),
                  Signboard("FUN FAIR", 0.75f, kMustard, red).At(0, 4.5f, 0.12f),
                  Block({-width / 2, 3.6f, -0.05f}, {width / 2, 3.72f, 0.05f}, red)};
    for (int i = 0; i < 11; ++i) arch += Sphere(0.07f, kLamp, 4).At(-width / 2 + width * i / 10, 3.55f, 0.1f);
    return arch;
}

Model Generator() {
    return {BevelBlock({-1.1f, 0, -0.7f}, {1.1f, 1.3f, 0.7f}, 0.06f, kOlive).Weathered(kRust, 0.4f, 0.6f),
            Rod({0.7f, 1.2f, 0.3f}, {0.7f, 2.1f, 0.3f}, 0.06f, kIron, 5),
            Box({2.3f, 0.25f, 1.0f}, kIron).At(0, 0.1f, 0),
            Tyre().Scaled(0.6f).Turned(0, 0, 90).At(1.2f, 0.25f, 0).PairedX()};
}

/// Paper cups, a popcorn box and ticket stubs, trodden into the field.
const flora::Kinds& Rubbish() {
    // Built on the first call and kept, so the reference handed out stays good for later calls as
    // well.
    static const flora::Kinds kinds = [] {
        const Model cup = Cone(0.035f, 0.05f, 0.12f, kChalk, 6) + Cone(0.046f, 0.05f, 0.035f, kRed, 6).At(0, 0.03f, 0);
        const Model box = Taper({0.09f, 0.06f}, {0.12f, 0.09f}, 0.14f, kRed) +
                          Taper({0.091f, 0.061f}, {0.121f, 0.091f}, 0.07f, kChalk).At(0, 0.02f, 0);
        return flora::Kinds{cup.Turned(90, 0, 0).At(0, 0.05f, 0),
                            cup.Turned(90, 60, 0).At(0, 0.05f, 0),
                            cup.Scaled({1.3f, 0.4f, 1}).At(0, 0.03f, 0),
                            cup.At(0, 0.06f, 0),
                            box.Turned(0, 0, 80).At(0, 0.06f, 0),
                            Box({0.12f, 0.005f, 0.06f}, kMustard).At(0, 0.01f, 0),
                            Box({0.12f, 0.005f, 0.06f}, kTeal).At(0, 0.01f, 0)};
    }();
    return kinds;
}

}  // namespace

PiecePlan Fairground() {
    constexpr Spot kWheel{214, 40}, kCarousel{258, 30}, kRanch{168, -21}, kCottage{348, 21};
    constexpr float kFence = 12, kGate = 232;
    // The third clearing, 20 about (292, 32), takes in the stalls, which run from z 276 to 295.2
    // at side 24: the farthest of them is 17.9 away.
    PieceBuilder piece({.seed = 54,
                        .length = 480,
                        .bends = {{20, 0}, {175, 17}, {290, 17}, {420, 0}},
                        .left = {.widths = {{0, 16}}, .fence = FenceStyle::Wire, .plain = 24, .hillHeight = 20},
                        .right = {.widths = {{0, 16}}, .fence = FenceStyle::Rails, .plain = 40, .hillHeight = 16},
                        .clearings = {{kWheel, 16}, {kCarousel, 24}, {{292, 32}, 20}, Plot(kRanch), Plot(kCottage)},
                        .grass = Lerp(kGrass, kGrassPale, 0.3f),
                        .patches = Lerp(kDirt, kGrass, 0.45f)});
    AddHomestead(piece, houses::WhiteRanch(), kRanch);
    AddHomestead(piece, houses::TealCottage(), kCottage);
    piece.Put(Billboard("THE GRAND FAIR", "ONE WEEK ONLY - RIDES FOR ALL", kCream, kRed), {126, -15}, 165, Solid::Mesh);
    piece.PutLoose(HandSign("FAIR\nPARKING >"), {196, 7.6f}, 190, 15);

    // Trodden bare where the crowds went.
    const Color trodden = Lerp(kDirt, kGrassPale, 0.3f);
    piece.Patch(kWheel, {17, 15}, trodden);
    piece.Patch(kCarousel, {12, 12}, trodden);
    piece.Patch({262, 16}, {4, 36}, trodden);
    piece.Patch({kGate, 10}, {5, 4}, trodden);
    piece.Patch({288, 22}, {5, 16}, trodden);

    piece.Put(FerrisWheel(), kWheel, -150, Solid::Footprint);
    piece.Put(Carousel(), kCarousel, 20, Solid::Footprint);
    const struct {
        const char* name;
        Color awning;
    } stalls[] = {{"TIN CAN ALLEY", kRed},
                  {"COCONUT SHY", kTeal},
                  {"HOOK A DUCK", kBlue},
                  {"HOOPLA", kMustard},
                  {"EVERY ONE WINS", kPlum}};
    // Stalls are 4.04 across the posts and 4.8 apart, which leaves 0.76 between them. Four games
    // serve five stalls, so the last one, i = 4, wraps round to the tins again.
    for (int i = 0; i < 5; ++i) {
        piece.Put(GameStall(stalls[i].name, stalls[i].awning, i % 4, 7 + i), {276.0f + i * 4.8f, 24}, -90, Solid::Mesh);
    }

    // The two runs stop at 228.8 and 235.2, 3.2 either side of the gate. That gap is the 6.4 given
    // to the arch, and the numbers must change together.
    piece.Fence(FenceStyle::Pickets, {{188, kFence}, {kGate - 3.2f, kFence}});
    piece.Fence(FenceStyle::Pickets, {{kGate + 3.2f, kFence}, {306, kFence}, {310, 18}});
    piece.Put(Arch(6.4f), {kGate, kFence}, -90, Solid::None);
    piece.Put(TicketBooth(), {kGate + 5.2f, kFence + 2}, -90, Solid::Mesh);
    piece.PutLoose(HandSign("RIDES\n2 TICKETS"), {kGate - 4.4f, kFence + 1.4f}, -100, 15);
    piece.Fit(SpareCanister(piece.MarkAt({kGate + 4.8f, kFence + 3.9f}, 30)));

    const Model pole = Rod({0, -0.5f, 0}, {0, 6.5f, 0}, 0.09f, kWoodDark) + Sphere(0.14f, kGold, 5).At(0, 6.5f, 0);
    // Bunting runs from each pole to the next in this order, so the order is the path of the line,
    // and a pole added in the middle reroutes it.
    const Spot poles[] = {{194, 14}, {200, 30}, {226, 14.5f}, {238, 22}, {250, 15}, {266, 20}, {272, 15}, {300, 18}};
    for (std::size_t i = 0; i < std::size(poles); ++i) {
        piece.Put(pole, poles[i]);
        if (i == 0) continue;
        const Vec3 lift = kUp * 6.3f;
        // Both ends are already positions in the piece, hence the plain Mark{}: a second placement
        // would shift the string off its poles. The lift of 6.3 ends just under the pole's top at
        // 6.5.
        piece.Put(Bunting(piece.MarkAt(poles[i - 1]).position + lift, piece.MarkAt(poles[i]).position + lift), Mark{},
                  Solid::None);
    }

    // The showmen's own, parked nose to tail behind the rides.
    const Color stripes[] = {kTeal, kRed, kMustard, kBlue};
    for (int i = 0; i < 4; ++i)
        piece.Lay(Caravan(stripes[i]), {238.0f + i * 8.5f, 44.0f + (i % 2) * 1.5f}, 4 - i * 5.0f);
    piece.Put(Generator(), {250, 40}, 10);
    piece.Put(Crate(), {266, 43}, 12);
    piece.Put(Crate(0.7f), {267, 44.2f}, 40);
    AddBarrel(piece, {232, 42}, kRed);
    piece.Put(PicnicTable(), {283, 42}, 80);
    piece.Put(WashingLine(6), {271, 49}, 0, Solid::None);
    piece.Put(Bench(), {246, 21}, -100);
    piece.Put(Bench(), {226, 27}, 160);
    piece.Scatter({.kinds = Rubbish(),
                   .count = 420,
                   .sides = {7, 50},
                   .onlySide = 1,
                   .stretch = {190, 310},
                   .cover = 0.7f,
                   .scales = {1, 1.3f},
                   .detail = Detail::Near});
    // Left where they were parked, by the fence.
    piece.Lay(CarWreck(5), {256, 8.6f}, -55);
    piece.Lay(CarWreck(2), {262.5f, 8.8f}, -60);
    piece.Lay(CarWreck(7), {298, 8.4f}, -50);
    // The route goes round the carousel at (258, 30), whose roof and step reach less than 6 from
    // its middle.
    piece.Patrol({{236, 17}, {270, 17}, {270, 40}, {236, 38}});

    piece.PowerLine(-11.5f);
    ScatterTrees(piece, flora::Oaks(), 60, 0.45f);
    piece.Scatter({.kinds = flora::Poplars(), .count = 22, .sides = {56, 64}, .onlySide = 1, .stretch = {190, 320}});
    // From 308 on, where the fair's fence ends, oaks may come as near as side 14; any earlier and
    // they could stand among the stalls.
    piece.Scatter({.kinds = flora::Oaks(),
                   .count = 30,
                   .sides = {14, 50},
                   .onlySide = 1,
                   .stretch = {308, 400},
                   .cover = 0.6f,
                   .solid = Solid::Footprint});
    ScatterWoods(piece, flora::FarOaks(), 520, 0.4f);
    ScatterScrub(piece, 0.8f);
    DressPasses(piece, flora::Oaks(), PassLook::Open);
    return piece.Finish();
}

}  // namespace ll::road::plans
