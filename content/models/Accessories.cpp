/*
 * Builds the models that can be fitted to a car, mostly by extruding small outlines and pairing or
 * mirroring them across the car's middle. Each piece is split by how it is coloured: parts with
 * fixed colours, white parts that take the car's paint, and lit lenses. Decals are stacks of thin
 * coloured sheets. The functions at the end build their lists on the first call and hand out the
 * same list from then on.
 */
#include "content/models/Accessories.h"

#include "content/kit/Lettering.h"
#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "content/models/CarBody.h"

namespace ll::models {

using namespace kit;
using namespace palette;

namespace {

Accessory Wheel(const char* name, WheelStyle style, float radius, const Color& rim) {
    // CarWheel makes a right-hand wheel, and the list promises left-hand ones.
    return {name, CarWheel(style, radius, 0.23f, rim).Mirrored()};
}

/// A wing's section, with its trailing edge raised.
Model Aerofoil(float span, float chord) {
    const Profile section{{0.5f, 0}, {0.35f, 0.09f}, {-0.15f, 0.12f}, {-0.5f, 0.24f}, {-0.2f, 0}, {0.25f, -0.06f}};
    // The section is one unit long, and scaling stretches the span too, so the span is divided by
    // the chord first: 1.6 / 0.36 = 4.44, which scales back to 1.6.
    return ExtrudeX(section, span / chord, kWhite).Scaled(chord);
}

// The fixed part is empty, so all of it takes the car's paint. Its lower corners reach below the
// origin, which hides a gap over a slightly curved lid.
Accessory Ducktail() {
    return {"Ducktail",
            {},
            ExtrudeX({{0.16f, -0.03f}, {-0.08f, 0.05f}, {-0.22f, 0.12f}, {-0.17f, -0.04f}}, 1.3f, kWhite, 0.015f)};
}

Accessory HoopWing() {
    const Model leg =
        ExtrudeX({{0.15f, -0.04f}, {0.02f, 0.17f}, {-0.2f, 0.2f}, {-0.12f, -0.04f}}, 0.06f, kWhite, 0.012f);
    // The wing ends at 0.63 to each side, inside the legs, which are 0.06 thick around 0.62.
    // Change the span and the legs' place together.
    return {"Hoop", {}, leg.At(0.62f, 0, 0).PairedX() + Aerofoil(1.26f, 0.26f).At(0, 0.145f, -0.08f)};
}

Accessory RaceWing() {
    const Model strut =
        ExtrudeX({{0.1f, -0.04f}, {-0.06f, 0.32f}, {-0.15f, 0.33f}, {-0.06f, -0.04f}}, 0.025f, kCharcoal);
    const Model plate = ExtrudeX({{0.09f, 0.26f}, {0.05f, 0.37f}, {-0.32f, 0.45f}, {-0.29f, 0.27f}}, 0.02f, kCharcoal);
    // The wing ends in the middle of the plates at 0.8. It reaches from 0.07 to -0.29 along the
    // car, just within their outline.
    return {"Race wing", Model{strut.At(0.4f, 0, 0), plate.At(0.8f, 0, 0)}.PairedX(),
            Aerofoil(1.6f, 0.36f).At(0, 0.31f, -0.11f)};
}

Accessory TwinDeck() {
    const Model fin = ExtrudeX({{0.17f, -0.04f}, {-0.06f, 0.4f}, {-0.3f, 0.44f}, {-0.15f, -0.04f}}, 0.03f, kCharcoal);
    // The upper deck sits 0.2 higher and 0.09 further back, which follows the lean of the fins.
    return {"Twin deck", fin.At(0.64f, 0, 0).PairedX(),
            Aerofoil(1.28f, 0.25f).At(0, 0.15f, -0.07f) + Aerofoil(1.28f, 0.22f).At(0, 0.35f, -0.16f)};
}

// The lens must already stand at its place on the right: its mirror image becomes the red one, and
// a centred lens would put both colours in the same spot.
Model RedAndBlue(const Model& rightLens) {
    return rightLens.Painted(kSirenBlue) + rightLens.Mirrored().Painted(kSirenRed);
}

Accessory Beacons() {
    const Model dome = Lathe({{0.095f, 0.04f}, {0.085f, 0.17f}, {0.05f, 0.21f}}, kWhite, 12);
    return {
        "Beacons", Cylinder(0.11f, 0.1f, kChrome, 12).At(0.3f, 0, 0).PairedX(), {}, RedAndBlue(dome.At(0.3f, 0, 0))};
}

Accessory LightBar() {
    const Model frame{Block({0.38f, -0.05f, -0.08f}, {0.44f, 0.05f, 0.08f}, kCharcoal).PairedX(),
                      BevelBox({1.12f, 0.035f, 0.24f}, 0.01f, kCharcoal).At(0, 0.06f, 0),
                      BevelBox({0.24f, 0.12f, 0.22f}, 0.02f, kChrome).At(0, 0.13f, 0)};
    // Each lens reaches from 0.125 to 0.545, so it clears the chrome middle, which ends at 0.12,
    // and stays within the bar's 0.56.
    return {"Light bar", frame, {}, RedAndBlue(BevelBox({0.42f, 0.12f, 0.22f}, 0.03f, kWhite).At(0.335f, 0.13f, 0))};
}

Accessory Vee() {
    // The step has the same slope as the arm, -0.1 / 0.16 = -0.325 / 0.52, so all three lamps sit
    // along its line. Change one with the other.
    const Vec3 step{0.16f, 0, -0.1f};
    const Vec3 first{0.11f, 0.1f, 0.12f};
    const Model arm{Beam({0, 0.04f, 0.19f}, {0.52f, 0.04f, -0.135f}, {0.14f, 0.04f}, kCharcoal),
                    Cylinder(0.03f, 0.1f, kCharcoal, 6).At(0.42f, -0.01f, -0.08f)};
    return {"Vee",
            arm.PairedX(),
            {},
            RedAndBlue(BevelBox({0.13f, 0.09f, 0.13f}, 0.025f, kWhite).At(first).Repeated(3, step))};
}

/// One layer of a decal; higher ones lie on top.
Model Ink(const Profile& outline, const Color& color, int layer = 0) {
    // A sheet is 0.01 thick and the layers are 0.02 apart, so faces of different colours don't
    // share a plane and flicker.
    return ExtrudeZ(outline, 0.01f, color).At(0, 0, 0.02f * static_cast<float>(layer));
}

Model Flames() {
    const auto tongue = [](float length, float width, float phase) {
        constexpr int kSteps = 24;
        Profile upper, lower;
        // Stops one step short of the tip, where both edges would meet in a doubled point.
        for (int i = 0; i < kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            // The sway grows from 0 at the root, so tongues of any phase spring from the same
            // place.
            const float middle = 0.3f * t * std::sin(7 * t + phase);
            const float half = width * std::sqrt(Clamp01(t * 7 + 0.02f)) * (1 - t);
            upper.emplace_back(t * length, middle + half);
            lower.emplace_back(t * length, middle - half);
        }
        // Out along the upper edge and back along the lower one; without the reversal the outline
        // would cross itself.
        upper.insert(upper.end(), lower.rbegin(), lower.rend());
        return upper;
    };
    const auto blaze = [&](float length, float width, const Color& color, int layer) {
        return Model{Ink(tongue(length, width, 0), color, layer),
                     Ink(tongue(length * 0.8f, width * 0.8f, 1), color, layer).Turned(0, 0, 11),
                     Ink(tongue(length * 0.72f, width * 0.8f, 3), color, layer).Turned(0, 0, -12)};
    };
    // Each blaze is shorter and narrower than the one below and starts further along, which leaves
    // a rim of the darker colour around it.
    return {blaze(5, 0.62f, kCharcoal, 0), blaze(4.8f, 0.5f, Color::Hex(0xf04a1c), 1).At(0.06f, 0, 0),
            blaze(3.2f, 0.32f, Color::Hex(0xffd43a), 2).At(0.2f, 0, 0)};
}

Model RaceNumber() {
    // The stripes start at 0.8, and their inner corners lie within the disc of radius 1 on the
    // layer above, which hides them.
    const Model stripes{Ink({{0.8f, 0.12f}, {2.3f, 0.12f}, {2.5f, 0.45f}, {0.8f, 0.45f}}, kChalk),
                        Ink({{0.8f, -0.12f}, {2.15f, -0.12f}, {1.95f, -0.45f}, {0.8f, -0.45f}}, kCharcoal)};
    return {stripes.PairedX(), Ink(Ellipse({1, 1}, 32), kCharcoal, 1), Ink(Ellipse({0.9f, 0.9f}, 32), kChalk, 2),
            Lettering("47", 1, kCharcoal, 0.22f).At(0, 0, 0.1f)};
}

Model Chequers() {
    constexpr int kColumns = 12, kRows = 4;
    Model flag;
    for (int i = 0; i < kColumns * kRows; ++i) {
        const int column = i / kRows, row = i % kRows;
        // Squares are counted up each column: number 5 is column 1, row 1, whose even sum makes it
        // dark.
        flag += Ink({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, (column + row) % 2 ? kChalk : kCharcoal).At(Vec3(column, row, 0));
    }
    // The shift depends on the place alone, so corners that neighbouring squares share stay
    // together as the flag leans and waves.
    return flag.Deformed([](Vec3 p) { return Vec3{p.x + 0.3f * p.y, p.y + 0.35f * std::sin(p.x * 0.7f), p.z}; });
}

Model Bolt() {
    const Profile zigzag{{-2.5f, 0.6f}, {-0.3f, -0.75f}, {-0.35f, -0.1f}, {2.5f, -0.6f}, {0.3f, 0.75f}, {0.35f, 0.1f}};
    // The same outline, shifted and one layer down, serves as a drop shadow.
    return Ink(zigzag, kCharcoal).At(0.08f, -0.12f, 0) + Ink(zigzag, Color::Hex(0xffe23c), 1);
}

Model WingedStar() {
    Profile star;
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(i) * kTwoPi / 10;
        // Even corners are the points and odd ones the notches, starting with a point at the top.
        // The points stay within the disc of 0.9.
        star.push_back(Vec2{std::sin(angle), std::cos(angle)} * (i % 2 ? 0.33f : 0.82f));
    }
    Model wing;
    for (const float y : {0.3f, -0.1f, -0.5f}) {
        // The higher a feather, the longer it is: the tips lie at 2.49, 1.97 and 1.45. The disc
        // covers the roots at 0.6.
        const float tip = 2.1f + 1.3f * y;
        wing += Ink({{0.6f, y}, {tip - 0.25f, y}, {tip, y + 0.3f}, {0.6f, y + 0.3f}}, kChalk);
    }
    return {wing.PairedX(), Ink(Ellipse({1, 1}, 32), kChalk, 1), Ink(Ellipse({0.9f, 0.9f}, 32), kDenim, 2),
            Ink(star, kChalk, 3)};
}

Model PoliceBand() {
    // The dark sheet is 0.2 smaller both ways, which leaves a pale border of 0.1 all round.
    return {Ink(RoundedRectangle({5, 1.5f}, 0.2f, 3), kChalk),
            Ink(RoundedRectangle({4.8f, 1.3f}, 0.14f, 3), kCharcoal, 1),
            Lettering("POLICE", 0.92f, kChalk, 0.2f).At(0, 0, 0.1f)};
}

}  // namespace

const std::vector<Accessory>& Wheels() {
    // Built once, even if several threads ask at the same time, so references into the list stay
    // valid while the program runs.
    static const std::vector<Accessory> wheels{
        Wheel("Steel", WheelStyle::Steel, 0.33f, kCream),      Wheel("Star", WheelStyle::FiveSpoke, 0.35f, kIron),
        Wheel("Gold mesh", WheelStyle::Mesh, 0.35f, kGold),    Wheel("Turbine", WheelStyle::Turbine, 0.36f, kChrome),
        Wheel("Rally", WheelStyle::FiveSpoke, 0.34f, kOrange), Wheel("Disc", WheelStyle::Turbine, 0.35f, kTeal)};
    return wheels;
}

const std::vector<Accessory>& Spoilers() {
    static const std::vector<Accessory> spoilers{Ducktail(), HoopWing(), RaceWing(), TwinDeck()};
    return spoilers;
}

const std::vector<Accessory>& Sirens() {
    static const std::vector<Accessory> sirens{Beacons(), LightBar(), Vee()};
    return sirens;
}

const std::vector<Accessory>& Decals() {
    // Just a name and a model: with nothing painted or lit, decals keep their own colours on any
    // car.
    static const std::vector<Accessory> decals{{"Flames", Flames()},     {"Number", RaceNumber()},
                                               {"Chequers", Chequers()}, {"Bolt", Bolt()},
                                               {"Wings", WingedStar()},  {"Police", PoliceBand()}};
    return decals;
}

}  // namespace ll::models
