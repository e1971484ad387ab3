/*
 * Furnishes yards, tree belts, scrub, passes and small props through the calls that a PieceBuilder
 * offers. What the functions place goes into the piece that the caller passes in, and the one
 * thing kept between calls is a list of stone models built once. A Spot is {distance along the
 * road, signed distance to the side}, so yard layouts multiply their outward offsets by the sign
 * of the side and work on both sides. Callers choose the plants, the amounts and the look, while
 * the bands that scattered things fall in are mostly set here.
 */
#include "content/road/pieces/Dressing.h"

#include "content/road/builder/Pass.h"
#include "platform/math/RandomSource.h"

namespace ll::road {

using namespace models;
using namespace palette;

namespace {

constexpr float kNearestTree = 9.5f;
// Both belts use this bound, so the trees that can be hit end where the distant woods begin, and a
// change moves both at once.
constexpr float kFarTreesFrom = 52;

/// A few stones that frost heaved out of the verge together, half sunk, with a weed among them.
const flora::Kinds& StoneClusters() {
    // Built on the first call and kept for the rest of the run. The seeds are fixed, so a random
    // call added or moved here changes what the later calls in the same cluster draw.
    static const flora::Kinds kinds = [] {
        flora::Kinds clusters;
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            RandomSource random(seed);
            kit::Model cluster = GrassTuft(seed, Lerp(kGrassOlive, kGrass, random.Value())).Scaled(0.8f);
            for (int i = 0; i < 3; ++i) {
                const Color stone = Lerp(kRock, kGravel, random.Value());
                // The pebble seeds run 3, 4, 5 in the first cluster and 18, 19, 20 in the last, so
                // no two clusters use the same one.
                cluster.Add(Pebble(seed * 3 + i, stone).Scaled(random.Range(0.35f, 0.8f)),
                            {random.Range(-0.35f, 0.35f), -0.02f, random.Range(-0.35f, 0.35f)},
                            Yaw(random.Range(0.0f, 360.0f)));
            }
            clusters.push_back(cluster);
        }
        return clusters;
    }();
    return kinds;
}

/// A home's fence, its clutter and its tree.
void AddGarden(PieceBuilder& piece, const Spot& spot) {
    // `out` runs away from the road.
    const auto at = [&](float along, float out) { return Spot{spot.z + along, spot.side + Sign(spot.side) * out}; };
    const float front = TowardsRoad(spot.side);
    // Yards differ in what they keep and in how they are fenced, so that no two neighbours look alike.
    const int kind = RoundToInt(spot.z) % 3;
    // One `kind` picks both the fence and the clutter: a home at z 142 gets 142 % 3 = 1, which is
    // rails, a well and a log pile. It is an array index, so z must not be negative.
    constexpr FenceStyle kFences[] = {FenceStyle::Pickets, FenceStyle::Rails, FenceStyle::Wire};
    // A negative `out` is nearer the road: for a home at side 21 the front run stands at side
    // 10.5, for one at -21 at -10.5. The two runs leave an opening 13 wide between them.
    piece.Fence(kFences[kind], {at(-12, 2), at(-12, -10.5f), at(-6.5f, -10.5f)});
    piece.Fence(kFences[kind], {at(12, -3), at(12, -10.5f), at(6.5f, -10.5f)});

    switch (kind) {
        case 0:
            piece.Put(WashingLine(6), at(0, 9), front, Solid::None);
            piece.Put(Outhouse(), at(13, 5), front);
            break;
        case 1:
            piece.Put(Well(), at(13.5f, 1), front);
            piece.Put(LogPile(2.5f).Scaled(0.6f), at(2, 9), front);
            break;
        // Solid to its eaves, which hang lower than the van's roof.
        default: piece.Put(Shed(kWoodGrey), at(3, 10.2f), front, Solid::Mesh); piece.Put(TyreStack(3), at(13, 0));
    }
    const flora::Kinds& trees = piece.GetGround().Lie().isSandy ? flora::DeadTrees() : flora::Oaks();
    // The tree and the drum take other remainders of the same z, so they can differ between homes
    // of one kind: 142 % 4 = 2 gives an olive drum, 352 % 4 = 0 a blue one.
    piece.Plant(trees[RoundToInt(spot.z) % trees.size()], at(-14, 5));
    // Never red, which is the fuel cans' colour.
    constexpr Color kDrums[] = {kBlue, kTealDark, kOlive, kSteel};
    AddBarrel(piece, at(-7.5f, -5), kDrums[RoundToInt(spot.z) % std::size(kDrums)]);
}

}  // namespace

