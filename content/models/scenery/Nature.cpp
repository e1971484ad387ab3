/*
 * Grows trees, plants and rocks from a seed, mostly out of tapered stems, rough rock shapes used
 * as foliage and lathed or lofted profiles. A function draws its sizes and angles from a random
 * source made from the seed, and passes the seed, often plus a small number, to the shapes so that
 * parts of one plant differ. Trunks begin below the ground to hide their lower ends on a slope.
 * Pine and oak have plainer far versions with fewer faces, and the pines take their colour from
 * the same first draw so that it holds from one version to the next.
 */
#include "content/models/scenery/Nature.h"

#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "platform/math/RandomSource.h"

namespace ll::models {

using namespace kit;
using namespace palette;

namespace {

// Trunks start this far below y = 0, so their feet stay buried where the ground falls away.
constexpr float kRootDepth = -0.6f;

Model Stem(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, const Color& color, int sides = 5) {
    return TaperedRod(from, to, fromRadius, toRadius, color, sides);
}

// Foliage is a rock shape in leaf colours, darkened towards its underside.
Model Crown(const Vec3& size, const Color& leaves, std::uint32_t seed) {
    return Rock(size, leaves, seed).DarkenedBelow(0.78f);
}

// A point at `radius` from the Y axis and height `y`; 0 degrees lies along +Z.
Vec3 Around(float degrees, float radius, float y) {
    return Yaw(degrees) * Vec3{0, y, radius};
}

/// A skirt of drooping boughs: every other point of its rim hangs lower and farther out.
Model Boughs(float radius, float height, const Color& color) {
    constexpr int kPoints = 10;
    // The index wraps, so rim(10) is rim(0) and the skirt closes. The alternation needs kPoints to
    // be even.
    const auto rim = [&](int i) {
        return Around(360.0f * (i % kPoints) / kPoints, i % 2 ? radius * 0.76f : radius, i % 2 ? height * 0.07f : 0);
    };
    Model skirt;
    for (int i = 0; i < kPoints; ++i) skirt.AddTriangle(rim(i), rim(i + 1), {0, height, 0}, color);
    // The underside joins only the outer points to a shallow peak inside the skirt. The rim is
    // taken in the opposite order to the triangles above, so these faces look down.
    for (int i = 0; i < kPoints; i += 2)
        skirt.AddTriangle(rim(i + 2), rim(i), {0, height * 0.2f, 0}, color.Shaded(0.8f));
    return skirt.DarkenedBelow(0.85f);
}

/// Two faces back to back, lighter at the tip.
void AddBlade(Model& model, const Vec3& foot, const Vec3& tip, float width, const Color& color) {
    // The blade's width is level and at right angles to its lean. The tip must not be straight
    // above the foot, as the cross product would then be zero and have no direction.
    const Vec3 across = Normalized(Cross(kUp, tip - foot)) * (width / 2);
    const Color dark = color.Shaded(0.8f), light = color.Shaded(1.1f);
    model.faces.push_back({{foot - across, foot + across, tip}, {dark, dark, light}});
    model.faces.push_back({{foot + across, foot - across, tip}, {dark, dark, light}});
}

}  // namespace

Model Pine(std::uint32_t seed) {
    RandomSource random(seed);
    const Color needles = Lerp(kPine, kPineLight, random.Value());
    const float height = random.Range(8.5f, 11.5f), spread = random.Range(2.1f, 2.7f), clear = random.Range(1.7f, 2.6f);
    // The trunk stops at half height, where the lowest tier hides its open end.
    Model pine = Loft({RingAtY(Ellipse(Vec2(0.3f), 5), kRootDepth), RingAtY(Ellipse(Vec2(0.15f), 5), height * 0.5f)},
                      kBark, Ends::Open);
    constexpr int kTiers = 4;
    // Tiers shrink as they climb and overlap. With height 10, clear 2 and spread 2.4, the lowest
    // runs from 2 to 5.8 m and the last, 1 m in radius, from 7.1 to 10 m, so the tip comes out
    // near `height`.
    for (int i = 0; i < kTiers; ++i) {
        const float up = static_cast<float>(i) / kTiers;
        const Model tier =
            Boughs(spread * (1 - up * 0.78f), height * (0.38f - up * 0.12f), needles.Shaded(0.94f + up * 0.25f));
        pine.Add(tier, {0, Lerp(clear, height * 0.88f, up), 0},
                 Euler(random.Range(-4.0f, 4.0f), random.Range(0.0f, 360.0f), 0));
    }
    return pine.Varied(0.05f, seed);
}

namespace {

/// A far pine's colour and height, which its plainer copy shares.
struct FarPineLook {
    Color needles;
    float height;
};

// The colour is drawn first, just as in Pine, so one seed gives the same needles near and far. A
// draw put before it here or there would make the colour jump when one model replaces the other.
FarPineLook FarPineLookOf(std::uint32_t seed) {
    RandomSource random(seed);
    const Color needles = Lerp(kPine, kPineLight, random.Value());
    return {needles, random.Range(8.0f, 11.5f)};
}

/// An open cone of five sides from `from` up to its tip at `to`.
Model Tier(float radius, float from, float to, const Color& color) {
    return Loft({RingAtY(Ellipse(Vec2(radius), 5), from), RingAtY(Ellipse({}, 5), to)}, color, Ends::Open);
}

}  // namespace

Model FarPine(std::uint32_t seed) {
    // No trunk is made: the lowest cone goes down into the ground in its place. The middle one is
    // turned 36 degrees, half of a five-sided cone's step of 72, so its corners fall between those
    // of its neighbours.
    const auto [needles, height] = FarPineLookOf(seed);
    return {Tier(2.6f, kRootDepth, height * 0.62f, needles.Shaded(0.88f)),
            Tier(1.9f, height * 0.3f, height * 0.82f, needles).Turned(0, 36, 0),
            Tier(1.2f, height * 0.58f, height, needles.Shaded(1.1f))};
}

Model FarthestPine(std::uint32_t seed) {
    // Two cones in place of three, with the same height and base colour for the same seed.
    const auto [needles, height] = FarPineLookOf(seed);
    return {Tier(2.5f, kRootDepth, height * 0.7f, needles.Shaded(0.9f)),
            Tier(1.5f, height * 0.42f, height, needles.Shaded(1.05f)).Turned(0, 36, 0)};
}

Model Oak(std::uint32_t seed, const Color& leaves) {
    RandomSource random(seed);
    const Vec3 fork{random.Range(-0.3f, 0.3f), 2.3f, random.Range(-0.3f, 0.3f)};
    Model oak = Stem({0, kRootDepth, 0}, fork, 0.42f, 0.26f, kBark, 6);
    oak += Crown({4.8f, 3.8f, 4.8f}, leaves.Shaded(1.08f), seed).At(fork + Vec3{0, 3.3f, 0});
    for (int i = 0; i < 3; ++i) {
        // Boughs are 120 degrees apart with up to 50 added, so two are never closer than 70. The
        // end is measured from the tree's axis, not from the fork.
        const Vec3 end = Around(120.0f * i + random.Range(0.0f, 50.0f), 2, random.Range(3.7f, 4.7f));
        // Starts a little below the fork, inside the trunk, which hides the joint.
        oak += Stem(fork - kUp * 0.2f, end, 0.2f, 0.08f, kBark, 3);
        // Its own seed gives each crown a different shape; the middle crown has already used
        // `seed`.
        oak += Crown(Vec3{3.4f, 2.6f, 3.4f} * random.Range(0.85f, 1.15f), leaves.Shaded(random.Range(0.88f, 1.02f)),
                     seed + i + 1)
                   .At(end);
    }
    return oak;
}

Model FarOak(std::uint32_t seed, const Color& leaves) {
    // One large, low crown stands for the whole tree, with no trunk or boughs.
    return Crown({6.2f, 6, 6.2f}, leaves, seed).At(0, 2.4f, 0);
}

Model Birch(std::uint32_t seed) {
    RandomSource random(seed);
    const Color leaves = Lerp(kMustard, kLeafAutumn, random.Value());
    const Vec3 foot{0, kRootDepth, 0},
        top{random.Range(-0.5f, 0.5f), random.Range(5.8f, 7.2f), random.Range(-0.5f, 0.5f)};
    Model birch = Stem(foot, top, 0.17f, 0.07f, kCream);
    for (float along : {0.2f, 0.36f}) {
        const Vec3 scar = Lerp(foot, top, along);
        // The trunk's radius at `along` is 0.17 - 0.1 * along, and the scar's is 1 cm more, so it
        // just breaks the bark: 0.16 against 0.15 at 0.2. Changing the trunk's radii means
        // changing these.
        birch += Stem(scar, scar + kUp * 0.14f, 0.18f - along * 0.1f, 0.17f - along * 0.1f, kCharcoal, 4);
    }
    birch += Crown({2.7f, 3.6f, 2.7f}, leaves, seed).At(top);
    birch += Crown({2.4f, 2.6f, 2.4f}, leaves.Shaded(0.92f), seed + 1).At(top + Vec3{0.8f, -1.7f, 0.2f});
    birch += Crown({2.1f, 2.3f, 2.1f}, leaves.Shaded(0.85f), seed + 2).At(top + Vec3{-0.7f, -2.2f, -0.3f});
    return birch;
}

Model Poplar(std::uint32_t seed) {
    RandomSource random(seed);
    const Color leaves = Lerp(kLeaf, kMustard, random.Range(0.1f, 0.8f));
    // The crown begins at 1.6 m, below the trunk's top at 2.2, so the two join out of sight.
    const Model crown = Lathe({{0.3f, 1.6f}, {1.3f, 3}, {1.5f, 5.4f}, {1.05f, 8.4f}, {0, 11.4f}}, leaves, 6);
    return Stem({0, kRootDepth, 0}, {0, 2.2f, 0}, 0.26f, 0.2f, kBark) +
           crown.Jittered(0.28f, seed).Varied(0.06f, seed).DarkenedBelow(0.8f);
}

Model AppleTree(std::uint32_t seed) {
    RandomSource random(seed);
    Model tree = Oak(seed, kLeaf).Scaled(0.58f);
    const Model apple = Lathe({{0, -0.12f}, {0.14f, 0}, {0, 0.12f}}, kRed, 3);
    // A copy taken before any apple is added, so apples are hung on the tree and not on one
    // another, and the list being picked from doesn't grow in the loop.
    const std::vector<Face> faces = tree.faces;
    for (int i = 0; i < 14; ++i) {
        const Vec3 place = random.Pick(faces).Center();
        // Faces at 2 m or lower, the trunk's among them, get no apple, so there may be fewer than
        // 14.
        if (place.y > 2) tree.Add(apple, place);
    }
    return tree;
}

Model DeadTree(std::uint32_t seed) {
    RandomSource random(seed);
    const Color wood = Lerp(kWoodGrey, kBark, 0.45f);
    const Vec3 fork{random.Range(-0.3f, 0.3f), random.Range(2.0f, 2.8f), 0};
    Model tree = Stem({0, kRootDepth, 0}, fork, 0.32f, 0.2f, wood);
    for (int i = 0; i < 3; ++i) {
        const float heading = 120.0f * i + random.Range(0.0f, 60.0f);
        const Vec3 elbow = fork + Around(heading, random.Range(0.4f, 1.3f), random.Range(0.9f, 1.9f));
        tree += Stem(fork - kUp * 0.25f, elbow, 0.17f, 0.1f, wood, 4);
        // Two twigs leave each elbow, one steep and one flatter, turned to opposite sides of the
        // bough. Their end radius of 0 brings them to a point.
        tree += Stem(elbow, elbow + Around(heading - 50, 0.5f, random.Range(1.2f, 2.0f)), 0.1f, 0, wood, 3);
        tree += Stem(elbow, elbow + Around(heading + 30, 1.3f, random.Range(0.3f, 0.9f)), 0.09f, 0, wood, 3);
    }
    return tree;
}

Model Cactus(std::uint32_t seed) {
    RandomSource random(seed);
    const Color skin = Lerp(kGreen, kSage, 0.45f);
    const float height = random.Range(3.0f, 4.8f);
    Model cactus = Lathe({{0.26f, kRootDepth}, {0.31f, height - 0.35f}, {0.14f, height}}, skin, 6);
    for (float side : {-1.0f, 1.0f}) {
        const float y = height * random.Range(0.3f, 0.55f), top = y + random.Range(1.0f, 1.5f);
        // The arm starts on the cactus's axis, so its open end is inside the body. It goes out,
        // bends and then rises at least 0.65 m, as `top` is 1 m or more above `y` and the bend
        // ends at 0.35.
        cactus += Tube({{0, y, 0}, {side * 0.6f, y + 0.05f, 0}, {side * 0.85f, y + 0.35f, 0}, {side * 0.85f, top, 0}},
                       0.19f, skin, 5);
    }
    return cactus.Varied(0.06f, seed);
}

Model Bush(std::uint32_t seed, const Color& leaves) {
    // A smaller, lighter and lower crown at one side breaks the outline of the main one.
    return Crown({1.8f, 1.4f, 1.7f}, leaves, seed).At(0, 0.4f, 0) +
           Crown({1.2f, 0.95f, 1.2f}, leaves.Shaded(1.1f), seed + 1).At(0.85f, 0.22f, 0.25f);
}

Model GrassTuft(std::uint32_t seed, const Color& color) {
    RandomSource random(seed);
    Model tuft;
    for (int i = 0; i < 4; ++i) {
        const float heading = 90.0f * i + random.Range(0.0f, 60.0f);
        // Foot and tip share a heading but not a radius, which gives the blade the lean that
        // AddBlade needs.
        AddBlade(tuft, Around(heading, 0.05f, -0.04f),
                 Around(heading, random.Range(0.15f, 0.32f), random.Range(0.3f, 0.58f)), 0.11f, color);
    }
    return tuft;
}

Model Flowers(std::uint32_t seed, const Color& petals) {
    RandomSource random(seed);
    // A small cone with its point down and its open face up, closed by a flat top.
    const Model head = Loft({RingAtY(Ellipse({}, 4), -0.045f), RingAtY(Ellipse(Vec2(0.055f), 4), 0.02f)}, petals);
    Model flowers;
    for (int i = 0; i < 3; ++i) {
        const Vec3 tip = Around(120.0f * i, random.Range(0.1f, 0.22f), random.Range(0.22f, 0.4f));
        // The foot is under the halfway point of the tip's reach, so the stalk leans outwards, and
        // the tip runs 1 cm into the head.
        AddBlade(flowers, Flat(tip) * 0.5f - kUp * 0.04f, tip + kUp * 0.01f, 0.09f, kGreen);
        flowers.Add(head, tip, Euler(25, 120.0f * i, 0));
    }
    return flowers;
}

Model Reeds(std::uint32_t seed) {
    RandomSource random(seed);
    Model reeds;
    for (int i = 0; i < 6; ++i) {
        const Vec3 tip = Around(60.0f * i, random.Range(0.3f, 0.7f), random.Range(1.2f, 2.0f));
        AddBlade(reeds, Flat(tip) * 0.5f - kUp * 0.3f, tip, 0.13f, kGrassOlive);
        // Two reeds of the six, at 0 and 180 degrees, carry a brown head.
        if (i % 3 == 0) reeds += Stem(tip - kUp * 0.3f, tip, 0.05f, 0.04f, kWoodDark, 3);
    }
    return reeds;
}

Model Sunflower(std::uint32_t seed) {
    RandomSource random(seed);
    // The small step in Z makes the stalk lean forward, without which AddBlade would have no
    // direction for its width.
    const Vec3 top{0, random.Range(1.4f, 1.9f), 0.12f};
    Model plant;
    AddBlade(plant, {0, -0.1f, 0}, top, 0.11f, kLeaf);
    for (float side : {-1.0f, 1.0f})
        AddBlade(plant, top * 0.5f, top * (0.65f + side * 0.1f) + kRight * (side * 0.5f), 0.3f, kLeaf);
    // The dark centre lies 3 cm in front of the petals and faces forward only; the petals are seen
    // from behind as well.
    const Model head = Polygon(RingAtZ(Ellipse(Vec2(0.27f), 6), 0), kGold).TwoSided() +
                       Polygon(RingAtZ(Ellipse(Vec2(0.14f), 5), 0.03f), kSoil);
    plant.Add(head, top, Euler(-12, random.Range(-15.0f, 15.0f), 0));
    return plant;
}

Model Stump(std::uint32_t seed) {
    return Lathe({{0.55f, -0.3f}, {0.34f, 0.12f}, {0.31f, 0.48f}}, kBark, 6)
        .Jittered(0.04f, seed)
        .PaintedBy([](const Face& face) { return face.Normal().y > 0.9f ? kWoodPale : kBark; });
}

Model TreeLog(float length, float radius) {
    // The axis is at 0.85 of the radius, so the log settles into the ground: one of 0.2 m has its
    // axis at 0.17. Faces that look along X are the sawn ends.
    return Rod({-length / 2, radius * 0.85f, 0}, {length / 2, radius * 0.85f, 0}, radius, kBark, 7)
        .PaintedBy([](const Face& face) { return std::abs(face.Normal().x) > 0.9f ? kWoodPale : kBark.Shaded(1.2f); });
}

Model Pebble(std::uint32_t seed, const Color& color) {
    // The base is under the ground, so its downward faces are dropped.
    return Lathe({{0.26f, -0.08f}, {0.13f, 0.13f}}, color, 4).Jittered(0.05f, seed).Without([](const Face& face) {
        return face.Normal().y < -0.5f;
    });
}

Model Boulder(std::uint32_t seed, const Color& color) {
    return Rock({2.4f, 1.9f, 2}, color, seed).DarkenedBelow(0.8f).At(0, 0.4f, 0);
}

Model Crag(const Vec3& size, std::uint32_t seed, const Color& color) {
    // Pairs of width factor and height, for a crag one unit high. The lowest ring is a quarter of
    // the height below ground, and the quick narrowing from 0.3 to 0.38 makes a ledge.
    constexpr Vec2 kLayers[] = {{1.1f, -0.25f}, {0.95f, 0.3f}, {0.8f, 0.38f}, {0.78f, 0.66f}, {0.7f, 0.92f}, {0.5f, 1}};
    RandomSource random(seed);
    Profile plan = Ellipse(Vec2(0.5f), 7);
    // One uneven outline serves for each ring, so bulges and hollows run up the whole rock.
    for (Vec2& point : plan) point *= random.Range(0.85f, 1.15f);
    std::vector<Ring> rings;
    for (const Vec2& layer : kLayers) {
        rings.push_back(RingAtY(plan, layer.y));
        for (Vec3& point : rings.back()) point *= Vec3{layer.x, 1, layer.x};
    }
    // Chooses the colour by unit height. A triangle between the rings at 0.3 and 0.38 has its
    // centre at about 0.33 or 0.35 and becomes a sandy band, as does what lies above 0.92. Moving
    // a ring in kLayers means moving the matching limit here.
    const auto stratum = [&](const Face& face) {
        const float y = face.Center().y;
        return y > 0.92f || (y > 0.3f && y < 0.38f) ? Lerp(color, kSand, 0.35f)
                                                    : color.Shaded(y < 0.3f    ? 0.88f
                                                                   : y < 0.66f ? 1.04f
                                                                               : 0.95f);
    };
    // Painting has to come before Jittered and Scaled, while face heights still match the limits
    // in `stratum`. The jitter is in unit space too, so it grows with `size`.
    return Loft(rings, color).PaintedBy(stratum).Jittered(0.03f, seed).Scaled(size).Varied(0.035f, seed);
}

}  // namespace ll::models
