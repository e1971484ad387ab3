/*
 * Puts together abandoned vehicles, a boat and the pieces of a broken aircraft. A vehicle starts
 * as a simple hull that Aged roughens, and wheels, glass and trim are added afterwards so that
 * they keep their clean edges. Vehicles point along +Z, and parts for the right side are mirrored
 * to the left, except lettering, which is turned. The aircraft pieces share one fuselage radius
 * and are modelled level around their break, then tilted and sunk into the ground as a whole.
 */
#include "content/models/scenery/Wrecks.h"

#include "content/kit/Lettering.h"
#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "platform/math/RandomSource.h"

namespace ll::models {

using namespace kit;
using namespace palette;

namespace {

// Hull, portholes and torn ribs are all placed by this radius. The porthole's tilt and height are
// plain numbers that fit it, so they need another look if it changes.
constexpr float kFuselageRadius = 2.1f;

/// The right-hand wheel of an axle, half sunk into its dark arch.
Model Wheel(float x, float z, float radius, float width = 0.26f, const Color& hub = kRust) {
    // The hub is 0.04 wider than the tyre and shows 0.02 on either side.
    const Model wheel = Cylinder(radius, width, kRubber, 9) + Cylinder(radius * 0.55f, width + 0.04f, hub, 6);
    // With its centre at 0.85 of the radius, the tyre reaches 0.15 of the radius below y = 0.
    return wheel.Turned(0, 0, 90).At(x, radius * 0.85f, z);
}

Model Aged(const Model& body, std::uint32_t seed, float facet = 1.1f) {
    // Cutting into facets comes first, since the dents and rust need corners inside the large flat
    // sides. Smaller bodies pass a smaller facet, and the size of the rust patches follows it.
    return body.Subdivided(facet)
        .Jittered(0.012f, seed)
        .Weathered(Lerp(kRust, kRustDark, 0.5f), 0.42f, facet * 1.3f, seed)
        .DarkenedBelow(0.8f);
}

/// Words on both flanks.
Model OnFlanks(std::string_view text, float height, const Color& ink, const Vec3& right) {
    // Mirroring would reverse the letters, so each flank gets its own turned copy.
    const Model words = Lettering(text, height, ink);
    return words.Turned(0, 90, 0).At(right) + words.Turned(0, -90, 0).At(-right.x, right.y, right.z);
}

Model Grille(float halfWidth, float y, float z) {
    // The first box is only halfWidth wide in total, which leaves room for the lamps at three
    // quarters on either side. The bumper hangs 3 degrees askew.
    return {Box({halfWidth, 0.22f, 0.06f}, kCharcoal).At(0, y, z),
            Cylinder(0.12f, 0.08f, kCream, 7).Turned(90, 0, 0).At(halfWidth * 0.75f, y, z).PairedX(),
            Box({halfWidth * 2.05f, 0.13f, 0.16f}, kSteel).Turned(0, 0, 3).At(0, y - 0.27f, z + 0.04f)};
}

/// Dark glass under a roof, between pillars. The four numbers are the z of its corners, from the back.
Model Cabin(const Vec4& z, float halfWidth, float sill, float top, const Color& paint) {
    const Model pillars = {
        Beam({halfWidth, sill, z[0]}, {halfWidth, top, z[1]}, {0.09f, 0.14f}, paint),
        Beam({halfWidth, sill, z[3]}, {halfWidth, top, z[2]}, {0.09f, 0.1f}, paint),
        Beam({halfWidth, sill, (z[1] + z[2]) / 2}, {halfWidth, top, (z[1] + z[2]) / 2}, {0.08f, 0.1f}, paint)};
    // The glass is one solid block across the whole width; the pillars sit on its side planes and
    // the roof overhangs it by 0.06.
    return {ExtrudeX({{z[0], sill}, {z[1], top}, {z[2], top}, {z[3], sill}}, halfWidth * 2, kGlassDark),
            pillars.PairedX(),
            BevelBlock({-halfWidth - 0.06f, top - 0.03f, z[1] - 0.1f}, {halfWidth + 0.06f, top + 0.08f, z[2] + 0.08f},
                       0.04f, paint)};
}

/// The cab and frame of a lorry whose load lies from z = -4.5 to 1.5.
Model Lorry(const Color& paint) {
    const Model cab = BevelBlock({-1.15f, 0.7f, 1.7f}, {1.15f, 1.8f, 3.3f}, 0.1f, paint) +
                      BevelBlock({-0.8f, 0.7f, 3.2f}, {0.8f, 1.7f, 4.7f}, 0.18f, paint);
    const Model wheels = {Wheel(1, 3.8f, 0.55f, 0.36f), Wheel(1, -2.2f, 0.55f, 0.45f), Wheel(1, -3.45f, 0.55f, 0.45f),
                          BevelBlock({0.75f, 1.02f, 3.1f}, {1.22f, 1.16f, 4.5f}, 0.05f, paint.Shaded(0.8f))};
    // Only the cab goes through Aged. The wheels and mudguard are built for the right side and
    // mirrored here.
    return {Aged(cab, 4), Cabin({1.8f, 1.8f, 2.95f, 3.2f}, 1.05f, 1.8f, 2.55f, paint), Grille(1, 1.1f, 4.72f),
            wheels.PairedX(), Block({-0.6f, 0.55f, -4.5f}, {0.6f, 1.1f, 3}, kIron)};
}

/// Sections are {z, radius, height of the middle}.
Model Fuselage(const std::vector<Vec3>& sections) {
    // Each section becomes a ring of 14 points, and the loft joins neighbours in the order given,
    // so sections must run along z without turning back.
    std::vector<Ring> rings;
    for (const Vec3& section : sections)
        rings.push_back(RingAtZ(Ellipse(Vec2(section.y), 14), section.x, {0, section.z}));
    return Loft(rings, kChalk)
        .PaintedBy([](const Face& face) {
            const Vec3 normal = face.Normal();
            // The flat ends must be caught first: their normals have no height, so the next test
            // would paint them teal. In charcoal, the broken end looks like a dark opening.
            if (std::abs(normal.z) > 0.98f) return kCharcoal;
            // The bands follow the slope of the skin: white above, teal around the flanks, bare
            // steel below. As painting precedes the tilt of the whole piece, the stripe tilts with
            // the hull.
            return normal.y > 0.1f ? kChalk : normal.y > -0.35f ? kTeal : kSteel;
        })
        .Varied(0.03f);
}

Model Portholes(float fromZ, int count) {
    // At a height of 0.5 on a radius of 2.1 the skin leans by asin(0.5 / 2.1), about 14 degrees,
    // and the pane is turned to match.
    return Box({0.12f, 0.4f, 0.3f}, kGlassDark)
        .Turned(0, 0, 14)
        .At(kFuselageRadius - 0.12f, 0.5f, fromZ)
        .Repeated(count, {0, 0, 0.95f})
        .PairedX();
}

/// The ribs that stand out of a break at z = 0, along -Z.
Model TornRibs() {
    // The base sits 0.08 inside the skin and the tip 0.1 outside it, so the metal bends outwards.
    // Jitter comes after the nine copies, which makes them differ.
    return Triangle({-0.4f, kFuselageRadius - 0.08f, 0}, {0.45f, kFuselageRadius - 0.08f, 0},
                    {0.2f, kFuselageRadius + 0.1f, -1.1f}, kSteel)
        .TwoSided()
        .Radial(9, kForward)
        .Jittered(0.12f);
}

}  // namespace

// The seed picks paint by its remainder of 7 and cabin by its remainder of 3: seed 8 gives cream
// with the third cabin. The other choices are drawn from the generator one after another, so a new
// draw in between changes the later ones for existing seeds.
Model CarWreck(std::uint32_t seed) {
    constexpr Color kPaints[] = {kTeal, kCream, kMustard, kBlue, kRed, kOlive, kPlum};
    const Vec4 kCabins[] = {
        {-1.45f, -0.95f, 0.35f, 0.9f}, {-2.05f, -1.85f, 0.35f, 0.9f}, {-0.45f, -0.35f, 0.45f, 0.9f}};
    RandomSource random(seed);
    const Color paint = Lerp(kPaints[seed % std::size(kPaints)], kWoodGrey, 0.38f);
    const Model hull =
        ExtrudeX({{-2.15f, 0.28f}, {-2.2f, 0.84f}, {-1.4f, 0.92f}, {1, 0.92f}, {2.15f, 0.8f}, {2.15f, 0.28f}}, 1.76f,
                 paint, 0.07f);

    Model car = {Aged(hull, seed), Cabin(kCabins[seed % 3], 0.74f, 0.9f, 1.38f, paint), Grille(0.86f, 0.62f, 2.16f),
                 Box({0.28f, 0.13f, 0.06f}, kRed).At(0.62f, 0.68f, -2.19f).PairedX(),
                 Box({1.76f, 0.12f, 0.14f}, kSteel).At(0, 0.38f, -2.2f)};
    // The third cabin is short and ends at z = -0.45, so the dark load bed fits behind it. This
    // test must agree with the order of kCabins.
    if (seed % 3 == 2) car += Block({-0.7f, 0.8f, -2}, {0.7f, 0.95f, -0.6f}, kRustDark);
    // Nearly half of the cars have the bonnet up: a dark engine bay and a lid that leans from z =
    // 1 to 1.75.
    if (random.Chance(0.45f)) {
        car += Block({-0.66f, 0.7f, 1.05f}, {0.66f, 0.93f, 1.95f}, kCharcoal);
        car += Beam({0, 0.95f, 1}, {0, 1.7f, 1.75f}, {1.45f, 0.05f}, paint);
    }
    for (float z : {-1.35f, 1.35f}) {
        // One cylinder through the body makes both wheel arches: it is 1.8 long and the hull 1.76,
        // so a dark disc shows 0.02 out on each side. Faces near the ground are dropped.
        car += Cylinder(0.43f, 1.8f, kCharcoal, 8).Turned(0, 0, 90).At(0, 0.34f, z).Without([](const Face& face) {
            return face.Center().y < 0.1f;
        });
        car += Wheel(-0.82f, z, 0.34f);
        // Only the right front wheel can be missing; for the rear axle the test ends before a
        // number is drawn.
        if (z < 0 || random.Chance(0.5f)) car += Wheel(0.82f, z, 0.34f);
    }
    // The turns lower the nose and the right side, towards the corner where the wheel may be gone.
    return car.Turned(random.Range(0.0f, 2.5f), 0, random.Range(-3.5f, 0.0f)).At(0, -0.05f, 0);
}

Model BusWreck() {
    const Model body = BevelBlock({-1.25f, 0.45f, -5}, {1.25f, 2.9f, 3.4f}, 0.25f, kMustard) +
                       BevelBlock({-0.95f, 0.5f, 3.2f}, {0.95f, 1.6f, 4.9f}, 0.2f, kMustard);
    // The last box runs from z = -5.04 to 3.44, 0.04 past both ends of the body, so it serves as
    // rear window and windscreen at once.
    const Model flank = {Box({0.08f, 0.7f, 0.85f}, kGlassDark).At(1.25f, 2.1f, -4.1f).Repeated(7, {0, 0, 1.08f}),
                         Box({0.08f, 0.09f, 7.9f}, kCharcoal).At(1.25f, 1.05f, -0.8f).Repeated(2, {0, 0.45f, 0}),
                         Wheel(1.15f, -3, 0.52f, 0.35f), Wheel(1, 3.9f, 0.52f, 0.35f),
                         Box({0.9f, 0.75f, 8.48f}, kGlassDark).At(0.52f, 2.15f, -0.8f)};
    return (Aged(body, 9, 1.5f) + flank.PairedX() + Grille(1, 1, 4.92f)).Turned(0, 0, 3).At(0, -0.08f, 0);
}

Model TankerWreck() {
    // The drum is turned about Y and must be laid along Z. Its top comes to 2.15 + 1.2 = 3.35, the
    // height of the hatches, and the words at 1.25 clear its side by 0.05.
    const Model tank = Lathe({{0.7f, -3.1f}, {1.2f, -2.8f}, {1.2f, 2.8f}, {0.7f, 3.1f}}, kChrome.Shaded(0.9f), 10)
                           .Turned(90, 0, 0)
                           .At(0, 2.15f, -1.6f);
    return {Lorry(kRed), Aged(tank, 2, 1.6f),
            Cylinder(0.35f, 0.25f, kIron, 7).At(0, 3.35f, -3).Repeated(2, {0, 0, 2.8f}),
            OnFlanks("EMPTY", 0.6f, kCharcoal, {1.25f, 2.15f, -1.6f})};
}

Model ArmyTruck() {
    const Model tilt =
        ExtrudeZ({{-1.2f, 1.7f}, {-1.2f, 2.7f}, {-0.7f, 3.15f}, {0.7f, 3.15f}, {1.2f, 2.7f}, {1.2f, 1.7f}}, 5.8f,
                 Lerp(kCanvas, kOlive, 0.5f));
    // The tilt runs from z = -4.4 to 1.4, just inside the bed, and starts 0.05 below the bed's top
    // edge so that no gap shows.
    return {Lorry(kOlive), Block({-1.25f, 1.1f, -4.5f}, {1.25f, 1.75f, 1.5f}, kOlive),
            tilt.Subdivided(1.6f).Jittered(0.04f).Varied().At(0, 0, -1.5f),
            OnFlanks("27", 0.4f, kChalk, {1.19f, 1.3f, 2.5f})};
}

Model Tractor() {
    // The rear tyre's top is at 0.85 * 0.85 + 0.85, about 1.57, and the mudguard's underside at
    // 1.64; a larger wheel would cut through it.
    const Model side = {
        Wheel(0.85f, -0.8f, 0.85f, 0.45f, kCream), Wheel(0.65f, 1.3f, 0.45f, 0.22f, kCream),
        ExtrudeX({{-1.7f, 1.2f}, {-1.3f, 1.72f}, {-0.4f, 1.72f}, {-0.4f, 1.64f}, {-1.25f, 1.64f}}, 0.5f, kRed)
            .At(0.82f, 0, 0)};
    return {Aged(BevelBlock({-0.38f, 0.85f, -0.1f}, {0.38f, 1.5f, 1.75f}, 0.12f, kRed), 3, 0.7f),
            Block({-0.6f, 0.45f, -1.2f}, {0.6f, 0.95f, 0}, kIron),
            Block({-0.3f, 0.4f, 0}, {0.3f, 0.9f, 1.6f}, kIron),
            side.PairedX(),
            Box({0.5f, 0.42f, 0.05f}, kCharcoal).At(0, 1.15f, 1.75f),
            Rod({0.2f, 1.4f, 1.1f}, {0.2f, 2.4f, 1.1f}, 0.05f, kRustDark),
            BevelBox({0.5f, 0.3f, 0.45f}, 0.05f, kCharcoal).At(0, 1.1f, -0.9f),
            Box({0.5f, 0.4f, 0.08f}, kCharcoal).At(0, 1.4f, -1.13f),
            Rod({0, 1.3f, 0}, {0, 1.7f, -0.35f}, 0.025f, kIron, 4),
            Torus(0.2f, 0.025f, kCharcoal, 8, 3).Turned(-40, 0, 0).At(0, 1.7f, -0.35f)};
}

Model Caravan(const Color& stripe) {
    const Profile side = {{-2.2f, 0.45f}, {-2.5f, 1.1f}, {-2.35f, 2.2f}, {-1.7f, 2.6f},
                          {1.4f, 2.6f},   {2.2f, 2.1f},  {2.45f, 1.1f},  {2.15f, 0.45f}};
    // Stripe, window frame and pane pass right through the body as boxes of 2.24, 2.25 and 2.3
    // against its 2.2, so each shows on both sides and in front of the one before. The door is on
    // the right side only.
    return {ExtrudeX(side, 2.2f, kCream, 0.12f).DarkenedBelow(0.85f),
            Box({2.24f, 0.3f, 4.5f}, stripe).At(0, 1.05f, 0),
            Box({2.25f, 0.7f, 1.3f}, kSteel).At(0, 1.8f, -1.1f),
            Box({2.3f, 0.56f, 1.16f}, kGlassDark).At(0, 1.8f, -1.1f),
            Block({1.1f, 0.55f, 0.5f}, {1.15f, 2.25f, 1.25f}, stripe.Shaded(0.8f)),
            Box({0.05f, 0.4f, 0.4f}, kGlassDark).At(1.15f, 1.85f, 0.875f),
            Wheel(1.03f, -0.3f, 0.36f, 0.24f, kCream).PairedX(),
            Beam({0.6f, 0.5f, 2.1f}, {0, 0.5f, 3.4f}, {0.08f, 0.08f}, kIron).PairedX(),
            Rod({0, -0.2f, 3.2f}, {0, 0.7f, 3.2f}, 0.04f, kIron, 4),
            Box({0.6f, 0.12f, 0.6f}, kSteel).At(0, 2.65f, 0)};
}

Model RowingBoat(const Color& paint) {
    // The outline goes down and up the outside, then back along the inside, which leaves a hollow
    // with a floor 0.12 thick. Every rib has the same eight points in the same order, so the loft
    // can join them one to one.
    const auto rib = [](float z, float half, float keel) {
        return RingAtZ({{-half, 0.55f},
                        {-half * 0.65f, keel},
                        {half * 0.65f, keel},
                        {half, 0.55f},
                        {half * 0.88f, 0.55f},
                        {half * 0.55f, keel + 0.12f},
                        {-half * 0.55f, keel + 0.12f},
                        {-half * 0.88f, 0.55f}},
                       z);
    };
    const Model hull =
        Loft({rib(-1.7f, 0.5f, 0.08f), rib(-0.4f, 0.7f, 0), rib(0.9f, 0.56f, 0.03f), rib(1.9f, 0.04f, 0.3f)}, paint);
    // Faces that look upwards, the inside and the rims, become bare wood, while the outside keeps
    // the paint. The block behind closes the open stern.
    return {hull.PaintedBy([&](const Face& face) { return face.Normal().y > 0 ? kWoodPale : paint; }),
            Block({-0.44f, 0.15f, -1.72f}, {0.44f, 0.55f, -1.64f}, paint),
            Box({1.12f, 0.04f, 0.28f}, kWood).At(0, 0.42f, -0.8f).Repeated(2, {0, 0, 1.2f}),
            Rod({-0.3f, 0.48f, -1.4f}, {0.4f, 0.6f, 1.2f}, 0.03f, kWoodDark, 4)};
}

Model PlaneNose() {
    const float r = kFuselageRadius;
    const Model nose = {Fuselage({{0, r, 0},
                                  {4, r, 0},
                                  {8, r, 0},
                                  {11, r, 0},
                                  {13, r * 0.85f, -0.2f},
                                  {14.6f, r * 0.48f, -0.65f},
                                  {15.6f, 0.15f, -0.85f}}),
                        Portholes(1, 10), TornRibs(),
                        Taper({2.5f, 1.7f}, {1.7f, 1}, 0.55f, kGlassDark).At(0, 0.85f, 13.25f)};
    // Moves the piece back by 7 so that it tilts about its middle and not about the break. The
    // axis ends 1.51 above ground on a radius of 2.1, so the belly is buried.
    return nose.At(0, 0, -7).Turned(2, 0, 9).At(0, r * 0.72f, 0);
}

Model PlaneTail() {
    const float r = kFuselageRadius;
    // Here the hull lies behind the break, so the ribs are turned round to point forwards. The
    // letters at 0.22 clear the fin, whose half thickness is 0.175.
    const Model tail = {
        Fuselage({{-13, 0.3f, 1.3f}, {-9, r * 0.68f, 0.6f}, {-5, r, 0}, {0, r, 0}}),
        Portholes(-4.8f, 5),
        TornRibs().Turned(0, 180, 0),
        ExtrudeX({{-7.5f, 1.8f}, {-11.8f, 7.2f}, {-13.6f, 7.2f}, {-12.4f, 1.4f}}, 0.35f, kTeal, 0.1f),
        OnFlanks("LL", 1.4f, kChalk, {0.22f, 4.2f, -11.4f}),
        ExtrudeY({{0, -9.3f}, {5, -12.4f}, {5, -13.6f}, {0, -12.4f}}, 0.22f, kChalk).At(0, 1.3f, 0).PairedX()};
    return tail.At(0, 0, 5).Turned(4, 0, -12).At(0, r * 0.75f, 0);
}

Model PlaneWing() {
    const Model engine =
        Lathe({{0.45f, -1.5f}, {0.95f, -0.3f}, {0.9f, 1.3f}, {0.72f, 1.3f}, {0.7f, 0.9f}, {0.2f, 0.9f}, {0, 1.25f}},
              kSteel, 10)
            .PaintedBy([](const Face& face) {
                // Outer skin faces have their centres no higher than about 0.77 and the lip lies
                // at 1.3, so this range catches only the inside. It tests y because the engine is
                // laid along Z later.
                return face.Center().y > 0.85f && face.Center().y < 1.25f ? kCharcoal : kSteel;
            });
    const Model wing =
        ExtrudeY({{-6, 2.6f}, {7, -1.6f}, {7, -3}, {-6, -2.2f}, {-5.2f, -0.8f}, {-6.4f, 0.6f}}, 0.4f, kChalk, 0.12f);
    // The 14 degree tilt lifts the end at x = 7 to about 3 and pushes the other end slightly below
    // the ground.
    return wing.Subdivided(3).Weathered(kIron, 0.25f, 4).Turned(0, 0, 14).At(0, 1.3f, 0) +
           engine.Turned(90, 0, 0).At(-1, 0.65f, 1.4f);
}

}  // namespace ll::models
