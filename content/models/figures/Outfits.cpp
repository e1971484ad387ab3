/*
 * Turns a Figure into a clothed body, for some with a weapon in hand. Dressed picks one builder;
 * the builder first makes an Anatomy from sizes and colours, then hangs small models on its parts.
 * The body has to exist before its clothes, because Placket, Bib and ChestLayer ask it where the
 * surface of the chest lies. Assigning to a part replaces what it held, while += adds to it.
 * ScaleOf gives the overall size separately, and Dressed returns its body without that factor
 * applied.
 */
#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "content/models/figures/Anatomy.h"

namespace ll::models::figures {
namespace {

using namespace kit;
using namespace palette;

constexpr Color kGreyHair = Color::Hex(0xcfcac0);

/// Facing +Z.
Model Disc(float radius, float thickness, const Color& color, int sides = 8) {
    return Cylinder(radius, thickness, color, sides).Turned(90, 0, 0);
}

Model Goggles(const Color& glass) {
    const Model eye{Disc(0.037f, 0.04f, kIron), Disc(0.027f, 0.046f, glass)};
    return {eye.At(0.042f, 0, 0.11f).PairedX(),
            Loft({Girth(-0.014f, 0.105f, 0.115f), Girth(0.014f, 0.105f, 0.115f)}, kRubber)};
}

// `y` is the middle of the band, not its lower edge: a band at 0.2 with height 0.035 runs from
// 0.1825 to 0.2175. The radius has to exceed that of the limb or head beneath, or the band
// vanishes inside it.
Model Band(float y, float height, float radius, const Color& color) {
    return Loft({Girth(y - height / 2, radius, radius), Girth(y + height / 2, radius, radius)}, color);
}

Model Hat(float brim, float crown, const Color& felt, const Color& ribbon) {
    const Model hat = Lathe({{brim, 0.012f}, {brim, 0}, {0.11f, 0}, {0.11f, 0.012f}, {brim, 0.012f}}, felt, 12) +
                      Lathe({{0.122f, 0}, {0.105f, crown}, {0.06f, crown + 0.012f}}, felt, 12) +
                      Cone(0.127f, 0.121f, 0.032f, ribbon, 12).At(0, 0.028f, 0);
    // Only what lies more than 10 cm to the side is lifted, by the square of the excess: at x =
    // 0.25 that is 2.2 * 0.15 * 0.15, about 5 cm. The factors on x and z make the round hat a
    // little longer than wide.
    const auto curlBrim = [](Vec3 p) {
        return Vec3{p.x * 0.96f, p.y + 2.2f * Square(std::max(std::abs(p.x) - 0.1f, 0.0f)), p.z * 1.06f};
    };
    // The curl has to come before the tilt, since it works along the hat's own axes. The negative
    // pitch tips the hat back, and only then is it raised onto the head.
    return hat.Deformed(curlBrim).Turned(-6, 0, 0).At(0, 0.228f, 0);
}

/// A strip down the front of the chest, from one height above the waist to another.
Model Placket(const Anatomy& body, const Vec2& from, const Vec2& to, float width, float lift, const Color& color) {
    // The points are (x, height) pairs. Six rings are laid from one to the other, each at the
    // depth ChestFront gives for its own height, so the strip follows the curve of the chest: from
    // 0 to 0.34 they lie 0.068 apart. Where strips overlap, the one with the greater `lift` is
    // seen.
    std::vector<Ring> rings;
    constexpr int kSteps = 5;
    for (int step = 0; step <= kSteps; ++step) {
        const Vec2 at = Lerp(from, to, static_cast<float>(step) / kSteps);
        rings.push_back(
            RingAtY(RoundedRectangle({width, 0.03f}, 0.003f), at.y, {at.x, body.ChestFront(at.y) + lift - 0.01f}));
    }
    return Loft(rings, color);
}

/// A coat's skirt hangs from each thigh, so that it parts with the stride.
Model CoatTail(float length, const Color& color) {
    return Loft({Girth(0.07f, 0.092f, 0.115f), Girth(-0.1f, 0.106f, 0.128f), Girth(-length, 0.115f, 0.135f, -0.01f)},
                color)
        .At(0.008f, 0, 0);
}

/// A thing modelled along +Z about its grip, as the fist holds it.
Model InHand(const Model& thing) {
    // Positive pitch lowers what points along +Z, so the far end dips 40 degrees below the hand's
    // forward direction.
    return thing.Turned(40, 0, 0);
}

Anatomy Brute() {
    const Color skin = Lerp(kSkin, kClay, 0.45f);
    Anatomy body(
        {0.29f, 0.235f, 1.6f, skin, kCharcoal.Shaded(1.3f), skin, skin, kOlive.Shaded(0.7f), kRubber.Shaded(1.3f)});
    const Model weldingMask{
        Loft({Girth(0, 0.07f, 0.05f, 0.085f), Girth(0.07f, 0.115f, 0.08f, 0.06f), Girth(0.25f, 0.118f, 0.085f, 0.055f),
              Girth(0.31f, 0.07f, 0.07f, 0.02f)},
             kIron.Shaded(1.25f)),
        BevelBox({0.16f, 0.07f, 0.03f}, 0.008f, kCharcoal).At(0, 0.185f, 0.14f),
        Box({0.125f, 0.028f, 0.03f}, Color::Hex(0xffa030)).At(0, 0.185f, 0.144f),
        Box({0.012f, 0.05f, 0.01f}, kCharcoal).Repeated(3, {0.03f, 0, 0}).At(-0.03f, 0.095f, 0.141f),
        Band(0.2f, 0.035f, 0.111f, kLeather)};
    body.head += weldingMask;

    body.chest += Placket(body, {0, 0}, {0, 0.34f}, 0.29f, 0.012f, kLeather);
    body.chest += Placket(body, {0.11f, 0.33f}, {0.12f, 0.46f}, 0.045f, 0.012f, kWoodDark).PairedX();
    // The cream triangle is smaller but thicker than the red one, which leaves a red border round
    // it. The sign is rolled about its own centre before it is moved to the chest.
    const Model warningSign{Disc(0.115f, 0.012f, kRed, 3), Disc(0.07f, 0.018f, kCream, 3)};
    body.chest += warningSign.Turned(0, 0, 12).At(0, 0.21f, body.ChestFront(0.21f) + 0.03f);
    body.chest += Lathe({{0.1f, 0}, {0.1f, 0.36f}, {0.04f, 0.44f}, {0.025f, 0.5f}}, kRust).At(0.06f, 0.05f, -0.27f);
    body.hips += Taper({0.33f, 0.02f}, {0.28f, 0.02f}, 0.26f, kLeather).Turned(-8, 0, 0).At(0, -0.09f, 0.195f);

    const Model tread = Box({0.05f, 0.1f, 0.03f}, kRubber.Shaded(1.5f)).At(0, 0, 0.142f).Radial(10);
    body.arm += (Torus(0.095f, 0.052f, kRubber.Shaded(1.2f), 10) + tread).Turned(0, 0, -24).At(0.02f, 0.03f, 0);
    // The spike is first moved out from the centre, then repeated at z = 0, 0.075 and 0.15; the
    // last shift by -0.075 centres the row. Rolling after the repeat leans all three alike.
    body.rightShoulder = Cone(0.026f, 0, 0.13f, kSteel, 5)
                             .At(0, 0.12f, 0)
                             .Repeated(3, {0, 0, 0.075f})
                             .Turned(0, 0, -30)
                             .At(0.04f, 0.04f, -0.075f);
    body.forearm += Loft({Girth(-0.26f, 0.066f, 0.066f), Girth(-0.11f, 0.09f, 0.09f)}, kLeather);
    body.shin += BevelBox({0.13f, 0.16f, 0.05f}, 0.02f, kRust).At(0, -0.03f, 0.08f);
    body.weapon = InHand({Rod({0, 0, -0.14f}, {0, 0, 0.6f}, 0.021f, kWood),
                          BevelBox({0.12f, 0.27f, 0.13f}, 0.022f, kIron.Shaded(1.3f)).At(0, 0, 0.58f),
                          Box({0.126f, 0.06f, 0.136f}, kRust).At(0, 0, 0.58f)});
    return body;
}

Anatomy Drifter() {
    const Color coat = kOlive.Shaded(0.88f);
    Anatomy body({0.205f, 0.17f, 1.1f, kLeather.Shaded(0.7f), coat, coat, coat, kSoil, kCharcoal});
    const Model hood = Loft({Girth(0, 0.125f, 0.11f, -0.02f), Girth(0.13f, 0.13f, 0.115f, -0.035f),
                             Girth(0.25f, 0.122f, 0.135f, -0.005f), Girth(0.33f, 0.04f, 0.08f, -0.04f)},
                            kRustDark);
    // Built upright and then pitched by 115 degrees: 90 would point the filter straight ahead, and
    // the other 25 turn it down.
    const Model snout{Cone(0.055f, 0.04f, 0.08f, kRubber, 8), Cylinder(0.052f, 0.05f, kSteel, 8).At(0, 0.06f, 0),
                      Cylinder(0.028f, 0.054f, kCharcoal, 8).At(0, 0.06f, 0)};
    // This assignment replaces the head, so the old one is put back first, painted over, and the
    // hood is laid round it.
    body.head = {body.head.Painted(kWoodGrey), hood, Goggles(kLamp).At(0, 0.175f, 0),
                 snout.Turned(115, 0, 0).At(0, 0.095f, 0.12f)};

    body.chest += Loft({Girth(0.31f, 0.29f, 0.165f), Girth(0.46f, 0.255f, 0.13f), Girth(0.53f, 0.1f, 0.09f)}, kRustDark)
                      .Jittered(0.014f);
    body.chest += Placket(body, {-0.08f, 0}, {0.09f, 0.33f}, 0.05f, 0.008f, kCanvas);
    body.chest += BevelBox({0.28f, 0.32f, 0.15f}, 0.035f, kCanvas.Shaded(0.8f)).At(0, 0.2f, -0.2f);
    body.chest += Rod({-0.22f, 0.42f, -0.22f}, {0.22f, 0.42f, -0.22f}, 0.068f, kTealDark, 8);
    // The hips take the coat's colour so that they match the CoatTail on each thigh. The colour to
    // swap is read from the build, so it stays right when the trousers are changed.
    body.hips = body.hips.Recolored(body.build.trousers, coat);
    body.hips += BevelBox({0.08f, 0.1f, 0.06f}, 0.015f, kLeather).At(0.1f, 0.02f, 0.15f).PairedX();
    body.thigh += CoatTail(0.33f, coat).Jittered(0.012f);
    body.shin += Band(-0.22f, 0.05f, 0.071f, kCanvas);
    body.weapon = InHand(
        Tube({{0, 0, -0.1f}, {0, 0, 0.52f}, {0, -0.03f, 0.59f}, {0, -0.09f, 0.6f}, {0, -0.14f, 0.55f}}, 0.016f, kRed));
    return body;
}

Anatomy Runner() {
    const Color skin = Lerp(kSkin, kPlaster, 0.45f);
    Anatomy body({0.17f, 0.12f, 0.82f, skin, kCream.Shaded(0.8f), skin, skin, kPlum.Shaded(0.8f), kCharcoal});
    const Profile crest{{0.1f, 0.24f},   {0.15f, 0.36f},  {0.06f, 0.32f},  {0.05f, 0.43f},  {-0.01f, 0.33f},
                        {-0.08f, 0.41f}, {-0.08f, 0.29f}, {-0.19f, 0.31f}, {-0.12f, 0.21f}, {-0.09f, 0.15f}};
    const Model bandana = Loft(
        {Girth(-0.05f, 0.008f, 0.008f, 0.12f), Girth(0.06f, 0.092f, 0.1f, 0.025f), Girth(0.14f, 0.104f, 0.12f, 0.012f)},
        kRed);
    body.head += {ExtrudeX(crest, 0.034f, kOrange), bandana, Goggles(kMustard).At(0, 0.185f, 0)};

    body.chest += body.ChestLayer(0.13f, 0.48f, 0.012f, kCharcoal.Shaded(1.2f));
    // A strip in the shirt's own colour laid over the vest makes it look open in front, without
    // cutting the layer beneath.
    body.chest += Placket(body, {0, 0.12f}, {0, 0.45f}, 0.09f, 0.012f, body.build.shirt);
    body.chest +=
        ExtrudeX({{-0.06f, 0.52f}, {-0.24f, 0.44f}, {-0.3f, 0.32f}, {-0.2f, 0.39f}, {-0.06f, 0.46f}}, 0.05f, kRed);
    body.rightShoulder = Sphere(0.082f, kOrange).Scaled({1, 0.7f, 1}).Turned(0, 0, -25).At(0.012f, 0.02f, 0);
    body.arm += Band(-0.15f, 0.025f, 0.052f, kTealDark);
    body.forearm += Band(-0.11f, 0.03f, 0.043f, kCanvas).Repeated(3, {0, -0.048f, 0});
    body.shin += BevelBox({0.09f, 0.11f, 0.05f}, 0.018f, kSteel).At(0, -0.02f, 0.055f);
    body.weapon =
        InHand({Rod({0, 0, -0.06f}, {0, 0, 0.34f}, 0.015f, kWoodPale),
                ExtrudeX({{0.26f, 0.035f}, {0.34f, 0.035f}, {0.38f, -0.11f}, {0.24f, -0.11f}, {0.27f, -0.03f}}, 0.022f,
                         kChrome, 0.006f)});
    return body;
}

Anatomy Trader() {
    Anatomy body({0.215f, 0.215f, 1.15f, kSkinDark, kCream, kCream, kSkinDark, kDenim, kLeather});
    const Model beard = Loft(
        {Girth(-0.04f, 0.025f, 0.02f, 0.1f), Girth(0.04f, 0.08f, 0.06f, 0.062f), Girth(0.085f, 0.1f, 0.075f, 0.04f)},
        kGreyHair);
    const Model moustache =
        BevelBox({0.06f, 0.022f, 0.024f}, 0.007f, kChalk).Turned(0, 0, -18).At(0.028f, 0.108f, 0.118f).PairedX();
    body.head += {Features(kSkinDark, kChalk), Hair(kGreyHair), beard, moustache, Hat(0.25f, 0.1f, kSand, kTeal)};

    body.chest += body.ChestLayer(0.01f, 0.47f, 0.012f, kMustard);
    body.chest += Placket(body, {0, 0}, {0, 0.46f}, 0.1f, 0.012f, kCream);
    // The buttons climb 0.085 at a time and step back 6 mm each, to follow the chest. Their depth
    // is a fixed number and not taken from ChestFront, so it has to be set anew if the Trader's
    // build changes.
    body.chest += Disc(0.009f, 0.01f, kWoodDark, 6).Repeated(3, {0, 0.085f, -0.006f}).At(0, 0.07f, 0.173f);
    body.chest += Box({0.06f, 0.06f, 0.02f}, kMustard.Shaded(0.8f)).At(0.095f, 0.1f, 0.163f).PairedX();
    body.chest += Torus(0.072f, 0.022f, kRed, 8).Turned(12, 0, 0).At(0, 0.5f, 0.01f);
    body.hips += {BevelBox({0.19f, 0.15f, 0.07f}, 0.02f, kLeather).At(-0.09f, -0.04f, 0.19f),
                  Disc(0.014f, 0.01f, kGold).At(-0.09f, -0.02f, 0.228f)};
    body.forearm += Band(-0.03f, 0.06f, 0.064f, kChalk);
    body.rightHand = Band(-0.22f, 0.025f, 0.049f, kGold);
    return body;
}

Anatomy Leader() {
    Anatomy body({0.2f, 0.16f, 1.05f, kSkin, kTealDark, kTealDark, kTealDark, kCharcoal.Shaded(1.3f), kWoodDark});
    const Model ponytail = TaperedRod({0, 0.13f, -0.11f}, {0, -0.1f, -0.16f}, 0.034f, 0.014f, kGreyHair);
    body.head += {Features(kSkin, kRockDark), Hair(kGreyHair), ponytail, Hat(0.2f, 0.11f, kWoodDark, kBrass)};

    body.chest += Placket(body, {0, 0}, {0, 0.46f}, 0.08f, 0.004f, kCream);
    body.chest += Placket(body, {0.04f, 0.16f}, {0.075f, 0.46f}, 0.045f, 0.012f, kTeal).PairedX();
    body.chest += Torus(0.075f, 0.028f, kOrange, 8).Turned(14, 0, 0).At(0, 0.505f, 0.01f);
    // Lifts grow from the shirt at 0.004 through the lapels at 0.012 to this strip at 0.02, which
    // keeps each on top of the last where they cross.
    body.chest += Placket(body, {0.012f, 0.31f}, {0, 0.47f}, 0.042f, 0.02f, kOrange);
    // One point of the star, with its foot on the centre, is repeated five times about the forward
    // axis, 72 degrees apart.
    const Model star = ExtrudeZ({{-0.013f, 0}, {0, 0.04f}, {0.013f, 0}}, 0.012f, kGold).Radial(5, kForward);
    body.chest += star.At(-0.112f, 0.31f, body.ChestFront(0.31f) + 0.016f);
    body.hips += {BevelBox({0.05f, 0.13f, 0.07f}, 0.01f, kCharcoal).At(0.2f, 0.04f, 0.04f),
                  Rod({0.2f, 0.1f, 0.06f}, {0.2f, 0.22f, 0.06f}, 0.005f, kSteel)};
    // Runs after the box and rod at the belt are added, so a piece in exactly the trousers' colour
    // would turn teal too. Their box is plain kCharcoal, which differs from the shaded trousers,
    // and keeps its colour.
    body.hips = body.hips.Recolored(body.build.trousers, kTealDark);
    body.thigh += CoatTail(0.5f, kTealDark);
    body.forearm += Band(-0.21f, 0.06f, 0.05f, kTeal);
    return body;
}

/// The bib and braces of an apron or of dungarees.
Model Bib(const Anatomy& body, const Color& cloth) {
    return Placket(body, {0, 0}, {0, 0.32f}, 0.2f, 0.012f, cloth) +
           Placket(body, {0.075f, 0.31f}, {0.09f, 0.46f}, 0.035f, 0.012f, cloth).PairedX();
}

Anatomy Farmer() {
    const Color shirt = kRed.Shaded(0.9f);
    Anatomy body({0.2f, 0.17f, 1.05f, kSkin, shirt, shirt, kSkin, kDenim, kWoodDark});
    body.head += {Features(kSkin, kRustDark), Hair(kRustDark), Hat(0.23f, 0.08f, kGrassPale, kWoodDark)};
    body.chest += Bib(body, kDenim);
    return body;
}

Anatomy Baker() {
    Anatomy body({0.175f, 0.15f, 0.92f, kSkinDark, kPlum, kPlum, kSkinDark, kPlum, kCharcoal});
    body.head += {Features(kSkinDark, kCharcoal), Hair(kCharcoal), Sphere(0.06f, kCharcoal, 6).At(0, 0.27f, -0.1f),
                  Band(0.235f, 0.04f, 0.122f, kMustard)};
    body.chest += Bib(body, kCream);
    body.hips += Taper({0.3f, 0.02f}, {0.22f, 0.02f}, 0.46f, kCream).Turned(-5, 0, 0).At(0, -0.17f, 0.15f);
    body.thigh += CoatTail(0.55f, kPlum);
    return body;
}

Anatomy Mechanic() {
    Anatomy body({0.195f, 0.16f, 1, kSkin, kBlue, kBlue, kSkin, kRust, kRubber});
    // Scaled while still centred on the origin, so that the lift to the forehead is not enlarged
    // as well.
    body.head += {Features(kSkin, kCharcoal), Hair(kCharcoal), Goggles(kGlass).Scaled(1.12f).At(0, 0.245f, 0)};
    body.chest += Bib(body, body.build.trousers);
    return body;
}

Anatomy Driver() {
    const Color jacket = kRust.Shaded(0.9f);
    Anatomy body({0.195f, 0.155f, 1, kSkin, jacket, jacket, jacket, kDenim, kLeather});
    const Model cap{
        Loft({Girth(0.215f, 0.114f, 0.126f), Girth(0.27f, 0.106f, 0.118f), Girth(0.315f, 0.065f, 0.075f)}, kTeal),
        BevelBox({0.16f, 0.014f, 0.12f}, 0.005f, kCream).At(0, 0.222f, 0.14f)};
    body.head += {Features(kSkin, kWoodDark), Hair(kWoodDark), cap};
    body.chest += Placket(body, {0, 0}, {0, 0.46f}, 0.08f, 0.004f, kCream);
    return body;
}

}  // namespace

Anatomy Dressed(Figure figure) {
    // There is no default, so a compiler that checks enum switches can name a Figure left out
    // here. Driver, and any value outside the enum, reach the return below.
    switch (figure) {
        case Figure::Brute: return Brute();
        case Figure::Drifter: return Drifter();
        case Figure::Runner: return Runner();
        case Figure::Trader: return Trader();
        case Figure::Leader: return Leader();
        case Figure::Farmer: return Farmer();
        case Figure::Baker: return Baker();
        case Figure::Mechanic: return Mechanic();
        case Figure::Driver: break;
    }
    return Driver();
}

float ScaleOf(Figure figure) {
    return figure == Figure::Brute ? 1.15f : figure == Figure::Runner || figure == Figure::Baker ? 0.92f : 1;
}

}  // namespace ll::models::figures
