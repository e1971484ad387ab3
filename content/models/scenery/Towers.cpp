/*
 * Assembles tall landmarks, a bridge and a jetty from a few turned, lofted or braced shapes. One
 * side, bay or blade is modelled and then mirrored, repeated or turned about an axis, so a change
 * to that piece shows up in its copies. Feet and piers reach below y = 0. The two mills come back
 * in separate parts: the rotor is built around the origin with Z as its axle, and the hub says
 * where it belongs on the tower.
 */
#include "content/models/scenery/Towers.h"

#include "content/kit/Lettering.h"
#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "content/models/scenery/Walls.h"

namespace ll::models {

using namespace kit;
using namespace palette;

namespace {

// Rungs start at 0.4 and climb by 0.5, and their number is cut down to a whole one: a height of 11
// gives 22 rungs, the last at 10.9, just under the top of the rails.
Model Ladder(float height, const Color& color) {
    return Rod({0.25f, 0, 0}, {0.25f, height, 0}, 0.035f, color, 3).PairedX() +
           Rod({-0.25f, 0.4f, 0}, {0.25f, 0.4f, 0}, 0.025f, color, 3)
               .Repeated(static_cast<int>(height / 0.5f), {0, 0.5f, 0});
}

}  // namespace

// The wall repeats the radius 2.6 at several heights to get separate rows of faces for the colour
// variation. The hoops, at 2.2, 4.6, 7 and 9.4, stand 0.06 out from it.
Model Silo() {
    return {Lathe({{2.6f, -0.6f}, {2.6f, 3}, {2.6f, 6}, {2.6f, 9}, {2.6f, 11}}, kConcrete.Shaded(1.1f), 12)
                .Varied(0.04f)
                .DarkenedBelow(0.8f),
            Lathe({{2.75f, 11}, {2.2f, 12.3f}, {1.1f, 13.1f}, {0.25f, 13.3f}, {0.25f, 13.8f}}, kTeal, 12)
                .Weathered(kRust, 0.3f, 2),
            Cylinder(2.66f, 0.14f, kRustDark, 12).At(0, 2.2f, 0).Repeated(4, {0, 2.4f, 0}),
            Ladder(11, kIron).At(0, 0, 2.7f)};
}

Model WaterTower(std::string_view name) {
    constexpr float kLegs = 10, kRadius = 3.2f;
    const Model tank =
        Lathe({{0.4f, -1.2f}, {kRadius, 0}, {kRadius, 3.8f}}, kTeal, 16).Varied(0.03f).DarkenedBelow(0.8f);
    // Wraps the flat text round the tank: a letter's x is taken as arc length, so x = 3.2 lands
    // one radian, 57.3 degrees, round from the front. The extra 0.06 keeps the letters clear of
    // the wall. A name longer than the girth, about 20.1, would run over its own start.
    const Model wrapped = Lettering(name, 0.95f, kCream).Deformed([](Vec3 p) {
        return Yaw(p.x / kRadius * kRadToDeg) * Vec3{0, p.y + 2.1f, kRadius + 0.06f};
    });
    return {Lattice(6, 4.2f, kLegs, 3, 0.16f, kRustDark), Rod({0, -0.5f, 0}, {0, kLegs, 0}, 0.28f, kIron),
            Model{tank, wrapped, Lathe({{kRadius + 0.3f, 3.8f}, {0.2f, 5.4f}, {0, 6}}, kRust, 16).Varied(),
                  Cylinder(kRadius + 0.6f, 0.12f, kIron, 16)}
                .At(0, kLegs, 0)};
}

Model Watchtower() {
    constexpr float kDeck = 6;
    // One panel and one corner post; the quarter turns put a post at each corner, where the next
    // panel ends. The posts rise 2.5 above the deck, which is where the roof begins.
    const Model side = Block({-1.6f, kDeck, 1.5f}, {1.5f, kDeck + 1.05f, 1.6f}, kOlive) +
                       Block({1.47f, kDeck, 1.47f}, {1.63f, kDeck + 2.5f, 1.63f}, kWoodDark);
    return {Lattice(3.6f, 2.7f, kDeck, 2, 0.14f, kWoodDark),
            Box({3.5f, 0.16f, 3.5f}, kWood).At(0, kDeck, 0),
            side.Radial(4).Varied(),
            Taper({4.3f, 4.3f}, {0.2f, 0.2f}, 1.1f, kRust).At(0, kDeck + 3.05f, 0),
            Ladder(kDeck, kWoodGrey).Turned(-3, 0, 0).At(0, 0, 2),
            Cone(0.15f, 0.3f, 0.45f, kSteel, 7).Turned(100, 0, 0).At(0.8f, kDeck + 1.35f, 1.6f)};
}

Model RadioMast() {
    constexpr float kHeight = 18;
    // A face is coloured as a whole by the height of its centre. Bands are 3 high, the same as a
    // storey (18 / 6), and start with red at the ground.
    const auto banded = [](const Face& face) { return static_cast<int>(face.Center().y / 3) % 2 ? kChalk : kRed; };
    return {Lattice(3, 0.5f, kHeight, 6, 0.11f, kRed).PaintedBy(banded),
            Rod({0, kHeight, 0}, {0, kHeight + 4, 0}, 0.07f, kSteel, 4),
            Cone(0.2f, 1, 0.45f, kChalk).Turned(85, 30, 0).At(0.5f, 12.5f, 0.9f),
            Cylinder(0.55f, 0.5f, kChalk).Turned(90, -70, 0).At(-0.8f, 15.5f, 0.2f)};
}

Mill WindPump() {
    constexpr float kHub = 9.6f;
    const Model vane =
        Quad({-0.07f, 0.5f, 0.04f}, {-0.24f, 1.75f, 0.1f}, {0.24f, 1.75f, -0.1f}, {0.07f, 0.5f, -0.04f}, kChrome)
            .TwoSided();
    const Model tail =
        ExtrudeX({{-1.3f, 0.15f}, {-2.8f, 0.6f}, {-2.5f, 0}, {-2.8f, -0.6f}, {-1.3f, -0.15f}}, 0.05f, kRed) +
        Rod({0, 0, 0.6f}, {0, 0, -1.5f}, 0.07f, kIron, 4);
    // Three full-length rods turned by thirds of a circle give six even spokes. The vanes reach
    // 1.75 from the hub, so the lowest tip passes at 7.85, above the platform at 7.6.
    return {.tower = {Lattice(2.6f, 0.35f, kHub - 0.2f, 4, 0.07f, kIron), tail.At(0, kHub, 0),
                      Box({1.3f, 0.07f, 1.3f}, kWoodGrey).At(0, kHub - 2, 0)},
            .rotor = {vane.Radial(14, kForward).Weathered(kRust, 0.35f, 0.8f),
                      Torus(1.2f, 0.03f, kIron, 14, 3).Turned(90, 0, 0),
                      Rod({0, -1.2f, 0}, {0, 1.2f, 0}, 0.03f, kIron, 3).Radial(3, kForward), Sphere(0.2f, kRust, 6)},
            .hub = {0, kHub, 0.75f}};
}

Mill WindTurbine() {
    constexpr float kHub = 30;
    const Model blade =
        ExtrudeZ({{-0.25f, 0}, {-0.3f, 3}, {-0.08f, 14}, {0.15f, 14}, {1, 3}, {0.25f, 1}}, 0.25f, kChalk);
    // The housing ends at z = 1.7, and the red nose starts 0.5 behind the hub at 2.2, so the two
    // meet exactly. Move one and the other must follow. Blade tips come down to 30 - 14 = 16.
    return {
        .tower = {Lathe({{1.3f, -3}, {1.1f, 3}, {0.6f, kHub}}, kChalk, 10),
                  Cylinder(1.22f, 1.2f, kTeal, 10).At(0, 2.4f, 0),
                  BevelBox({1.7f, 1.7f, 4.4f}, 0.35f, kChalk).At(0, kHub, -0.5f)},
        .rotor = blade.Radial(3, kForward) + Lathe({{0.8f, -0.5f}, {0.7f, 0.5f}, {0, 1.3f}}, kRed, 8).Turned(90, 0, 0),
        .hub = {0, kHub, 2.2f}};
}

Model TrussBridge(float length, float halfWidth) {
    constexpr float kHeight = 6.4f;
    // Doubling keeps the number of bays even, so there is a joint in the middle: a length of 48
    // gives 8 bays of 6. The length must round to at least one pair of bays, because joint()
    // divides by their number.
    const int bays = RoundToInt(length / 12) * 2;
    const auto joint = [&](int bay, float y) {
        return Vec3{halfWidth, y, length * (static_cast<float>(bay) / bays - 0.5f)};
    };
    Model side = {Beam(joint(0, -0.3f), joint(bays, -0.3f), {0.5f, 1.1f}, kTealDark),
                  Beam(joint(1, kHeight), joint(bays - 1, kHeight), {0.45f, 0.45f}, kTeal),
                  Beam(joint(0, 0.95f), joint(bays, 0.95f), {0.12f, 0.14f}, kTeal),
                  Beam(joint(0, 0), joint(1, kHeight), {0.42f, 0.45f}, kTeal),
                  Beam(joint(bays, 0), joint(bays - 1, kHeight), {0.42f, 0.45f}, kTeal)};
    for (int bay = 1; bay < bays; ++bay) {
        const Vec3 top = joint(bay, kHeight);
        // The cross beam stops at x = 0; mirroring the side at the end supplies the other half.
        side += Beam(joint(bay, 0), top, {0.26f, 0.26f}, kTeal) + Beam(top, {0, kHeight, top.z}, {0.26f, 0.36f}, kTeal);
        side += Beam(top - kUp * 1.3f, top - kRight * 1.6f, {0.14f, 0.14f}, kTeal);
        // Diagonals run from the top of a post down towards the middle. With 8 bays, joint 2 leads
        // to 3 and joint 6 to 5, while the middle joint 4 has none.
        if (bay * 2 != bays) side += Beam(top, joint(bay * 2 < bays ? bay + 1 : bay - 1, 0), {0.18f, 0.2f}, kTeal);
    }
    // The pier is centred on -7.8 and 14 high, so its top meets the underside of the deck block at
    // -0.8.
    const Model pier = Taper({halfWidth * 2 + 2, 3}, {halfWidth * 2 + 0.8f, 1.8f}, 14, kConcrete)
                           .DarkenedBelow()
                           .At(0, -7.8f, length / 5);
    const Model abutment =
        Block({-halfWidth - 0.6f, -8, length / 2 - 5}, {halfWidth + 0.6f, -0.15f, length / 2 + 1}, kConcrete) +
        BevelBlock({halfWidth - 0.4f, -1, length / 2 - 0.5f}, {halfWidth + 0.7f, 1.5f, length / 2 + 0.9f}, 0.1f,
                   kConcrete)
            .PairedX();
    return {side.PairedX().Subdivided(6).Weathered(Lerp(kRustDark, kTealDark, 0.45f), 0.35f, 5),
            Block({-halfWidth, -0.8f, -length / 2}, {halfWidth, -0.15f, length / 2}, kIron),
            (pier + abutment).PairedZ()};
}

Model Jetty(float length) {
    // Planks of 0.42 at steps of 0.46 leave gaps of 0.04. Only whole steps are laid: a length of
    // 10 gets 21 planks and ends at 9.62.
    return Block({-1, -0.07f, 0}, {1, 0, 0.42f}, kWoodGrey)
               .Repeated(static_cast<int>(length / 0.46f), {0, 0, 0.46f})
               .Varied(0.1f) +
           Rod({1, -4, 0.5f}, {1, 0.6f, 0.5f}, 0.11f, kWoodDark, 5)
               .Repeated(static_cast<int>(length / 2.6f) + 1, {0, 0, 2.6f})
               .PairedX();
}

}  // namespace ll::models
