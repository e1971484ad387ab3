/*
 * Builds each prop as a mesh from primitive shapes: blocks, beams, rods, and lathed or extruded
 * outlines. A part is often drawn on one side and copied around by PairedX, PairedZ, Radial or
 * Repeated. A chained call changes just the model it is called on, so its place before or after a
 * + decides what gets weathered, varied or darkened. The functions share no changing state;
 * variety comes from loop indices and from fixed or passed seeds.
 */
#include "content/models/scenery/Props.h"

#include "content/kit/Lettering.h"
#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "content/models/scenery/Fences.h"
#include "content/models/scenery/Nature.h"

namespace ll::models {

using namespace kit;
using namespace palette;

namespace {

// WashingLine indexes this by i / 2 without wrapping, so it must hold at least as many colours as
// that line has cloths. Bunting wraps after four.
constexpr Color kClothes[] = {kRed, kCream, kTeal, kMustard, kDenim};

}  // namespace

Model Barrel(const Color& paint) {
    const Model hoop = Cylinder(0.32f, 0.04f, paint.Shaded(0.75f), 9);
    return {Lathe({{0.3f, 0}, {0.3f, 0.45f}, {0.3f, 0.9f}, {0.27f, 0.9f}, {0.27f, 0.87f}}, paint, 9)
                .Weathered(Lerp(paint, kRustDark, 0.5f), 0.35f, 0.7f),
            hoop.At(0, 0.3f, 0), hoop.At(0, 0.6f, 0), Cylinder(0.04f, 0.03f, kIron, 4).At(0.15f, 0.88f, 0)};
}

// Modelled one unit wide and scaled last, so size is the edge length. Radial(4) copies the +Z side
// around. Each side brings the post at its +X end, and its neighbour's post covers the other.
// Posts reach 0.505 and planks 0.5, which keeps their faces out of one plane.
Model Crate(float size) {
    const Model side = {Block({-0.5f, 0, 0.45f}, {0.38f, 0.12f, 0.5f}, kWood),
                        Block({-0.5f, 0.88f, 0.45f}, {0.38f, 1, 0.5f}, kWood),
                        Block({0.38f, 0, 0.38f}, {0.505f, 1.005f, 0.505f}, kWood.Shaded(0.9f)),
                        Beam({-0.42f, 0.08f, 0.47f}, {0.42f, 0.92f, 0.47f}, {0.04f, 0.11f}, kWood)};
    return (Block({-0.46f, 0.02f, -0.46f}, {0.46f, 0.97f, 0.46f}, kWoodPale) + side.Radial(4)).Scaled(size);
}

Model Pallet() {
    return Block({-0.6f, 0, -0.5f}, {-0.5f, 0.11f, 0.5f}, kWoodGrey).Repeated(3, {0.55f, 0, 0}) +
           Block({-0.6f, 0.11f, -0.5f}, {0.6f, 0.14f, -0.36f}, kWoodPale).Repeated(5, {0, 0, 0.215f}).Varied();
}

Model Tyre() {
    return Lathe(
        {{0.21f, 0.03f}, {0.34f, 0}, {0.39f, 0.06f}, {0.39f, 0.18f}, {0.34f, 0.24f}, {0.21f, 0.21f}, {0.21f, 0.03f}},
        kRubber.Shaded(1.25f), 9);
}

Model TyreStack(int count) {
    Model stack;
    // A tyre is 0.24 high, so a step of 0.235 leaves no gap. The sideways offsets repeat after six
    // tyres: tyre 5 sits at x 0.07, z 0.08, turned by 125 degrees. A count of zero gives an empty
    // model.
    for (int i = 0; i < count; ++i) stack.Add(Tyre(), {i % 2 * 0.07f, i * 0.235f, i % 3 * 0.04f}, Yaw(i * 25.0f));
    return stack;
}

Model TrafficCone() {
    // Cones are placed by their centre, so the orange one spans 0.04 to 0.7 and starts on the
    // base. Between 0.33 and 0.47 its radius falls from about 0.103 to 0.075; the white band,
    // 0.112 to 0.085, stays about 1 cm outside.
    return {Block({-0.22f, 0, -0.22f}, {0.22f, 0.04f, 0.22f}, kOrange.Shaded(0.8f)),
            Cone(0.16f, 0.03f, 0.66f, kOrange, 8).At(0, 0.37f, 0),
            Cone(0.112f, 0.085f, 0.14f, kChalk, 8).At(0, 0.4f, 0)};
}

Model Sawhorse() {
    Model horse = Beam({0.8f, 0, 0.32f}, {0.8f, 1, 0.04f}, {0.08f, 0.06f}, kWoodPale).PairedZ().PairedX();
    for (int i = 0; i < 7; ++i)
        horse += Box({0.29f, 0.26f, 0.06f}, i % 2 ? kChalk : kRed).At((i - 3) * 0.29f, 0.86f, 0);
    return horse + Box({1.7f, 0.08f, 0.04f}, kWoodPale).At(0, 0.4f, 0.22f);
}

Model ConcreteBarrier() {
    return ExtrudeX({{-0.38f, -0.2f},
                     {-0.38f, 0.15f},
                     {-0.16f, 0.4f},
                     {-0.11f, 1},
                     {0.11f, 1},
                     {0.16f, 0.4f},
                     {0.38f, 0.15f},
                     {0.38f, -0.2f}},
                    2.9f, kConcrete)
               .DarkenedBelow(0.8f) +
           Box({0.4f, 0.3f, 0.31f}, kRed).At(-0.9f, 0.72f, 0).Repeated(3, {0.9f, 0, 0});
}

Model Sandbags(int bagsLong) {
    Model wall;
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < bagsLong - row % 2; ++i) {
            // Centres each row on x = 0. Odd rows have one bag fewer, so they shift by half a
            // pitch and cover the joints below: with bagsLong 4, row 0 starts at -1.08 and row 1
            // at -0.72. Dividing by 2.0f keeps the half.
            const float x = (i - (bagsLong - 1 - row % 2) / 2.0f) * 0.72f;
            wall += Rock({0.95f, 0.44f, 0.62f}, kCanvas, row * 17 + i).At(x, 0.13f + row * 0.27f, 0);
        }
    }
    return wall;
}