// Goes into the plan's clearings when the builder is made, with the same spot that AddHomestead
// gets later; otherwise the house would miss its levelled ground.
Clearing Plot(const Spot& home) {
    return {home, 13};
}

void AddHomestead(PieceBuilder& piece, const HouseDesign& design, const Spot& spot) {
    piece.AddHome(design, spot);
    // A beat across the front yard, between the porch and the road, so that whoever comes to the door is seen.
    const auto at = [&](float along, float out) { return Spot{spot.z + along, spot.side + Sign(spot.side) * out}; };
    // For a home at side 21 the corners lie at sides 11.5 and 14, so the beat stays 1 inside the
    // front fence at 10.5.
    piece.Patrol({at(-9.5f, -9.5f), at(9.5f, -9.5f), at(9.5f, -7), at(-9.5f, -7)});
    AddGarden(piece, spot);
}

// Unlike AddHomestead it sets no patrol. The garden is shared, so a change to AddGarden shows in
// both.
void AddKeptHomestead(PieceBuilder& piece, const HouseDesign& design, const Spot& spot) {
    piece.AddKeptHome(design, spot);
    AddGarden(piece, spot);
}

void ScatterTrees(PieceBuilder& piece, const flora::Kinds& kinds, int count, float cover) {
    piece.Scatter({.kinds = kinds,
                   .count = count,
                   .sides = {kNearestTree, kFarTreesFrom},
                   .cover = cover,
                   .solid = Solid::Footprint});
}

void ScatterWoods(PieceBuilder& piece, const flora::Kinds& kinds, int count, float cover) {
    piece.Scatter({.kinds = kinds,
                   .count = count,
                   .sides = {kFarTreesFrom, 175},
                   .cover = cover,
                   .scales = {0.85f, 1.45f},
                   .detail = Detail::Far});
    // The stand on the ridge gets one tree for every 14 of the woods, in whole numbers: a count of
    // 100 gives 7, and one below 14 gives none.
    piece.Scatter({.kinds = kinds,
                   .count = count / 14,
                   .sides = {36, 110},
                   .stretch = {piece.Length() - 30, piece.Length()},
                   .detail = Detail::Far});
}

void ScatterScrub(PieceBuilder& piece, float amount) {
    // Each usual count is scaled and rounded by itself, so an amount of 0.5 gives 25 boulders, 65
    // bushes and 165 flowers.
    const auto count = [&](float usual) { return RoundToInt(usual * amount); };
    piece.Scatter({.kinds = flora::Boulders(),
                   .count = count(50),
                   .sides = {11, 70},
                   .scales = {0.5f, 1.6f},
                   .solid = Solid::Footprint});
    piece.Scatter(
        {.kinds = flora::Bushes(), .count = count(130), .sides = {9, 60}, .cover = 0.55f, .scales = {0.6f, 1.3f}});
    piece.Scatter({.kinds = flora::Sagebrush(), .count = count(60), .sides = {7, 24}, .scales = {0.6f, 1.2f}});
    piece.Scatter(
        {.kinds = flora::Flowers(), .count = count(330), .sides = {6, 20}, .cover = 0.3f, .detail = Detail::Near});
    piece.Scatter({.kinds = StoneClusters(),
                   .count = count(130),
                   .sides = {5, 16},
                   .scales = {0.7f, 1.3f},
                   .detail = Detail::Near});
}

