/*
 * Builds the carried things out of simple solids, in metres. Each function shapes its parts about
 * the origin, turns them, moves them into place and returns them joined as a new model, with no
 * state kept between calls. The order of chained calls matters: a part turned before it is moved
 * turns about its own centre, and one repeated around an axis before it is moved circles its own
 * axis. Parts are sunk slightly into each other or stand slightly proud, so that no gaps show and
 * surfaces do not coincide.
 */
#include "content/models/Items.h"

#include "content/kit/Lettering.h"
#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"

namespace ll::models {

using namespace kit;
using namespace palette;

namespace {

constexpr Color kRuby = Color::Hex(0xd22a48);
constexpr Color kEmerald = Color::Hex(0x2fb58a);
constexpr Color kSapphire = Color::Hex(0x3d7fe0);

/// A cut stone with its table to +Z.
Model Gem(float radius, const Color& color) {
    // The profile is turned about Y in 6 steps, then tipped by 90 degrees so that Y becomes +Z. A
    // radius of 0.012 puts the point 6 mm behind the origin and the table 6 mm in front.
    return Lathe({{0, -radius * 0.5f}, {radius, 0}, {radius * 0.55f, radius * 0.5f}}, color, 6)
        .Turned(90, 0, 0)
        .Varied(0.2f);
}

Model CarryHandle(float halfLength, float height, float radius, const Color& color) {
    // The bends sit inwards by 0.4 of the height, so the sides slope: 0.08 and 0.045 put them at
    // 0.062. A height of 2.5 times the half length or more would make them meet or cross.
    const float knee = halfLength - height * 0.4f;
    return Tube({{-halfLength, 0, 0}, {-knee, height, 0}, {knee, height, 0}, {halfLength, 0, 0}}, radius, color, 5);
}

// Both bars have the same depth and colour, so their overlap in the middle does not show.
Model Cross(float size, const Color& color) {
    return Box({size, size / 3, 0.006f}, color) + Box({size / 3, size, 0.006f}, color);
}

Model Tin(const Color& label) {
    // The label is 2 mm wider in radius and 35 mm shorter than the can, which leaves a 17.5 mm
    // band of metal at either end.
    return Cylinder(0.042f, 0.11f, kChrome, 8) + Cylinder(0.044f, 0.075f, label, 8);
}

}  // namespace

Model Canister() {
    const Profile side{{-0.15f, 0},    {0.15f, 0},      {0.15f, 0.31f}, {0.08f, 0.37f},
                       {0.02f, 0.34f}, {-0.11f, 0.34f}, {-0.15f, 0.38f}};
    const Model rib = BevelBox({0.25f, 0.022f, 0.016f}, 0.006f, kRed.Shaded(0.8f));
    const Model pressing{
        rib.Turned(0, 0, 48), rib.Turned(0, 0, -48), BevelBox({0.085f, 0.095f, 0.022f}, 0.006f, kMustard),
        ExtrudeZ({{0, 0.032f}, {0.02f, -0.008f}, {0.011f, -0.027f}, {-0.011f, -0.027f}, {-0.02f, -0.008f}}, 0.026f,
                 kCharcoal)};
    const Model spout{Cylinder(0.026f, 0.06f, kSteel, 8), Cylinder(0.034f, 0.024f, kCharcoal, 8).At(0, 0.035f, 0)};
    const Model handle = Tube({{-0.135f, 0.35f, 0}, {-0.12f, 0.41f, 0}, {0.02f, 0.41f, 0}, {0.06f, 0.35f, 0}}, 0.011f,
                              kRed.Shaded(0.85f), 5);
    // The handles start at -0.035 and step by 0.035, so the three lie evenly about the middle. The
    // pressing is centred 2 mm inside the body's face, at 0.075, and stands out from there.
    return {ExtrudeZ(side, 0.15f, kRed, 0.018f).Varied(0.04f).DarkenedBelow(0.8f),
            pressing.At(0, 0.165f, 0.073f).PairedZ(), handle.At(0, 0, -0.035f).Repeated(3, {0, 0, 0.035f}),
            spout.Turned(0, 0, -40).At(0.125f, 0.355f, 0)};
}

Model Accumulator() {
    // The collar is centred 3 mm above the lid and is 12 mm high, so its lower 3 mm are sunk in
    // the lid.
    const auto terminal = [](const Color& collar) {
        return Cylinder(0.022f, 0.012f, collar, 8) + Cone(0.013f, 0.01f, 0.035f, kChrome, 6).At(0, 0.016f, 0);
    };
    // The lid begins 10 mm below the top of the case and overhangs it by 7 mm all round, which
    // hides the seam. The six caps run from -0.1 in steps of 0.04 to 0.1, centred on the lid.
    return {BevelBlock({-0.14f, 0, -0.08f}, {0.14f, 0.16f, 0.08f}, 0.008f, kCharcoal),
            BevelBlock({-0.147f, 0.15f, -0.087f}, {0.147f, 0.185f, 0.087f}, 0.008f, kBlue),
            (Box({0.19f, 0.085f, 0.004f}, kMustard) + Lettering("12 V", 0.045f, kCharcoal).At(0, 0, 0.004f))
                .At(0, 0.08f, 0.08f),
            terminal(kRed).At(-0.105f, 0.188f, 0.04f),
            terminal(kRubber).At(0.105f, 0.188f, 0.04f),
            Cylinder(0.012f, 0.012f, kMustard, 6).At(-0.1f, 0.19f, -0.04f).Repeated(6, {0.04f, 0, 0})};
}

Model SuppliesBox() {
    // Rows of slats lie at heights of 0.045, 0.133 and 0.221, with gaps of 13 mm between them.
    const Model slats{
        Box({0.48f, 0.075f, 0.016f}, kWoodPale).At(0, 0.045f, 0.16f).Repeated(3, {0, 0.088f, 0}).PairedZ(),
        Box({0.016f, 0.075f, 0.31f}, kWoodPale).At(0.232f, 0.045f, 0).Repeated(3, {0, 0.088f, 0}).PairedX(),
        Box({0.035f, 0.26f, 0.035f}, kWood).At(0.226f, 0.13f, 0.154f).PairedX().PairedZ()};
    const Model bottle = Lathe({{0.04f, 0}, {0.04f, 0.17f}, {0.015f, 0.22f}, {0.015f, 0.26f}}, kGlass, 7) +
                         Cylinder(0.018f, 0.02f, kBlue, 6).At(0, 0.26f, 0);
    // The dark block fills the box to 0.19, so the gaps do not show it empty and the contents need
    // to be modelled just above that height. A tin is 0.11 high, so one centred at 0.245 stands
    // exactly on the block. The lettering shares the middle slat's height and lies 3 mm in front
    // of it.
    return {slats.Varied(0.05f),
            Block({-0.22f, 0, -0.15f}, {0.22f, 0.19f, 0.15f}, kWoodDark),
            Lettering("FOOD", 0.05f, kRustDark).At(0, 0.133f, 0.171f),
            Tin(kRed).At(-0.16f, 0.245f, 0.085f),
            Tin(kGreen).At(-0.07f, 0.24f, 0.09f),
            Tin(kOrange).Turned(0, 0, 15).At(0.03f, 0.24f, 0.085f),
            bottle.At(0.16f, 0.11f, -0.08f),
            bottle.At(0.15f, 0.1f, 0.05f),
            BevelBox({0.28f, 0.11f, 0.13f}, 0.04f, kCanvas).Turned(0, 8, 8).At(-0.06f, 0.245f, -0.06f)};
}

Model FirstAidKit() {
    // The pale band is 6 mm wider than the case and so stands 3 mm proud at the sides, while the
    // crosses reach 4 mm beyond the front and back.
    return {BevelBlock({-0.16f, 0, -0.055f}, {0.16f, 0.22f, 0.055f}, 0.02f, kGreen),
            BevelBox({0.326f, 0.226f, 0.012f}, 0.005f, kChalk).At(0, 0.11f, 0),
            Cross(0.13f, kChalk).At(0, 0.11f, 0.056f).PairedZ(),
            CarryHandle(0.06f, 0.04f, 0.009f, kCharcoal).At(0, 0.22f, 0),
            Box({0.028f, 0.012f, 0.05f}, kChrome).At(0.105f, 0.222f, 0).PairedX()};
}

Model CarKey() {
    const Profile blade{{-0.008f, 0},     {0.008f, 0},      {0.008f, 0.03f},  {0.014f, 0.036f}, {0.007f, 0.044f},
                        {0.014f, 0.054f}, {0.007f, 0.062f}, {0.012f, 0.072f}, {0, 0.085f},      {-0.008f, 0.078f}};
    // The parts lie flat, so the second coordinate of their profiles runs along Z.
    const Model key{ExtrudeY(blade, 0.006f, kGold).At(0, 0, 0.018f),
                    ExtrudeY(Ellipse({0.024f, 0.02f}, 10), 0.008f, kBrass, 0.002f),
                    Cylinder(0.007f, 0.01f, kIron, 6).At(0, 0, -0.008f)};
    // A fob and a paper tag, big and bright enough to be found on a crate, with the van's name on the tag.
    const Model fob = ExtrudeY({{0, 0}, {0.034f, -0.05f}, {0.026f, -0.11f}, {-0.026f, -0.11f}, {-0.034f, -0.05f}},
                               0.012f, kRed, 0.003f);
    // The lettering is tipped by -90 degrees to face upwards and lies just above the tag's top,
    // which is at 0.0015.
    const Model tag{ExtrudeY(RoundedRectangle({0.07f, 0.11f}, 0.012f, 1), 0.003f, kCream),
                    Cylinder(0.007f, 0.004f, kRust, 6).At(0, 0, 0.043f),
                    Lettering("VAN", 0.022f, kCharcoal).Turned(-90, 0, 0).At(0, 0.0036f, -0.008f)};
    // The key is enlarged twice, by 1.35 here and by 1.2 with the whole, 1.62 in all. Grounding
    // comes last and brings the lowest part to y = 0, so the parts above may be centred on that
    // plane.
    return Model{
        key.Scaled(1.35f).Turned(0, 25, 0).At(0.03f, 0, 0.03f),
        Torus(0.034f, 0.004f, kChrome, 14, 4).At(0, 0.004f, -0.012f), fob.Turned(0, 20, 0).At(-0.012f, 0, -0.04f),
        tag.Turned(0, -35, 0).At(0.075f, 0, -0.09f),
        Tube({{0.018f, 0.004f, -0.04f}, {0.05f, 0.004f, -0.06f}, {0.062f, 0.003f, -0.052f}}, 0.0015f, kCanvas, 3)}
        .Scaled(1.2f)
        .Grounded();
}

Model Transistor() {
    const Model can =
        Lathe({{0.036f, 0}, {0.036f, 0.005f}, {0.028f, 0.005f}, {0.028f, 0.04f}, {0.022f, 0.046f}}, kChrome, 10);
    // The can hangs 25 mm above the board on three legs, whose upper ends reach 1 mm into it. The
    // legs are spread around the can's axis before they are moved; the other way round they would
    // circle the middle of the board.
    return {BevelBlock({-0.09f, 0, -0.06f}, {0.09f, 0.01f, 0.06f}, 0.003f, kGreen),
            can.At(-0.02f, 0.035f, 0),
            Rod({0.018f, 0.01f, 0}, {0.016f, 0.036f, 0}, 0.003f, kBrass, 4).Radial(3).At(-0.02f, 0, 0),
            Cylinder(0.012f, 0.036f, kBlue, 7).At(0.06f, 0.028f, -0.03f),
            Rod({0.04f, 0.016f, 0.015f}, {0.075f, 0.016f, 0.015f}, 0.006f, kOrange, 5).Repeated(2, {0, 0, 0.02f}),
            Box({0.008f, 0.002f, 0.016f}, kGold).At(-0.075f, 0.011f, 0.05f).Repeated(7, {0.016f, 0, 0})};
}

Model Bracelet() {
    // The last point repeats the first, which closes the section and gives the band an inner wall.
    const Model band = Lathe(
        {{0.05f, 0}, {0.058f, 0.003f}, {0.06f, 0.016f}, {0.058f, 0.029f}, {0.05f, 0.032f}, {0.05f, 0}}, kGold, 12);
    const auto stones = [](const Color& color) { return Gem(0.012f, color).At(0, 0.016f, 0.06f).Radial(4); };
    // Four stones of each colour sit at right angles; turning the rubies by 45 degrees places them
    // between the emeralds.
    return {band.Varied(0.12f), stones(kEmerald), stones(kRuby).Turned(0, 45, 0)};
}

Model Necklace() {
    Model necklace;
    // The oval is about 0.49 m around, so 22 beads are on average 22 mm apart, just under their
    // diameter of 23 mm. Changing its size calls for another count.
    for (const Vec2& at : Ellipse({0.07f, 0.085f}, 22))
        necklace += Sphere(0.0115f, kChalk, 5).At(at.x, 0.012f, at.y - 0.02f);
    const Model pendant = Gem(0.022f, kSapphire).At(0, 0, 0.005f) + Torus(0.023f, 0.005f, kGold, 8, 4).Turned(90, 0, 0);
    return necklace + pendant.Scaled({1, 1.25f, 1}).Turned(-65, 0, 0).At(0, 0.018f, 0.098f);
}

Model Watch() {
    // Dial, marks and hands pass right through the case, each a little thicker than the one
    // before, so they show as layers 0.5 to 1 mm apart.
    const Model face{Cylinder(0.038f, 0.016f, kGold, 12),
                     Cylinder(0.032f, 0.018f, kChalk, 12),
                     Box({0.002f, 0.02f, 0.007f}, kCharcoal).At(0, 0, 0.026f).Radial(12),
                     Box({0.003f, 0.021f, 0.026f}, kCharcoal).At(0, 0, 0.011f).Turned(0, 130, 0),
                     Box({0.004f, 0.021f, 0.018f}, kCharcoal).At(0, 0, 0.008f).Turned(0, 240, 0),
                     Rod({-0.036f, 0, 0}, {-0.046f, 0, 0}, 0.005f, kGold)};
    const Model strap =
        Lathe({{0.04f, -0.017f}, {0.046f, -0.017f}, {0.046f, 0.017f}, {0.04f, 0.017f}, {0.04f, -0.017f}}, kLeather, 10);
    // The strap is turned to run around X, with the face sunk into its top. The whole is then
    // tipped so that the dial looks up and forwards, and set back on the ground.
    return (strap.Turned(0, 0, 90) + face.At(0, 0.05f, 0)).Turned(55, 0, 0).Grounded();
}

Model JewelryBox() {
    Profile lid = Arc({0, 0}, 0.07f, 0, 180, 5);
    // Flattens the half circle to 0.042 m high. The hoops reuse this outline at 1.05 times the
    // size, scaled before they are raised, so they fit over the lid with their feet on the same
    // level.
    for (Vec2& point : lid) point.y *= 0.6f;
    const Model hoop = ExtrudeX(lid, 0.016f, kGold).Scaled(1.05f).At(0, 0.092f, 0) +
                       Box({0.016f, 0.08f, 0.146f}, kGold).At(0, 0.052f, 0);
    // The case starts at 0.012, the radius of the feet, which therefore just touch the ground.
    return {BevelBlock({-0.11f, 0.012f, -0.07f}, {0.11f, 0.09f, 0.07f}, 0.005f, kPlum),
            ExtrudeX(lid, 0.22f, kPlum.Shaded(1.2f)).At(0, 0.092f, 0),
            hoop.At(0.07f, 0, 0).PairedX(),
            Box({0.226f, 0.007f, 0.146f}, kGold).At(0, 0.09f, 0),
            Sphere(0.012f, kGold, 5).At(0.095f, 0.012f, 0.055f).PairedX().PairedZ(),
            Box({0.034f, 0.038f, 0.008f}, kGold).At(0, 0.08f, 0.073f),
            Gem(0.011f, kRuby).At(0, 0.08f, 0.079f)};
}

Model ToolBox() {
    const Profile lid{{-0.095f, 0},    {0.095f, 0},      {0.095f, 0.025f},
                      {0.045f, 0.06f}, {-0.045f, 0.06f}, {-0.095f, 0.025f}};
    const Model spanner{Box({0.17f, 0.016f, 0.004f}, kChrome),
                        Torus(0.015f, 0.006f, kChrome, 6, 4).Turned(90, 0, 0).At(0.095f, 0, 0).PairedX()};
    // The lid overhangs the case by 5 mm on all sides. The handle stands at 0.19, the case's 0.13
    // plus the lid's 0.06.
    return {BevelBlock({-0.2f, 0, -0.09f}, {0.2f, 0.13f, 0.09f}, 0.008f, kBlue).Weathered(kRust, 0.2f, 0.15f),
            ExtrudeX(lid, 0.41f, kBlue.Shaded(1.15f), 0.005f).At(0, 0.13f, 0),
            CarryHandle(0.08f, 0.045f, 0.009f, kChrome).At(0, 0.19f, 0),
            BevelBox({0.03f, 0.055f, 0.012f}, 0.003f, kChrome).At(0.14f, 0.13f, 0.097f).PairedX(),
            spanner.Turned(0, 0, 8).At(0, 0.06f, 0.091f)};
}

Model PuzzleCube() {
    constexpr float kCell = 0.04f;
    const Color colors[]{kRed, kMustard, kBlue, kChalk, kGreen, kOrange};
    // Stickers are laid out on the +Z side and turned to one of these: four around the cube, then
    // the two ends.
    const Quat sides[]{Yaw(0), Yaw(90), Yaw(180), Yaw(270), Euler(90, 0, 0), Euler(-90, 0, 0)};
    Model cube = BevelBox(Vec3(3 * kCell), 0.004f, kRubber);
    int sticker = 0;
    for (const Quat& side : sides) {
        for (const float x : {-kCell, 0.0f, kCell}) {
            for (const float y : {-kCell, 0.0f, kCell}) {
                // A fixed scramble, the same on every call: sticker 10 gives 33 + 5 = 38,
                // remainder 2, which is blue. The divisions are whole-number ones, and the count
                // runs on from side to side, so sides differ.
                const Color& color = colors[(sticker * sticker / 3 + sticker / 2) % std::ssize(colors)];
                // Centred on the cube's surface, so half of its 3 mm stands out; 33 mm on a 40 mm
                // cell leaves 7 mm of dark between neighbours.
                cube += Box({0.033f, 0.033f, 0.003f}, color).At(x, y, 1.5f * kCell).Turned(side);
                ++sticker;
            }
        }
    }
    return cube.Grounded();
}

}  // namespace ll::models