Model TankTrap() {
    return Beam({0, -0.1f, -0.8f}, {0.1f, 1.3f, 0.8f}, {0.15f, 0.15f}, kRustDark).Radial(3).Varied(0.12f);
}

Model Mailbox(const Color& paint) {
    Profile front = Arc({0, 1.22f}, 0.13f, 0, 180, 4);
    // The arc ends on the left, so the left bottom corner has to come first; the other order would
    // make the outline cross itself.
    front.insert(front.end(), {{-0.13f, 1.05f}, {0.13f, 1.05f}});
    return {Block({-0.05f, 0, -0.05f}, {0.05f, 1.05f, 0.05f}, kWoodGrey), ExtrudeZ(front, 0.5f, paint),
            Box({0.02f, 0.28f, 0.03f}, kRed).At(0.145f, 1.3f, 0.1f),
            Box({0.02f, 0.09f, 0.13f}, kRed).At(0.145f, 1.4f, 0.03f)};
}

Model Suitcase(const Color& color) {
    return {BevelBox({0.75f, 0.22f, 0.5f}, 0.04f, color).At(0, 0.11f, 0),
            Box({0.05f, 0.23f, 0.51f}, kWoodDark).At(0.2f, 0.11f, 0).PairedX(),
            Box({0.18f, 0.04f, 0.06f}, kCharcoal).At(0, 0.11f, 0.27f)};
}

Model FuelPump(const Color& paint) {
    // Layered outward so that surfaces don't coincide: the cream plate ends at z 0.265, the dark
    // one at 0.28, and the digits sit at 0.29. Radial(2) below repeats this face on the back.
    const Model face = {Box({0.54f, 0.42f, 0.02f}, kCream).At(0, 1.3f, 0.255f),
                        Box({0.42f, 0.18f, 0.02f}, kCharcoal).At(0, 1.34f, 0.27f),
                        Lettering("0.00", 0.12f, kChalk).At(0, 1.34f, 0.29f),
                        Lettering("DRY", 0.2f, kChalk).Turned(0, 0, 8).At(0, 0.65f, 0.27f)};
    return {BevelBlock({-0.37f, 0, -0.25f}, {0.37f, 1.7f, 0.25f}, 0.08f, paint).DarkenedBelow(), face.Radial(2),
            ExtrudeZ(Ellipse(Vec2(0.24f), 10), 0.2f, kCream, 0.05f).At(0, 1.92f, 0),
            Tube({{0.37f, 1.4f, 0}, {0.56f, 1.2f, 0}, {0.6f, 0.5f, 0.04f}, {0.5f, 0.35f, 0.1f}, {0.43f, 0.9f, 0.12f}},
                 0.03f, kRubber, 4),
            Box({0.08f, 0.24f, 0.07f}, kSteel).At(0.42f, 1, 0.12f)};
}

