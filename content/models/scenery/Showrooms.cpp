/*
 * Builds three sets: a round hall with displays, a small open bay, and a walled court in a
 * landscape. Each is sorted into floor, matt and glowing parts, plus solids, where plain blocks
 * replace detailed pieces such as the displays. The hall consists of sixteen bays, whose parts are
 * drawn against a wall at z = 0 and then moved to their place on the circle. Wheels, spoilers and
 * decals come from the accessory lists.
 */
#include "content/models/scenery/Showrooms.h"

#include "content/kit/Lettering.h"
#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "content/models/Accessories.h"
#include "content/models/scenery/Nature.h"
#include "content/models/scenery/Props.h"
#include "platform/math/RandomSource.h"

namespace ll::models {

using namespace kit;
using namespace palette;

namespace {

constexpr Color kSlate = Color::Hex(0x3a414b);
constexpr Color kAmberGlow = Color::Hex(0xffb64f);
constexpr Color kWhiteGlow = Color::Hex(0xfff4e0);

/// A flat ring of `sectors` tiles that take the two colours in turn.
Model Paving(float inner, float outer, const Color& even, const Color& odd, int sectors = 48) {
    const Quat step = Yaw(360.0f / static_cast<float>(sectors));
    const auto tile = [&](const Color& color) {
        return Quad(kForward * inner, kForward * outer, step * kForward * outer, step * kForward * inner, color);
    };
    // Tiles are copied in pairs, so sectors must be even: 48 gives 24 pairs of 7.5 degree tiles
    // and a full circle, while an odd number would leave gaps. With inner at 0 the tiles shrink to
    // triangles.
    return (tile(even) + tile(odd).Turned(step)).Radial(sectors / 2);
}

Model Paving(float inner, float outer, const Color& color) {
    return Paving(inner, outer, color, color);
}

/// A solid ring of rectangular section.
Model Band(float inner, float outer, float bottom, float top, const Color& color, int sides = 48) {
    return Lathe({{inner, bottom}, {outer, bottom}, {outer, top}, {inner, top}, {inner, bottom}}, color, sides);
}

constexpr int kBays = 16;
constexpr float kHallHeight = 6.4f;
constexpr float kDoorHeight = 4.2f;
/// Of one straight stretch of the hall's wall.
const float kBayWidth = 2 * kShowroomRadius * std::tan(kPi / kBays);

/// Each display is built against a wall at z = 0 and faces +Z.
Model WheelRack() {
    Model rack = Box({3.2f, 0.08f, 0.5f}, kWoodPale).At(0, 0.5f, 0.3f).Repeated(2, {0, 1.05f, 0});
    // Rows of three rise by 1.05 like the boards, whose tops are at 0.54 and 1.59. The two boards
    // have room for six wheels.
    for (int i = 0; i < std::ssize(Wheels()); ++i) {
        rack.Add(Wheels()[i].model.Turned(0, 90, 0).Grounded(), Vec3(i % 3 - 1, 0.54 + 1.05 * (i / 3), 0.3));
    }
    return rack;
}

Model ToolWall() {
    const Model drawers = Box({0.9f, 0.03f, 0.04f}, kChrome).At(0, 0.25f, 0.62f).Repeated(4, {0, 0.19f, 0});
    const Model chest{BevelBox({1.1f, 0.95f, 0.6f}, 0.03f, kRed).At(0, 0.5f, 0.32f), drawers};
    Model wall{chest.At(-1.15f, 0, 0).Repeated(3, {1.15f, 0, 0}), Box({3.5f, 0.06f, 0.7f}, kWoodPale).At(0, 1, 0.35f)};
    for (int i = 0; i < 2; ++i) {
        // Uses entries 1 and 2, so the list needs at least three spoilers.
        const Accessory& wing = Spoilers()[i + 1];
        wall.Add(wing.model + wing.painted.Painted(i ? kOrange : kChalk), Vec3(1.7 * i - 0.9, 1.07, 0.35), Yaw(180));
    }
    return wall;
}

Model PaintShelves() {
    constexpr Color kTins[] = {kOrange, kRed, kGreen, kBlue, kChalk, kMustard, kPlum};
    Model shelves = Box({3.2f, 0.06f, 0.45f}, kWoodPale).At(0, 0.5f, 0.25f).Repeated(3, {0, 0.65f, 0});
    for (int i = 0; i < 21; ++i) {
        // Each shelf starts two colours further on, so no colour stands above itself: tin 0 is
        // orange, tin 7 green, tin 14 chalk.
        const Model tin{Cylinder(0.15f, 0.36f, kChrome), Cylinder(0.155f, 0.24f, kTins[(i + 2 * (i / 7)) % 7])};
        shelves.Add(tin, Vec3(0.44 * (i % 7 - 3), 0.71 + 0.65 * (i / 7), 0.25));
    }
    return shelves;
}

// Bays 0 and 8 are doors; among the others, odd bays show a decal and even ones a display. Parts
// for the inside are first turned by 180 degrees, so that their +Z points at the middle. Parts for
// the outside start 0.3 further out, the thickness of the wall.
void AddWallBay(Showplace& hall, int bay) {
    // Turned to face the middle, or the outside.
    const Quat bearing = Yaw(360.0f * static_cast<float>(bay) / kBays);
    const auto inside = [&](const Model& part) {
        return part.Turned(0, 180, 0).At(0, 0, kShowroomRadius).Turned(bearing);
    };
    const auto outside = [&](const Model& part) { return part.At(0, 0, kShowroomRadius + 0.3f).Turned(bearing); };
    const float half = kBayWidth / 2;
    const bool isDoor = bay % (kBays / 2) == 0;

    // Neighbouring walls meet at 22.5 degrees, which opens a wedge between them on the outside.
    // Over a thickness of 0.3 that is 0.3 * tan(11.25 degrees), about 0.06 for each wall, hence
    // the extra width.
    const Model wall =
        inside(Block({-half - 0.06f, isDoor ? kDoorHeight : 0, -0.3f}, {half + 0.06f, kHallHeight, 0}, kTealDark));
    hall.matt += wall;
    hall.solids += wall;
    // Each bay brings the pillar for one edge, and a neighbour closes the other. The light strip
    // is 3 cm deeper than the pillar at both ends, so it shows inside and outside.
    hall.matt += inside(Block({half - 0.16f, 0, -0.42f}, {half + 0.16f, kHallHeight, 0.16f}, kCharcoal));
    hall.glowing += inside(Block({half - 0.035f, 0.4f, -0.45f}, {half + 0.035f, 3.9f, 0.19f},
                                 isDoor || bay % 8 == 7 ? kAmberGlow : kWhiteGlow));
    if (isDoor) {
        hall.glowing += outside(Lettering("SHOWROOM", 0.68f, kAmberGlow).At(0, kDoorHeight + 0.8f, 0.05f));
        return;
    }
    hall.matt += inside(Block({-half, 0, 0}, {half, 0.3f, 0.04f}, kCharcoal));
    hall.matt += outside(Block({-half, 0, 0}, {half, 1.1f, 0.06f}, kConcrete));
    hall.glowing += outside(Block({-half + 0.6f, 2, 0}, {half - 0.6f, 3.6f, 0.03f}, kLamp.Shaded(0.8f)));

    struct Display {
        const char* sign;
        Model (*make)();
    };
    constexpr Display kDisplays[] = {{"WHEELS", &WheelRack}, {"TUNING", &ToolWall}, {"PAINT", &PaintShelves}};
    if (bay % 2 == 1) {
        // Bays 1, 3 and 5 ask for decals 0, 1 and 2, wrapping at the end of the list, which must
        // not be empty. Dividing 3 by the decal's width makes the posters equally wide.
        const Model& decal = Decals()[bay / 2 % Decals().size()].model;
        const Model poster = decal.Centered().Scaled(3 / decal.GetBounds().Size().x);
        hall.matt += inside({Box({3.5f, 1.7f, 0.06f}, kSteel).At(0, 1.7f, 0.03f), poster.At(0, 1.7f, 0.11f)});
        return;
    }
    // Bays 2, 4 and 6 give 0, 1 and 2, and so do 10, 12 and 14. The doors must have returned
    // before this, as bay 0 would give -1.
    const Display& display = kDisplays[bay % (kBays / 2) / 2 - 1];
    hall.matt += inside(display.make());
    hall.solids += inside(Block({-1.7f, 0, 0}, {1.7f, 2, 0.6f}, kWhite));
    hall.glowing += inside(Lettering(display.sign, 0.42f, kAmberGlow).At(0, 2.75f, 0.03f));
}

/// Arrows on the ground that lead along +Z and end at `z`.
Model Chevrons(float z, int count) {
    const Model half = Quad({0, 0, 0}, {1.1f, 0, -0.9f}, {1.1f, 0, -1.4f}, {0, 0, -0.5f}, kMustard);
    return half.PairedX().At(0, 0, z).Repeated(count, {0, 0, -2.2f});
}

Model Countryside() {
    // The fixed seed gives the same land on each call. Each plant takes two draws, distance and
    // then bearing, so another draw in the loop would move the plants that follow.
    RandomSource random(11);
    Model land =
        Paving(kCourtRadius, 60, kGrass).Subdivided(9).Weathered(kGrassOlive, 0.45f, 14) + Paving(60, 900, kGrass);
    for (std::uint32_t i = 0; i < 260; ++i) {
        const bool isTree = i % 2 == 0;
        const float distance = isTree ? random.Range(24.0f, 120.0f) : random.Range(15.0f, 40.0f);
        // The distance test comes before the oak test, so oaks stand no further out than 55.
        const Model plant = !isTree         ? (i % 6 == 1 ? Bush(i, kLeaf) : GrassTuft(i, kGrassPale))
                            : distance > 55 ? FarPine(i)
                            : i % 6 == 0    ? Oak(i, kLeafAutumn)
                                            : Pine(i);
        land.Add(plant, Yaw(random.Range(0.0f, 360.0f)) * kForward * distance);
    }
    return land;
}

}  // namespace

Showplace Showroom() {
    Showplace hall;
    // The rings share their border radii and their 48 sectors, so their edges meet without cracks.
    hall.floor = {Paving(0, 3.7f, kSlate.Shaded(0.8f)),
                  Paving(3.7f, 4.1f, kChalk, kCharcoal),
                  Paving(4.1f, 7, kSlate.Shaded(1.25f), kSlate.Shaded(1.15f), 48),
                  Paving(7, 7.12f, kMustard),
                  Paving(7.12f, kShowroomRadius + 0.5f, kSlate.Shaded(1.05f)),
                  Chevrons(-kShowroomRadius - 1.5f, 5)};
    for (int bay = 0; bay < kBays; ++bay) AddWallBay(hall, bay);
    const Model roof = Cylinder(kShowroomRadius + 1.3f, 0.45f, kCream, 48).At(0, kHallHeight + 0.225f, 0);
    hall.matt += roof;
    hall.solids += roof;
    hall.glowing +=
        Band(kShowroomRadius + 1.3f, kShowroomRadius + 1.34f, kHallHeight + 0.1f, kHallHeight + 0.2f, kAmberGlow);
    hall.glowing += Band(3.6f, 4, kHallHeight - 0.2f, kHallHeight, kWhiteGlow);
    return hall;
}

Showplace FittingBay() {
    constexpr float kHalfWidth = 3.2f, kHalfLength = 4, kHeight = 4.2f;
    Showplace bay;
    const Model posts = Block({kHalfWidth - 0.15f, 0, kHalfLength - 0.15f},
                              {kHalfWidth + 0.15f, kHeight, kHalfLength + 0.15f}, kCharcoal)
                            .PairedX()
                            .PairedZ();
    const Model bench = ToolWall().Turned(0, -90, 0).At(kHalfWidth + 0.6f, 0, 0);
    const Model roof =
        BevelBox({2 * kHalfWidth + 1, 1.1f, 2 * kHalfLength + 1}, 0.08f, kTealDark).At(0, kHeight + 0.5f, 0);
    bay.solids = {posts, roof, Block({kHalfWidth - 0.1f, 0, -1.8f}, {kHalfWidth + 0.6f, 1.1f, 1.8f}, kWhite)};
    bay.matt = {posts, bench, roof};
    // The roof ends at kHalfLength + 0.5, so the sign stands 2 cm in front of it; Radial(2)
    // repeats it at the back.
    bay.glowing = {Lettering("QUICK FIT", 0.62f, kAmberGlow).At(0, kHeight + 0.5f, kHalfLength + 0.52f).Radial(2),
                   Box({0.14f, 0.08f, 6}, kWhiteGlow).At(1.6f, kHeight - 0.08f, 0).PairedX()};
    bay.floor = {Quad({2, 0, -3.4f}, {2, 0, 3.4f}, {2.16f, 0, 3.4f}, {2.16f, 0, -3.4f}, kMustard).PairedX(),
                 Chevrons(-kHalfLength - 1, 5)};
    return bay;
}

Showplace Court() {
    constexpr float kRingWidth = 1.3f;
    Showplace court;
    // Stops once a ring would start at kCourtRadius or beyond, so the last one reaches at least
    // that far. Swapping the colours on odd rings makes the floor chequered.
    for (int ring = 0; ring * kRingWidth < kCourtRadius; ++ring) {
        const float inner = static_cast<float>(ring) * kRingWidth;
        const Color stone = ring == 0 || ring == 7 ? kClay : kConcrete;
        const Color other = stone.Shaded(0.9f);
        court.floor += Paving(inner, inner + kRingWidth, ring % 2 ? stone : other, ring % 2 ? other : stone, 24);
    }
    // The disc is 0.06 thick and centred 0.03 below kPlinthHeight, which puts its top exactly at
    // that height.
    const Model plinth =
        Lathe({{0.75f, 0}, {0.75f, 0.14f}, {0.55f, 0.22f}, {0.5f, 0.85f}, {0.7f, 0.95f}, {0.7f, kPlinthHeight - 0.03f}},
              kPlaster, 16) +
        Cylinder(0.62f, 0.06f, kTealDark, 24).At(0, kPlinthHeight - 0.03f, 0);
    // The lamp is turned to reach inward before it moves out, then swung by 15 degrees, which puts
    // the six lamps midway between pillars that stand 30 degrees apart.
    court.matt = {Countryside(),
                  plinth.At(kPlinthPlace),
                  Band(kCourtRadius - 0.2f, kCourtRadius + 0.3f, 0, 0.85f, kBrick, 24).Varied(),
                  Band(kCourtRadius - 0.28f, kCourtRadius + 0.38f, 0.85f, 0.97f, kPlaster, 24),
                  BevelBox({0.8f, 1.4f, 0.8f}, 0.05f, kPlaster).At(0, 0.7f, kCourtRadius).Radial(12),
                  LampPost().Turned(0, 180, 0).At(0, 0, kCourtRadius + 0.9f).Turned(0, 15, 0).Radial(6)};
    // The wall is solid far above its top, and the plinth above what stands on it.
    court.solids = {Band(kCourtRadius - 0.45f, kCourtRadius + 1, -1, 6, kWhite, 24),
                    Cylinder(0.8f, 6, kWhite).At(kPlinthPlace)};
    return court;
}

}  // namespace ll::models
