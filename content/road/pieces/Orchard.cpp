/*
 * Builds a stretch of road through an orchard: two rows of fruit trees on each side, with a
 * packing shed, a stall, hives and two houses. The constants for the rows are shared by the tint
 * of the grass, the planting, the windfalls and the picker's ladder, so that these shift together.
 * Models that vary take a seed, and the sets of kinds are made once and kept. Orchard() first
 * describes the ground, then has AddRows() plant round the gaps it is given, then sets down the
 * rest.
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

constexpr Color kHiveYellow = Color::Hex(0xe8b820);
constexpr float kRowsFrom = 100, kRowsTo = 384, kTreeSpacing = 8;
// Distances from the road's middle line, nearest first: elsewhere the first entry and the last are
// taken as the inner and outer edges of the orchard.
constexpr float kRows[] = {23, 30.5f};
constexpr float kOuterRow = kRows[std::size(kRows) - 1];
constexpr Color kMown = Lerp(kLeaf, kGreen, 0.4f);

/// How much of the grass between the rows is kept short and green.
float Mown(const Spot& spot) {
    const float across = std::abs(spot.side);
    // Four fades multiplied, so a spot outside any one of them keeps its own colour. Across the
    // road the green rises from 18 to 21 and falls from 33.5 to 37.5; along it, from 92 to 100 and
    // from 384 to 392. Among the rows at z 96 the third fade is at half, which gives 0.9 x 0.5 =
    // 0.45.
    return 0.9f * SmoothStep(InverseLerp(kRows[0] - 5, kRows[0] - 2, across)) *
           (1 - SmoothStep(InverseLerp(kOuterRow + 3, kOuterRow + 7, across))) *
           SmoothStep(InverseLerp(kRowsFrom - 8, kRowsFrom, spot.z)) *
           (1 - SmoothStep(InverseLerp(kRowsTo, kRowsTo + 8, spot.z)));
}

Model Apple(const Color& skin) {
    return Lathe({{0, -0.12f}, {0.13f, 0}, {0, 0.12f}}, skin, 3);
}

/// Pruned low and round, so that the fruit can be picked from a ladder: round, tall and narrow, or low and spread.
Model FruitTree(std::uint32_t seed) {
    RandomSource random(seed);
    // Seed 1 gives the tall tree, 2 the spread one and 3 the round one, so the six seeds of
    // FruitTrees() yield two of each.
    const int shape = static_cast<int>(seed % 3);
    const Vec3 crown = shape == 0   ? Vec3{3.4f, 2.7f, 3.3f}
                       : shape == 1 ? Vec3{2.4f, 3.5f, 2.4f}
                                    : Vec3{4.5f, 2.2f, 4.2f};
    const float clear = shape == 2 ? 1.0f : 1.35f;
    const Color leaves = Lerp(kLeaf, kGreen, random.Range(0.35f, 0.75f));
    const Vec3 fork{random.Range(-0.15f, 0.15f), clear, random.Range(-0.15f, 0.15f)};
    Model tree = TaperedRod({0, -0.6f, 0}, fork, 0.17f, 0.12f, kBark, 5);
    Model foliage = Rock(crown, leaves, seed).At(fork + kUp * (crown.y * 0.5f + 0.1f));
    for (int i = 0; i < 2; ++i) {
        // The limbs head off at 0 to 60 and 180 to 240 degrees, never less than 120 apart, so the
        // two smaller lumps of leaves don't fall on the same side of the crown.
        const Vec3 out = Yaw(180.0f * i + random.Range(0.0f, 60.0f)) * Vec3{0, 0, crown.x * 0.32f};
        tree += TaperedRod(fork - kUp * 0.1f, fork + out + kUp * 0.7f, 0.09f, 0.05f, kBark, 4);
        foliage += Rock(crown * 0.55f, leaves.Shaded(random.Range(0.9f, 1.08f)), seed * 7 + i)
                       .At(fork + out + kUp * random.Range(0.9f, 1.5f));
    }
    // Larger than life, so that the rows read as fruit trees from the road.
    const Model red = Apple(kRed).Scaled(1.7f), blush = Apple(Lerp(kRed, kOrange, 0.35f)).Scaled(1.7f);
    Model apples;
    // Apples gather in a model of their own, so that the list of faces isn't changed while it is
    // walked and the darkening of the leaves doesn't dim the fruit.
    for (const Face& face : foliage.faces) {
        // Faces that look well downwards bear none, and about a third of the others get one. The
        // draw comes second, so the skipped faces use up no random number.
        if (face.Normal().y < -0.45f || random.Value() > 0.35f) continue;
        apples.Add(random.Value() < 0.7f ? red : blush, face.Center() + face.Normal() * 0.1f);
    }
    return tree + foliage.DarkenedBelow(0.72f) + apples;
}

const flora::Kinds& FruitTrees() {
    static const flora::Kinds kinds = [] {
        flora::Kinds trees;
        for (std::uint32_t seed = 1; seed <= 6; ++seed) trees.push_back(FruitTree(seed));
        return trees;
    }();
    return kinds;
}

/// A few that fell before anyone came to pick them, some of them going brown.
const flora::Kinds& Windfalls() {
    static const flora::Kinds kinds = [] {
        flora::Kinds falls;
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            RandomSource random(seed);
            Model fall;
            for (int i = 0, count = 2 + static_cast<int>(seed % 4); i < count; ++i) {
                const Color skin = Lerp(kRed, Lerp(kSoil, kOrange, 0.3f), random.Range(0.0f, 0.8f));
                fall.Add(Apple(skin).Scaled(0.8f), {random.Range(-0.5f, 0.5f), 0.07f, random.Range(-0.5f, 0.5f)},
                         Yaw(random.Range(0.0f, 90.0f)));
            }
            falls.push_back(fall);
        }
        return falls;
    }();
    return kinds;
}

/// A shallow slatted box, with the top layer of apples showing.
Model FruitCrate(bool full) {
    const Vec3 size{0.6f, 0.32f, 0.42f};
    Model crate = {Block({-0.3f, 0, -0.21f}, {0.3f, 0.03f, 0.21f}, kWoodPale),
                   Block({-0.3f, 0, -0.21f}, {-0.27f, size.y, 0.21f}, kWood).PairedX()};
    for (float y : {0.04f, 0.18f}) crate += Block({-0.27f, y, 0.19f}, {0.27f, y + 0.1f, 0.21f}, kWoodPale).PairedZ();
    if (full) {
        const Model apple = Apple(kRed);
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 3; ++j) crate.Add(apple, {-0.2f + i * 0.135f, 0.24f, -0.13f + j * 0.13f});
        }
    }
    return crate.Varied(0.05f);
}

/// Crates stacked on a pallet, `columns` by two, the top of each column set down at random.
Model CrateStack(int columns, int height, std::uint32_t seed) {
    RandomSource random(seed);
    Model stack = Pallet();
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < 2; ++row) {
            // The draw times 1.6, cut to a whole number, takes off one crate or none, and none
            // whenever the draw is below 0.625. A height of 1 could therefore leave a column
            // empty.
            const int tall = height - static_cast<int>(random.Value() * 1.6f);
            for (int level = 0; level < tall; ++level) {
                // Only the top crate of a column gets apples, since the ones below are covered.
                // The 0.33 step is the crate's 0.32 and a hair of space.
                stack.Add(FruitCrate(level == tall - 1),
                          {-0.3f + row * 0.62f, 0.14f + level * 0.33f, column * 0.44f - 0.22f},
                          Yaw(90 + random.Range(-4.0f, 4.0f)));
            }
        }
    }
    return stack;
}

Model Ladder(float length) {
    constexpr float kLean = 18;
    Model ladder = Block({-0.24f, 0, -0.03f}, {-0.19f, length, 0.03f}, kWoodPale).PairedX();
    for (float y = 0.3f; y < length - 0.1f; y += 0.3f) ladder += Rod({-0.2f, y, 0}, {0.2f, y, 0}, 0.022f, kWood, 4);
    return ladder.Turned(kLean, 0, 0);
}

/// Stacked boxes on a stand, painted a yellow that has had a few summers.
Model Beehive(std::uint32_t seed) {
    RandomSource random(seed);
    const int boxes = 2 + static_cast<int>(seed % 2);
    Model hive = Block({0.16f, -0.1f, -0.22f}, {0.22f, 0.3f, 0.22f}, kWoodGrey).PairedX();
    for (int i = 0; i < boxes; ++i) {
        hive += Box({0.5f, 0.26f, 0.5f}, kHiveYellow.Shaded(random.Range(0.84f, 1.04f)))
                    .At(random.Range(-0.02f, 0.02f), 0.43f + i * 0.27f, random.Range(-0.02f, 0.02f));
    }
    return hive + Taper({0.62f, 0.62f}, {0.4f, 0.4f}, 0.1f, kSteel).At(0, 0.35f + boxes * 0.27f, 0) +
           Box({0.2f, 0.03f, 0.02f}, kCharcoal).At(0, 0.35f, 0.25f);
}

/// An open front to the road, boarded at the back and the upwind end.
Model PackingShed() {
    return {Shelter({7, 5}, 3.2f, kRust), PlankedBlock({7, 2.7f, 0.1f}, kWoodGrey, 3).At(0, 0, -2.45f),
            PlankedBlock({5, 2.9f, 0.1f}, kWoodGrey, 4).Turned(0, 90, 0).At(-3.45f, 0, 0),
            Signboard("HOLLIS FRUIT", 0.4f, kCream, kRed).Centered().At(0, 2.95f, 2.62f)};
}

/// Summer leaves, with here and there one that has begun to turn.
const flora::Kinds& GreenOaks() {
    static const flora::Kinds kinds = [] {
        flora::Kinds oaks;
        for (std::uint32_t seed = 1; seed <= 6; ++seed)
            oaks.push_back(Oak(seed, seed == 4 ? Lerp(kLeaf, kMustard, 0.55f) : Lerp(kLeaf, kGreen, seed * 0.12f)));
        return oaks;
    }();
    return kinds;
}

const flora::Kinds& FarGreenOaks() {
    static const flora::Kinds kinds = [] {
        flora::Kinds oaks;
        for (std::uint32_t seed = 1; seed <= 6; ++seed)
            oaks.push_back(FarOak(seed, Lerp(kLeaf, kGreen, seed % 3 * 0.3f)));
        return oaks;
    }();
    return kinds;
}

/// The trees along each row, over a stripe of bare earth, with gaps where the houses, the shed and the stall stand.
void AddRows(PieceBuilder& piece, const std::vector<Clearing>& gaps) {
    const Course& course = *piece.GetGround().GetCourse();
    const flora::Kinds& trees = FruitTrees();
    for (const float side : {-1.0f, 1.0f}) {
        for (std::size_t row = 0; row < std::size(kRows); ++row) {
            // The row's stripe is built relative to this spot and handed to Drape() with the same
            // one; the two must stay equal, or the earth slides out from under the trees.
            const Spot from{kRowsFrom, side * kRows[row]};
            const auto at = [&](float z, float across) {
                return Flat(course.At(Spot{z, from.side + across}) - course.At(from));
            };
            Model strip;
            // The outer row starts half a spacing later, at 104 against 100, so its trees stand
            // opposite the spaces in the inner one.
            for (float z = kRowsFrom + (row % 2) * kTreeSpacing / 2; z < kRowsTo; z += kTreeSpacing) {
                const Spot spot{z, from.side};
                // Trees keep 3 more than the gap's radius away. For the shed that is 13 + 3 = 16
                // about (252, -25): in the row at -23 the trees at 244, 252 and 260 go, while
                // those at 236 and 268, 16.1 away, stay.
                const bool inGap = std::any_of(gaps.begin(), gaps.end(), [&](const Clearing& gap) {
                    return Length(Vec2{spot.side - gap.spot.side, spot.z - gap.spot.z}) < gap.radius + 3;
                });
                // Skipping here drops the tree's length of earth along with it, so the stripe
                // breaks off at the gap.
                if (inGap) continue;
                strip.AddQuad(at(z - kTreeSpacing / 2, -0.9f), at(z + kTreeSpacing / 2, -0.9f),
                              at(z + kTreeSpacing / 2, 0.9f), at(z - kTreeSpacing / 2, 0.9f),
                              Lerp(kGrassOlive, kDirt, 0.45f));
                // A fixed rule mixes the kinds, so the orchard comes out the same each time. The
                // sum stays positive, 58 at its lowest, which the cast to an unsigned type needs.
                // At z 100 in row 0 on the positive side it is 64, and 64 % 6 picks kind 4.
                const auto kind = static_cast<std::size_t>(RoundToInt(z * 0.61f + side * 3 + row * 5)) % trees.size();
                piece.Plant(trees[kind], {z + side * 0.4f * (row % 2), spot.side}, z * 37);
            }
            piece.Drape(strip.Varied(0.04f), from);
        }
    }
}

}  // namespace

PiecePlan Orchard() {
    constexpr Spot kGrower{150, -21}, kPicker{338, 21}, kShed{252, -25}, kStall{212, 11}, kHives{386, 23};
    PieceBuilder piece({.seed = 24,
                        .length = 480,
                        .bends = {{20, 0}, {165, -20}, {315, 19}, {420, 0}},
                        .left = {.widths = {{0, 17}}, .fence = FenceStyle::Rails, .plain = 40, .hillHeight = 16},
                        .right = {.widths = {{0, 17}}, .fence = FenceStyle::Pickets, .plain = 40, .hillHeight = 18},
                        .clearings = {Plot(kGrower), Plot(kPicker), {kShed, 12}, {kStall, 5}},
                        .grass = Lerp(kGrass, kGrassOlive, 0.4f),
                        .patches = Lerp(kGrass, kGrassOlive, 0.7f),
                        .tint = [](const Spot& spot, const Color& color) { return Lerp(color, kMown, Mown(spot)); }});
    AddHomestead(piece, houses::TealCottage(), kGrower);
    AddHomestead(piece, houses::BlueRanch(), kPicker);
    // The shed and the stall get a radius one larger here than in the clearings above, on top of
    // the margin that AddRows() adds.
    AddRows(piece, {Plot(kGrower), Plot(kPicker), {kShed, 13}, {kStall, 6}});

    // The packing shed, with the season's crates still waiting to go.
    piece.Patch(kShed, {11, 12}, Lerp(kDirt, kGravel, 0.4f));
    piece.Put(PackingShed(), {252, -27}, 90, Solid::Mesh);
    piece.Put(CrateStack(3, 4, 1), {250, -27.5f}, 0);
    piece.Put(CrateStack(2, 3, 2), {254.5f, -28}, 90);
    piece.Put(CrateStack(2, 5, 3), {244, -22}, 10);
    piece.Put(Workbench(), {256, -25.5f}, 90);
    for (int i = 0; i < 3; ++i) piece.Put(FruitCrate(true), {259.0f + i * 0.7f, -21.5f + i % 2 * 0.2f}, 80.0f + i * 9);
    piece.Lay(Tractor(), {262, -27}, 200);
    piece.Fit(Knockable(FruitCrate(true), piece.MarkAt({241, 6.3f}, 20), 8));

    // The stall, where whoever was left sold what they picked.
    piece.Put(MarketStall(kRed, 24), kStall, -90, Solid::Mesh);
    piece.PutLoose(RoadSign("HOLLIS VALLEY\nORCHARDS"), {122, 9.5f}, kOncoming, 40);
    piece.PutLoose(HandSign("APPLES\nHONEY  CIDER"), {199, 7.8f}, 195, 15);
    piece.Put(CrateStack(1, 2, 4), {214.5f, 8.2f}, 15);
    piece.Put(FruitCrate(true), {209, 8.4f}, 40);

    // A picker's ladder left against a tree in the first row.
    piece.Put(Ladder(3.2f), {kRowsFrom + 12 * kTreeSpacing, 21.5f}, 90, Solid::None);
    // Twelve spacings on from 100 is 196, exactly where a tree of the inner row stands. Ladder and
    // crate share that sum, and a whole number of spacings keeps them beside a trunk.
    piece.Put(FruitCrate(false), {kRowsFrom + 12 * kTreeSpacing - 1.4f, 20.4f}, 30);

    // Odd hives sit 0.3 further back and, by their seed, have three boxes to the even ones' two.
    for (int i = 0; i < 6; ++i) piece.Put(Beehive(i), {kHives.z + i * 1.5f, kHives.side + i % 2 * 0.3f}, -90);
    piece.Scatter({.kinds = Windfalls(),
                   .count = 160,
                   .sides = {kRows[0] - 2.5f, kOuterRow + 2.5f},
                   .stretch = {kRowsFrom, kRowsTo},
                   .detail = Detail::Near});

    piece.Scatter({.kinds = GreenOaks(), .count = 40, .sides = {50, 70}, .cover = 0.5f, .solid = Solid::Footprint});
    ScatterWoods(piece, FarGreenOaks(), 380, 0.5f);
    ScatterWoods(piece, flora::FarOaks(), 160, 0.3f);
    ScatterWoods(piece, flora::FarPines(), 160, 0.3f);
    // Wild flowers along the verge, and few stones: the rows were kept clear of them.
    piece.Scatter({.kinds = flora::Flowers(), .count = 260, .sides = {6, 16}, .cover = 0.35f, .detail = Detail::Near});
    ScatterScrub(piece, 0.35f);
    DressPasses(piece, GreenOaks(), PassLook::Wooded);
    return piece.Finish();
}

}  // namespace ll::road::plans