Model LampPost() {
    return {Cone(0.17f, 0.11f, 1.2f, kIron, 6).At(0, 0.3f, 0),
            Tube({{0, 0.8f, 0}, {0, 5.2f, 0}, {0, 5.8f, 0.4f}, {0, 5.9f, 1.5f}}, 0.06f, kIron, 5),
            Cone(0.38f, 0.08f, 0.22f, kTealDark, 7).At(0, 5.76f, 1.5f), Sphere(0.13f, kLamp, 5).At(0, 5.62f, 1.5f)};
}

Model HayBale() {
    // Lathed upright and painted in that pose, where the flat ends are the faces with a nearly
    // vertical normal; the bevels, at about 0.68, count as side. The turn that lays the axis along
    // X must follow PaintedBy, or the end colour would land on other faces.
    return Lathe({{0.3f, -0.58f}, {0.68f, -0.65f}, {0.8f, -0.52f}, {0.8f, 0.52f}, {0.68f, 0.65f}, {0.3f, 0.58f}},
                 kMustard, 9)
        .PaintedBy(
            [](const Face& face) { return std::abs(face.Normal().y) > 0.9f ? kMustard.Shaded(0.88f) : kGrassPale; })
        .Varied()
        .Turned(0, 0, 90)
        .At(0, 0.7f, 0);
}

Model LogPile(float length) {
    constexpr float kRadius = 0.3f;
    Model pile;
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 4 - row; ++i) {
            // Rows hold 4, 3 and 2 logs. The z term centres each row and shifts it by half a
            // spacing into the hollows below: row 0 starts at -0.855, row 1 at -0.57. The x term
            // staggers the ends by 0 to 0.36.
            pile.Add(TreeLog(length, kRadius),
                     {(i * 7 + row * 3) % 4 * 0.12f, row * kRadius * 1.6f, (i * 2 - 3 + row) * kRadius * 0.95f});
        }
    }
    return pile.Varied(0.1f);
}

Model Scarecrow() {
    return {Rod({0, -0.3f, 0}, {0, 1.9f, 0}, 0.04f, kWoodGrey, 4),
            Rod({-0.85f, 1.62f, 0}, {0.85f, 1.55f, 0}, 0.03f, kWoodGrey, 4),
            Taper({0.6f, 0.28f}, {0.42f, 0.2f}, 0.85f, kRed).At(0, 1.28f, 0),
            Beam({-0.65f, 1.58f, 0}, {0.65f, 1.53f, 0}, {0.16f, 0.2f}, kRed),
            Sphere(0.18f, kCanvas, 6).At(0, 1.9f, 0),
            Lathe({{0.38f, 2}, {0.16f, 2.06f}, {0.11f, 2.26f}}, kWoodDark, 7)};
}

Model Beehive() {
    return {Block({0.16f, -0.1f, -0.22f}, {0.22f, 0.3f, 0.22f}, kWoodGrey).PairedX(),
            Box({0.5f, 0.26f, 0.5f}, kCream).At(0, 0.43f, 0), Box({0.5f, 0.26f, 0.5f}, kTeal).At(0, 0.7f, 0),
            Taper({0.62f, 0.62f}, {0.4f, 0.4f}, 0.1f, kSteel).At(0, 0.88f, 0),
            Box({0.2f, 0.03f, 0.02f}, kCharcoal).At(0, 0.35f, 0.25f)};
}

