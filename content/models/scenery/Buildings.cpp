/*
 * Assembles buildings from blocks, beams, boarded walls, sheet roofs and lettering, and returns
 * each as one Model with the ground at height 0. Parts are often made for one side and then
 * mirrored or turned onto the others, so a change to one piece shows on all its copies. Shop takes
 * its measures from ShopBody and ShopHeight, which keeps the facade and the body behind it
 * together. Wares draws from a random source passed in by its caller, so a stall's goods depend on
 * the seed and on the order of the draws.
 */
#include "content/models/scenery/Buildings.h"

#include "content/kit/Lettering.h"
#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "content/models/scenery/Signs.h"
#include "content/models/scenery/Walls.h"
#include "platform/math/RandomSource.h"

namespace ll::models {

using namespace kit;
using namespace palette;

namespace {

Model BracedDoor(const Vec2& size, const Color& paint) {
    const Model frame = {
        Box({0.16f, size.y, 0.16f}, kCream).At(size.x / 2 - 0.08f, size.y / 2, 0),
        Beam({-size.x / 2 + 0.1f, 0.1f, 0}, {size.x / 2 - 0.1f, size.y - 0.1f, 0}, {0.13f, 0.14f}, kCream)};
    return {Box({size, 0.08f}, paint.Shaded(0.75f)).At(0, size.y / 2, 0), frame.PairedX(),
            Box({size.x, 0.16f, 0.18f}, kCream).At(0, 0.08f, 0).Repeated(2, {0, size.y - 0.1f, 0})};
}

// One corner is built and mirrored to the other three. The post covers 14 cm of each wall, stands
// 5 cm proud and goes half a metre below ground, so no gap shows where the ground dips.
Model CornerBoards(const Vec3& size, const Color& paint) {
    return Block({size.x / 2 - 0.14f, -0.5f, size.z / 2 - 0.14f}, {size.x / 2 + 0.05f, size.y, size.z / 2 + 0.05f},
                 paint)
        .PairedX()
        .PairedZ();
}

/// Tins, jars and boxes in a row along X.
Model Wares(float width, RandomSource& random) {
    constexpr Color kLabels[] = {kRed, kTeal, kMustard, kCream, kOlive, kBlue, kOrange};
    Model wares;
    // Centres lie at least 0.2 apart and the widest article is 0.17, so neighbours do not touch. A
    // width of 0 gives an empty model.
    for (float x = -width / 2; x < width / 2; x += random.Range(0.2f, 0.36f)) {
        const float height = random.Range(0.13f, 0.3f);
        const Color label = random.Pick(kLabels);
        const Model bottle =
            Lathe({{0.05f, 0}, {0.05f, height * 0.7f}, {0.02f, height}, {0.02f, height + 0.07f}}, label, 5);
        // This chance is drawn even when a bottle is then chosen, so every article makes the same
        // calls on `random`. Another order or number of calls would change the goods that a seed
        // gives.
        const Model wrapped =
            random.Chance(0.5f) ? Cylinder(0.075f, height, label, 6) : Box({0.17f, height, 0.12f}, label);
        wares.Add(random.Chance(0.3f) ? bottle : wrapped.Grounded(), {x, 0, 0});
    }
    return wares;
}

Model ArchedWindow(const Vec2& size, const Color& fill) {
    // `grow` pushes the outline out on all sides. For a window of 1 by 1.8 the pane's shoulders
    // are at 1.3 and its tip at 1.8; the frame's are at 1.16 and 1.94. The pane is deeper than the
    // frame, so it shows in front of it.
    const auto arch = [&](float grow) {
        const float half = size.x / 2 + grow;
        return Profile{
            {-half, -grow}, {-half, size.y - half}, {0, size.y + grow}, {half, size.y - half}, {half, -grow}};
    };
    return ExtrudeZ(arch(0.14f), 0.12f, kRock) + ExtrudeZ(arch(0), 0.2f, fill);
}

}  // namespace

Model Awning(float width, float depth, float drop, const Color& stripe) {
    // Setting the lowest bit makes the count odd, so both outer stripes have the `stripe` colour,
    // and it keeps a narrow awning from having none: a width of 4 gives 8, then 9.
    const int stripes = RoundToInt(width / 0.5f) | 1;
    Model cloth;
    for (int i = 0; i < stripes; ++i) {
        const float left = width * (static_cast<float>(i) / stripes - 0.5f), right = left + width / stripes;
        const Color color = i % 2 ? kCream : stripe;
        cloth.AddQuad({left, 0, 0}, {left, -drop, depth}, {right, -drop, depth}, {right, 0, 0}, color);
        cloth += Polygon({{left, -drop, depth},
                          {left, -drop - 0.14f, depth},
                          {(left + right) / 2, -drop - 0.26f, depth},
                          {right, -drop - 0.14f, depth},
                          {right, -drop, depth}},
                         color);
    }
    // The cloth is a single layer without thickness, so it needs a back to be seen from
    // underneath.
    return cloth.TwoSided();
}

Model Barn(const Color& paint) {
    const Vec3 size{11, 4.6f, 16};
    const Vec2 eave{5.9f, 4.3f}, knee{3.7f, 7.5f}, ridge{0, 9};
    // Makes one pitch of the right half of the roof. LookRotation lays the sheet's Z down the
    // slope, and its centre goes midway between the two points. The sheet is 10 cm longer than the
    // slope, so the pitches overlap at the knee, and 1 m longer than the barn, so it overhangs
    // each end by 0.5.
    const auto slope = [&](const Vec2& from, const Vec2& to, std::uint32_t seed) {
        const Vec3 down{to - from, 0};
        return Sheeting({size.z + 1, Length(down) + 0.1f}, kIron.Shaded(1.5f), seed)
                   .Turned(LookRotation(down))
                   .At({(from + to) * 0.5f, 0}) +
               Beam({from, size.z / 2 + 0.5f}, {to, size.z / 2 + 0.5f}, {0.1f, 0.3f}, kCream).PairedZ();
    };
    const Model end = {BracedDoor({2.2f, 3.6f}, paint).At(1.1f, 0, 0).PairedX(),
                       BracedDoor({1.7f, 1.7f}, paint).At(0, 5.4f, 0),
                       Box({size.x, 0.2f, 0.14f}, kCream).At(0, size.y, 0),
                       BlindWindow({0.9f, 0.9f}, kCream).At(3.8f, 2.3f, 0).PairedX()};
    // The gable's outline keeps just inside the roof's, 7.4 against 7.5 at the knee and 8.9
    // against 9 at the ridge, so it cannot poke through. The side windows are set out facing +Z at
    // size.x / 2 and then turned onto the long walls.
    return {
        PlankedBlock(size, paint, 3),
        CornerBoards(size, kCream),
        ExtrudeZ({{-5.5f, size.y}, {-3.6f, 7.4f}, {0, 8.9f}, {3.6f, 7.4f}, {5.5f, size.y}}, size.z, paint),
        (slope(ridge, knee, 1) + slope(knee, eave, 2)).PairedX(),
        end.At(0, 0, size.z / 2).Radial(2),
        BlindWindow({0.9f, 0.9f}, kCream).At(-5, 2.3f, size.x / 2).Repeated(3, {5, 0, 0}).Turned(0, 90, 0).Radial(2)};
}

Model Cottage(const Color& paint, const Color& roof) {
    const Vec3 size{8, 3, 6};
    const Model window = BlindWindow({1.1f, 1.2f}, kCream, true).At(0, 1.7f, 0);
    // The chimney starts at the top of the walls, at 3, and ends at 5.8, which is 0.7 above the
    // ridge at 3 + 2.1.
    return {PlankedBlock(size, paint, 7),
            CornerBoards(size, kCream),
            GableRoof({size.x, size.z}, 2.1f, roof, paint).At(0, size.y, 0),
            window.At(2.4f, 0, size.z / 2).PairedX().Radial(2),
            window.At(0, 0, size.x / 2).Turned(0, 90, 0).Radial(2),
            PanelDoor({1.1f, 2.2f}, kWoodDark).At(0, 0.1f, size.z / 2 + 0.03f),
            Box({1.6f, 0.2f, 0.04f}, kWoodPale).Turned(0, 0, 28).At(0, 1.3f, size.z / 2 + 0.12f).PairedX(),
            Block({2, 3, -0.9f}, {2.7f, 5.8f, -0.2f}, kBrick)};
}

Model Shed(const Color& paint) {
    const Vec3 size{4, 2.3f, 3};
    return {PlankedBlock(size, paint, 5), GableRoof({size.x, size.z}, 0.9f, kSteel, paint, 4).At(0, size.y, 0),
            BracedDoor({1.1f, 2}, paint).At(-0.8f, 0, size.z / 2),
            BlindWindow({0.8f, 0.7f}, kCream).At(1, 1.4f, size.z / 2)};
}

Model Outhouse() {
    return {PlankedBlock({1.3f, 2.2f, 1.3f}, kWood, 2), Sheeting({1.7f, 1.8f}, kRust).Turned(-7, 0, 0).At(0, 2.27f, 0),
            Box({0.85f, 1.9f, 0.06f}, kTealDark).At(0, 1, 0.66f),
            Box({0.14f, 0.14f, 0.04f}, kCharcoal).Turned(0, 0, 45).At(0, 1.6f, 0.69f)};
}

Model Chapel() {
    // The tower, set at z = 5.6, reaches back to 3.9, while the nave, shifted by -1.5, ends at
    // 4.5. The overlap of 0.6 closes the joint, so neither can be moved or shortened alone.
    const Vec3 nave{7, 4.6f, 12}, tower{3.4f, 10, 3.4f};
    const Model steeple = {PlankedBlock(tower, kChalk, 2),
                           Box({3.8f, 0.25f, 3.8f}, kRock).At(0, 7, 0).Repeated(2, {0, 3, 0}),
                           ArchedWindow({1, 1.8f}, kCharcoal).At(0, 7.6f, tower.z / 2).Radial(4),
                           Taper({3.9f, 3.9f}, {0.1f, 0.1f}, 4.4f, kTealDark).At(0, 12.3f, 0),
                           Box({0.12f, 1.5f, 0.12f}, kBrass).At(0, 15, 0),
                           Box({0.8f, 0.12f, 0.1f}, kBrass).At(0, 15.3f, 0),
                           ArchedWindow({1.6f, 3}, kWoodDark).At(0, 0, tower.z / 2),
                           ExtrudeZ(Ellipse(Vec2(0.55f)), 0.2f, kGlassDark).At(0, 5.2f, tower.z / 2)};
    // The windows are set at x = -2, 1.5 and 5 before the turn, which carries them to z = 2, -1.5
    // and -5, evenly about the nave's middle. The roof's sizes are swapped because it is turned
    // too.
    return {PlankedBlock(nave, kChalk, 1).At(0, 0, -1.5f),
            GableRoof({nave.z, nave.x}, 3.2f, kTealDark, kChalk).Turned(0, 90, 0).At(0, nave.y, -1.5f),
            ArchedWindow({1, 2.3f}, kGlassDark)
                .At(-2, 1.4f, nave.x / 2)
                .Repeated(3, {3.5f, 0, 0})
                .Turned(0, 90, 0)
                .PairedX(),
            steeple.At(0, 0, 5.6f)};
}

Model ShippingContainer(const Color& paint) {
    // Each rib is one block through the whole width, 6 cm out on both sides; the eleven run from z
    // = -2.5 to 2.5.
    return {Block({-1.2f, -0.3f, -3}, {1.2f, 2.55f, 3}, paint).DarkenedBelow(),
            Block({-1.26f, 0.15f, -2.6f}, {1.26f, 2.4f, -2.4f}, paint.Shaded(0.88f)).Repeated(11, {0, 0, 0.5f}),
            CornerBoards({2.45f, 2.6f, 6}, kRustDark),
            Rod({0.25f, 0.1f, 3.04f}, {0.25f, 2.45f, 3.04f}, 0.03f, kSteel, 4).Repeated(2, {0.5f, 0, 0}).PairedX()};
}

namespace {

constexpr float kShopDepth = 9, kStorey = 3.1f;

float ShopHeight(const ShopStyle& style) {
    return kStorey * static_cast<float>(style.storeys) + 0.6f;
}

}  // namespace

Bounds ShopBody(const ShopStyle& style) {
    const float half = style.width / 2 - 0.1f;
    return {{-half, 0, -kShopDepth - 0.2f}, {half, ShopHeight(style) - 0.4f, -0.2f}};
}

Model Shop(const ShopStyle& style) {
    const float half = style.width / 2, height = ShopHeight(style);
    const Bounds body = ShopBody(style);
    const Profile front = {{-half, -0.5f},
                           {-half, height + 0.5f},
                           {-half * 0.5f, height + 0.5f},
                           {-half * 0.5f, height + 1.2f},
                           {half * 0.5f, height + 1.2f},
                           {half * 0.5f, height + 0.5f},
                           {half, height + 0.5f},
                           {half, -0.5f}};
    Model shop = {
        // Its front stands behind the boarded facade.
        Splashed(PlankedBlock(body.Size(), style.walls.Shaded(0.9f), 6), 1.2f, kDirt)
            .Without([](const Face& face) { return face.Normal().z > 0.5f; })
            .At(0, 0, body.Center().z),
        GableRoof({kShopDepth - 1, body.Size().x}, 0.9f, kSteel, style.walls)
            .Turned(0, 90, 0)
            .At(0, body.max.y, body.Center().z - 0.5f),
        ExtrudeZ(front, 0.3f, style.walls).At(0, 0, -0.15f),
        Splashed(Clapboards({{-half, 0, -0.3f}, {half, height + 0.4f, 0}}, style.walls, style.name.size()), 1, kDirt),
        Skirting({{-half + 0.25f, 0, -0.3f}, {half - 0.25f, 0.3f, 0}}, -0.1f, 0.3f, style.trim.Shaded(0.7f)),
        Block({-half - 0.15f, height + 0.4f, -0.35f}, {half + 0.15f, height + 0.6f, 0.2f}, style.trim),
        Block({-half * 0.5f - 0.15f, height + 1.15f, -0.35f}, {half * 0.5f + 0.15f, height + 1.35f, 0.2f}, style.trim),
        Block({half - 0.25f, -0.5f, -0.32f}, {half + 0.03f, height + 0.4f, 0.09f}, style.trim).PairedX(),
        PanelDoor({1.2f, 2.3f}, style.trim).At(0, 0.1f, 0.08f),
        BlindWindow({half * 0.5f, 1.5f}, kCream).At(half * 0.55f, 1.6f, 0.03f).PairedX(),
        Awning(style.width - 0.8f, 1.7f, 0.5f, style.trim).At(0, 3.2f, 0.05f),
        Signboard(style.name, 0.66f, kCream, kCharcoal)
            .At(0, style.storeys > 1 ? height - 0.3f : height + 0.2f, 0.24f)};
    // Starts at 1, as the ground floor has its door and windows already. Of three neighbouring
    // numbers one is a multiple of 3, so with a name that is not empty one window in each row gets
    // the flag, in the same column on every floor: seven letters pick i = -1.
    for (int storey = 1; storey < style.storeys; ++storey) {
        for (int i = -1; i <= 1; ++i)
            shop += BlindWindow({1, 1.3f}, kCream, (i + style.name.size()) % 3 == 0)
                        .At(i * half * 0.6f, kStorey * storey + 1.5f, 0.03f);
    }
    if (style.hemmedIn) return shop;
    // The positions 2.8 and 6.4 along x become, after the turn, distances behind the front. The
    // repeat by storeys includes the ground floor.
    const Model sideWindows = BlindWindow({1, 1.3f}, kCream)
                                  .At(2.8f, 1.7f, half - 0.1f)
                                  .Repeated(2, {3.6f, 0, 0})
                                  .Repeated(style.storeys, {0, kStorey, 0});
    return shop + sideWindows.Turned(0, 90, 0).PairedX();
}

Model Shelter(const Vec2& plan, float height, const Color& roof) {
    constexpr float kFall = 0.5f;
    const float x = plan.x / 2, z = plan.y / 2;
    const Model side = {Block({x - 0.08f, -0.4f, z - 0.08f}, {x + 0.08f, height, z + 0.08f}, kWoodDark),
                        Block({x - 0.08f, -0.4f, -z - 0.08f}, {x + 0.08f, height - kFall, -z + 0.08f}, kWoodDark),
                        Beam({x, height, z + 0.3f}, {x, height - kFall, -z - 0.3f}, {0.12f, 0.18f}, kWood),
                        Beam({x, height - 0.9f, z}, {x - 0.8f, height - 0.05f, z}, {0.09f, 0.09f}, kWood)};
    // The sheet is tilted by the same fall and run as the side beams, 0.5 over plan.y + 0.6, so it
    // lies parallel to them: for a depth of 3 that is about 8 degrees.
    return {side.PairedX(), Box({plan.x, 0.16f, 0.1f}, kWood).At(0, height - 0.03f, z),
            Sheeting(plan + 0.9f, roof, 8)
                .Turned(-std::atan2(kFall, plan.y + 0.6f) * kRadToDeg, 0, 0)
                .At(0, height - kFall / 2 + 0.16f, 0)};
}

Model MarketStall(const Color& awning, std::uint32_t seed) {
    // One source serves the counter and then the three shelves, so they differ from each other
    // while the same seed gives the same stall.
    RandomSource random(seed);
    // The posts are cut to suit the awning: it falls 0.75 over 3.3, so above the front posts it
    // hangs near 2.64, just clear of their tops at 2.62. A change to its fall or depth means new
    // post heights.
    Model stall = {PlankedBlock({3.8f, kCounterHeight - 0.06f, 0.6f}, kWood, seed).At(0, 0, 0.9f),
                   Block({-2, kCounterHeight - 0.06f, 0.5f}, {2, kCounterHeight, 1.3f}, kWoodPale),
                   Block({1.9f, -0.3f, 1.2f}, {2.02f, 2.62f, 1.32f}, kWoodDark).PairedX(),
                   Block({1.9f, -0.3f, -1.3f}, {2.02f, 3.2f, -1.18f}, kWoodDark).PairedX(),
                   PlankedBlock({3.8f, 2.5f, 0.08f}, kWoodGrey, seed).At(0, 0, -1.3f),
                   Awning(4.5f, 3.3f, 0.75f, awning).At(0, 3.25f, -1.4f),
                   Wares(0.9f, random).At(1.35f, kCounterHeight, 0.9f)};
    // Boarded at the sides to the counter's height, so that the stallholder is only met across his counter.
    stall += PlankedBlock({0.08f, kCounterHeight - 0.06f, 2.38f}, kWood, seed + 1).At(1.96f, 0, -0.01f).PairedX();
    for (float y : {1.0f, 1.5f, 2.0f})
        stall += Block({-1.8f, y - 0.04f, -1.26f}, {1.8f, y, -0.95f}, kWood) + Wares(3.3f, random).At(0, y, -1.1f);
    return stall;
}

Model PumpCanopy() {
    // One lettering serves all four faces, each time 5 cm in front of the red band: 4.6 against
    // 4.55 on the long sides, 7.1 against 7.05 on the ends.
    const Model name = Lettering("SUNDOWN FUEL", 0.55f, kCream);
    return {BevelBlock({-7, 4.7f, -4.5f}, {7, 5.7f, 4.5f}, 0.12f, kCream),
            Block({-7.05f, 4.83f, -4.55f}, {7.05f, 5.57f, 4.55f}, kRed),
            name.At(0, 5.2f, 4.6f).Radial(2),
            name.At(0, 5.2f, 7.1f).Turned(0, 90, 0).Radial(2),
            Block({3.8f, 0, -0.2f}, {4.2f, 4.7f, 0.2f}, kCream).DarkenedBelow().PairedX(),
            BevelBlock({-4.8f, -0.3f, -0.7f}, {4.8f, 0.16f, 0.7f}, 0.06f, kConcrete)};
}

}  // namespace ll::models