void DressPasses(PieceBuilder& piece, const flora::Kinds& trees, PassLook look) {
    struct Amounts {
        int outcrops, trees, undergrowth;
        Vec2 treeSides;
    };
    // Felled is what remains at the end of the chain, so a new look would take its numbers until
    // it has a branch of its own.
    const Amounts amounts = look == PassLook::Rocky    ? Amounts{24, 14, 0, {14, 48}}
                            : look == PassLook::Wooded ? Amounts{6, 44, 40, {11, 44}}
                            : look == PassLook::Open   ? Amounts{8, 8, 50, {16, 48}}
                                                       : Amounts{10, 12, 0, {18, 48}};
    const Vec2 climb{piece.Length() - kRunOut, piece.Length()}, descent{12, kRunOut};
    // One body dresses both ends, and `stretch.x > kRunOut` tells the climb from the descent
    // further down. That holds while the piece is longer than twice kRunOut.
    for (const Vec2& stretch : {climb, descent}) {
        piece.Scatter({.kinds = flora::Outcrops(),
                       .count = amounts.outcrops,
                       .sides = {19, 45},
                       .stretch = stretch,
                       .scales = look == PassLook::Rocky ? Vec2{0.7f, 1.6f} : Vec2{0.5f, 1.2f},
                       .solid = Solid::Footprint});
        piece.Scatter({.kinds = trees,
                       .count = amounts.trees,
                       .sides = amounts.treeSides,
                       .stretch = stretch,
                       .solid = Solid::Footprint});
        if (amounts.undergrowth > 0) {
            piece.Scatter({.kinds = flora::Bushes(),
                           .count = amounts.undergrowth,
                           .sides = {10, 40},
                           .stretch = stretch,
                           .scales = {0.7f, 1.4f}});
        }
        switch (look) {
            case PassLook::Rocky:
                piece.Scatter({.kinds = flora::Boulders(),
                               .count = 20,
                               .sides = {10, 30},
                               .stretch = stretch,
                               .scales = {0.6f, 1.5f},
                               .solid = Solid::Footprint});
                break;
            case PassLook::Open: {
                // A stand on one side of the crest, which changes side from one end to the other.
                const float side = stretch.x > kRunOut ? 1.0f : -1.0f;
                const float z = stretch.x > kRunOut ? stretch.y - 26 : stretch.x + 16;
                for (int i = 0; i < 3; ++i) {
                    // On the climb the three stand 26, 21.5 and 17 before the piece's end, at
                    // sides 17, 20.5 and 17; on the descent they stand at z 28, 32.5 and 37 on the
                    // other side. The remainder lets a short list repeat, but it needs at least
                    // one kind.
                    piece.Plant(trees[static_cast<std::size_t>(i) % trees.size()],
                                {z + 4.5f * static_cast<float>(i), side * (17 + 3.5f * static_cast<float>(i % 2))});
                }
                break;
            }
            case PassLook::Felled:
                piece.Scatter({.kinds = flora::Stumps(), .count = 26, .sides = {11, 40}, .stretch = stretch});
                // Each heading is 10 less than TowardsRoad gives for that side, so the pile lies
                // slightly askew to the road.
                piece.Put(LogPile(4), {(stretch.x + stretch.y) / 2, stretch.x > kRunOut ? -14.0f : 14.0f},
                          stretch.x > kRunOut ? 80.0f : -100.0f);
                break;
            case PassLook::Wooded: break;
        }
    }
    piece.Scatter(
        {.kinds = flora::Outcrops(), .count = 26, .sides = {55, 140}, .scales = {0.7f, 1.8f}, .detail = Detail::Far});
}

void AddCones(PieceBuilder& piece, const Spot& from, const Spot& to, int count) {
    for (int i = 0; i < count; ++i) {
        // Both ends of the line get a cone: five cones fall at t = 0, 0.25, 0.5, 0.75 and 1. The
        // division needs a count of at least 2.
        const float t = i / (count - 1.0f);
        piece.Fit(
            Knockable(TrafficCone(), piece.MarkAt({Lerp(from.z, to.z, t), Lerp(from.side, to.side, t)}, i * 20.0f), 4));
    }
}

void AddBarrel(PieceBuilder& piece, const Spot& spot, const Color& paint) {
    piece.Fit(Knockable(Barrel(paint), piece.MarkAt(spot), 20));
}

void AddCampfire(PieceBuilder& piece, const Spot& spot) {
    piece.Put(Campfire(), spot, 0, Solid::None);
    piece.Fit(Fire(piece.MarkAt(spot).position + kUp * 0.2f));
}

void AddFurrows(PieceBuilder& piece, const Spot& spot, const Vec2& size, const Color& color) {
    constexpr float kSpacing = 2.2f, kStep = 4;
    const Course& course = *piece.GetGround().GetCourse();
    const auto at = [&](float along, float across) {
        // Points are taken from the course and made relative to its centre at the spot, so the
        // stripes follow the road's bends.
        return Flat(course.At(Spot{spot.z + along, across}) - course.At(spot.z));
    };
    kit::Model furrows;
    // Stripes are as wide as the gaps between them, 1.1 each. Steps are whole, so for a size of
    // {10, 10} there are five stripes of three quads, running from -5 to 7 along the road.
    for (float left = -size.x / 2; left < size.x / 2; left += kSpacing) {
        for (float along = -size.y / 2; along < size.y / 2; along += kStep) {
            furrows.AddQuad(at(along, left), at(along + kStep, left), at(along + kStep, left + kSpacing / 2),
                            at(along, left + kSpacing / 2), color);
        }
    }
    piece.Drape(furrows.Varied(0.03f), spot);
}

float Within(const Spot& spot, const Spot& middle, const Vec2& radii) {
    // The radii are {across, along} while a Spot starts with its z, hence the swapped order.
    // Halfway to the rim the length is 0.5 and so is the result. Neither radius may be 0.
    return SmoothStep(1 - Length(Vec2{spot.side - middle.side, spot.z - middle.z} / radii));
}

}  // namespace ll::road