Model Well() {
    // One course of nine stones, jittered once and used three times. The middle course is turned
    // by 20 degrees, half the angle between stones, so the joints alternate. Courses rise by 0.29
    // with stones 0.3 high, which closes the gaps.
    const Model stones = Taper({0.6f, 0.28f}, {0.54f, 0.24f}, 0.3f, kRock)
                             .At(0, 0, 0.7f)
                             .Radial(9)
                             .Jittered(0.02f)
                             .Weathered(kConcrete, 0.5f, 0.6f);
    return {stones.At(0, 0.1f, 0),
            stones.Turned(0, 20, 0).At(0, 0.39f, 0),
            stones.At(0, 0.68f, 0),
            Cylinder(0.6f, 0.02f, kGlassDark, 9).At(0, 0.42f, 0),
            Block({0.65f, 0.8f, -0.06f}, {0.77f, 2.1f, 0.06f}, kWoodDark).PairedX(),
            Rod({-0.9f, 1.5f, 0}, {0.9f, 1.5f, 0}, 0.07f, kWood),
            ExtrudeX({{-0.85f, 1.9f}, {0, 2.5f}, {0.85f, 1.9f}, {0, 2.35f}}, 2, kRust),
            Rod({0, 1.5f, 0.07f}, {0, 1.15f, 0.07f}, 0.012f, kCanvas, 3),
            Cone(0.11f, 0.15f, 0.24f, kSteel, 7).At(0, 1.03f, 0.07f)};
}

Model Gravestone(std::uint32_t seed) {
    Profile slab = Arc({0, 0.7f}, 0.32f, 0, 180, 4);
    slab.insert(slab.end(), {{-0.32f, -0.3f}, {0.32f, -0.3f}});
    const Model cross = Block({-0.08f, -0.3f, -0.07f}, {0.08f, 1.3f, 0.07f}, kConcrete) +
                        Box({0.7f, 0.16f, 0.13f}, kConcrete).At(0, 0.9f, 0);
    // Seeds divisible by 3 give the cross. The lean is -6 to 6 degrees about X and -4 to 5 about
    // Z; seed 6 is a cross leaning -3 and 2. Both shapes start 0.3 below ground, which keeps the
    // foot buried when they lean.
    return (seed % 3 ? ExtrudeZ(slab, 0.16f, kRock) : cross)
        .DarkenedBelow()
        .Turned(seed % 5 * 3.0f - 6, 0, seed % 4 * 3.0f - 4);
}

Model FreshGrave() {
    return {
        Rock({1, 0.5f, 2.1f}, Lerp(kSoil, kDirt, 0.5f), 5, true),
        Pebble(1, kConcrete).Scaled(0.55f).At(0.55f, 0.03f, -0.9f).Repeated(6, {0, 0, 0.37f}).PairedX().Jittered(0.02f),
        Block({-0.05f, 0, -1.24f}, {0.05f, 1.2f, -1.18f}, kWoodPale),
        Box({0.66f, 0.2f, 0.04f}, kWoodPale).At(0, 0.88f, -1.16f),
        Lettering("DAD", 0.13f, kWoodDark).At(0, 0.88f, -1.135f),
        Flowers(3, kRed).At(0.1f, 0.15f, -0.6f),
        Flowers(4, kChalk).At(-0.15f, 0.15f, -0.4f)};
}

Model Bench() {
    // The back slats step 0.035 back for 0.18 up, close to the slope of the posts behind them, 0.1
    // over 0.5.
    return {Block({0.65f, 0, -0.2f}, {0.72f, 0.42f, 0.2f}, kIron).PairedX(),
            Beam({0.68f, 0.4f, -0.2f}, {0.68f, 0.9f, -0.3f}, {0.06f, 0.05f}, kIron).PairedX(),
            Box({1.7f, 0.04f, 0.13f}, kWood).At(0, 0.44f, -0.14f).Repeated(3, {0, 0, 0.15f}),
            Box({1.7f, 0.13f, 0.04f}, kWood).At(0, 0.65f, -0.21f).Repeated(2, {0, 0.18f, -0.035f})};
}

Model PicnicTable() {
    return {Box({1.9f, 0.05f, 0.24f}, kWood).At(0, 0.76f, -0.26f).Repeated(3, {0, 0, 0.26f}).Varied(),
            Box({1.9f, 0.05f, 0.26f}, kWood).At(0, 0.45f, 0.72f).PairedZ(),
            Beam({0.7f, -0.1f, 0.7f}, {0.7f, 0.74f, 0.22f}, {0.06f, 0.1f}, kWoodDark).PairedZ().PairedX(),
            Box({0.05f, 0.1f, 1.66f}, kWoodDark).At(0.65f, 0.38f, 0).PairedX()};
}

Model Workbench() {
    // The top, the legs and what stands on the top follow kWorkbenchHeight. The shelf and its load
    // have fixed heights: its upper face is at 0.26, so a tin 0.2 high is centred at 0.36.
    return {BevelBlock({-1.1f, kWorkbenchHeight - 0.08f, -0.4f}, {1.1f, kWorkbenchHeight, 0.4f}, 0.015f, kWoodPale),
            Block({0.92f, 0, 0.25f}, {1.02f, kWorkbenchHeight - 0.08f, 0.35f}, kWoodDark).PairedX().PairedZ(),
            Block({-1, 0.22f, -0.33f}, {1, 0.26f, 0.33f}, kWood),
            Cylinder(0.1f, 0.2f, kTeal, 7).At(-0.6f, 0.36f, 0.1f),
            Cylinder(0.1f, 0.2f, kCream, 7).At(-0.34f, 0.36f, 0),
            Box({0.5f, 0.22f, 0.35f}, kCanvas).At(0.45f, 0.37f, 0),
            Box({0.14f, 0.12f, 0.2f}, kBlue).At(0.98f, kWorkbenchHeight + 0.06f, 0.32f),
            Rod({0.98f, kWorkbenchHeight + 0.13f, 0.45f}, {0.98f, kWorkbenchHeight - 0.12f, 0.45f}, 0.012f, kSteel, 4)};
}

Model Tent(const Color& cloth) {
    const Model guy = Rod({0, 1.65f, 1.55f}, {0, -0.1f, 2.7f}, 0.015f, kCream, 3) +
                      Rod({0, 0, 1.55f}, {0, 1.8f, 1.55f}, 0.03f, kWoodDark, 4);
    // Subdivided comes first to give Jittered more points to move. The end wall is at z 1.5 and
    // the dark doorway at 1.54, twice the jitter away, so the cloth doesn't cover it.
    return {ExtrudeZ({{-1.3f, -0.2f}, {-1.2f, 0.35f}, {0, 1.65f}, {1.2f, 0.35f}, {1.3f, -0.2f}}, 3, cloth)
                .Subdivided(2)
                .Jittered(0.02f)
                .Varied(0.04f),
            guy.PairedZ(), Triangle({-0.55f, 0, 1.54f}, {0.55f, 0, 1.54f}, {0, 1.45f, 1.54f}, cloth.Shaded(0.3f))};
}

Model Campfire() {
    return {Rock({0.36f, 0.3f, 0.3f}, kRock, 3).At(0, 0.06f, 0.58f).Radial(9),
            Cone(0.55f, 0.2f, 0.12f, kCharcoal, 7).At(0, 0.02f, 0),
            Rod({0.4f, 0.04f, 0}, {-0.05f, 0.4f, 0.04f}, 0.05f, kBark.Shaded(0.6f), 4).Radial(4)};
}

Model WashingLine(float length) {
    const std::vector<Vec3> line = Sagging({-length / 2, 2.1f, 0}, {length / 2, 2.1f, 0}, 0.2f, 9);
    Model washing = Tube(line, 0.012f, kCream, 3) +
                    Rod({length / 2, -0.3f, 0}, {length / 2, 2.2f, 0}, 0.05f, kWoodGrey, 5).PairedX();
    // Fills every other segment and leaves the first and last free. Adding to i, instead of
    // subtracting from the unsigned size, keeps the test right for short lines. The cloth at i = 3
    // takes colour 1 and hangs 1.1 instead of 0.75.
    for (std::size_t i = 1; i + 2 < line.size(); i += 2) {
        const Vec3 drop{0, i % 3 ? -0.75f : -1.1f, 0.18f};
        washing += Quad(line[i], line[i + 1], line[i + 1] + drop, line[i] + drop * 0.95f, kClothes[i / 2]).TwoSided();
    }
    return washing;
}

Model Bunting(const Vec3& from, const Vec3& to) {
    const std::vector<Vec3> line = Sagging(from, to, Length(to - from) * 0.05f, RoundToInt(Length(to - from) / 0.7f));
    Model bunting = Tube(line, 0.012f, kCharcoal, 3);
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        // A flag takes the first 70 percent of its segment, which leaves a gap before the next.
        // Its tip hangs 0.5 straight down, however steep the string is.
        const Vec3 end = Lerp(line[i], line[i + 1], 0.7f);
        bunting += Triangle(line[i], end, (line[i] + end) * 0.5f - kUp * 0.5f, kClothes[i % 4]).TwoSided();
    }
    return bunting;
}

}  // namespace ll::models
