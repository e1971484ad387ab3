/*
 * Lays out two stretches of road in dry country: a long jam of abandoned cars and a canyon with a
 * closed mine. Each plan gives a PieceBuilder the shape of the road, its verges and its clearings,
 * places houses and wrecks by hand, scatters plants and rocks over the rest, and returns what
 * Finish makes of it. A spot is a distance along the road followed by a distance to its side, with
 * the sign choosing the side.
 */
#include "content/road/pieces/Dressing.h"
#include "content/road/pieces/Plans.h"

namespace ll::road::plans {

using namespace kit;
using namespace models;
using namespace palette;

namespace {

/// Cars that pulled off the road and were left, nose to tail.
void AddQueue(PieceBuilder& piece, const Vec2& stretch, float side, std::uint32_t seed) {
    // Seeds the spacing here, before the loop counts seed up to give each wreck a look of its own.
    RandomSource random(seed);
    for (float z = stretch.x; z < stretch.y; z += random.Range(7.5f, 13.0f)) {
        // The shift is multiplied by the sign of side, so on both sides of the road cars stray
        // outwards and never towards the middle: side -6.1 with 1.0 gives -7.1.
        const float out = random.Range(0.0f, 1.6f), askew = random.Range(-14.0f, 14.0f);
        piece.Lay(CarWreck(seed++), {z, side + Sign(side) * out}, askew);
        // Two cars in five have a suitcase next to them, a further 2.4 m out. It is no obstacle.
        // The seed has already moved on by one, and whether it is odd picks the colour.
        if (random.Chance(0.4f))
            piece.Put(Suitcase(seed % 2 ? kLeather : kTeal), {z + 1, side + Sign(side) * (out + 2.4f)}, askew * 9,
                      Solid::None);
    }
}

void AddCrags(PieceBuilder& piece, int count, const Vec2& sides, const Vec2& scales) {
    // Static, so the four models are built once, on the first call.
    static const flora::Kinds crags = {Crag({16, 12, 13}, 1, kClay), Crag({9, 15, 8}, 2, kClay),
                                       Crag({22, 9, 17}, 3, Lerp(kClay, kSand, 0.2f)), Crag({6, 11, 6}, 4, kBrick)};
    piece.Scatter({.kinds = crags, .count = count, .sides = sides, .scales = scales, .detail = Detail::Far});
}

}  // namespace

// A jam on both sides of the road, with a bus and a tanker in its gaps and the houses of those who
// stayed behind it.
PiecePlan Tailback() {
    // Each spot serves twice, for the clearing and for the homestead, so a house cannot be moved
    // without its plot.
    constexpr Spot kCottage{152, -22}, kRanch{316, 22};
    PieceBuilder piece({.seed = 41,
                        .length = 452,
                        .bends = {{40, 0}, {220, -14}, {380, 0}},
                        .left = {.widths = {{0, 20}}, .fence = FenceStyle::Wire, .plain = 18},
                        .right = {.widths = {{0, 17}}, .fence = FenceStyle::Guardrail, .plain = 18},
                        .clearings = {Plot(kCottage), Plot(kRanch)},
                        .grass = Lerp(kGrass, kGravel, 0.4f),
                        .patches = Lerp(kDirt, kGrass, 0.4f)});
    AddHomestead(piece, houses::YellowCottage(), kCottage);
    AddHomestead(piece, houses::WhiteRanch(), kRanch);
    piece.Put(Billboard("STAY CALM", "THERE IS FUEL FOR EVERYONE", kCream, kRed), {176, 21}, 197);
    piece.PutLoose(RoadSign("EVACUATION\nROUTE"), {112, 9.5f}, kOncoming, 40);
    piece.PutLoose(WarningSign("!"), {122, -6.6f}, kOncoming, 12);
    AddCones(piece, {116, 4.9f}, {130, 3.8f}, 4);

    // The queue stops at 216 and goes on from 243, which leaves the bus at 229 its room. The seeds
    // of the four queues lie 20 apart: the longest, 78 m with at least 7.5 m between cars, uses no
    // more than 11, so no wreck repeats.
    AddQueue(piece, {138, 216}, 5.9f, 10);
    piece.Lay(BusWreck(), {229, 7.6f}, 13);
    AddQueue(piece, {243, 292}, 5.9f, 30);
    AddQueue(piece, {182, 246}, -6.1f, 50);
    // Scorched ground for the tanker, which fills the gap from 246 to 279 in the other queue. The
    // smoke below rises from beside it.
    piece.Patch({262, -12}, {8, 12}, Lerp(kCharcoal, kDirt, 0.4f));
    piece.Lay(TankerWreck(), {262, -9.5f}, -24);
    AddQueue(piece, {279, 330}, -6.1f, 70);
    // Fittings take a place in the world, so MarkAt first translates the spot on the road; the
    // smoke starts 2 m above it.
    piece.Fit(Smoke(piece.MarkAt({265, -11}).position + kUp * 2.0f, kCharcoal.WithAlpha(0.45f), 2));
    piece.Fit(Crows(piece.MarkAt({230, 0}).position + kUp * 17.0f));
    AddBarrel(piece, {252, -4.6f}, kBlue);
    AddBarrel(piece, {254, -5.2f}, kSteel);
    piece.PutLoose(HandSign("WE WALKED"), {296, 8}, 170, 15);
    piece.Put(Tent(kOlive), {214, -15}, 70);
    // Walks out and back between 200 and 280, close to the middle of the road, with the queues on
    // either side.
    piece.Patrol({{200, 0}, {240, 2}, {280, -1}, {240, -2}});

    // Five posts, from 132 to 300; the next would be at 342, past the limit.
    for (float z = 132; z < 340; z += 42) piece.Plant(LampPost(), {z, 11}, -90);
    ScatterTrees(piece, flora::DeadTrees(), 50, 0.8f);
    ScatterTrees(piece, flora::Pines(), 50, 0.25f);
    ScatterWoods(piece, flora::FarPines(), 600, 0.35f);
    ScatterScrub(piece, 0.8f);
    DressPasses(piece, flora::Pines(), PassLook::Rocky);
    return piece.Finish();
}

// One verge describes both sides, so the walls of the canyon match. The clearing of the mine is
// given its size directly, where the houses use Plot.
PiecePlan RedCanyon() {
    constexpr Spot kProspector{164, 21}, kForeman{310, -21}, kMine{240, -16};
    const Verge wall = {.widths = {{0, 15}}, .fence = FenceStyle::Crags, .plain = 2, .hillHeight = 17, .hillRun = 26};
    PieceBuilder piece({.seed = 42,
                        .length = 468,
                        .bends = {{10, 0}, {145, -20}, {295, 15}, {404, 0}},
                        .left = wall,
                        .right = wall,
                        .clearings = {Plot(kProspector), Plot(kForeman), {kMine, 8}},
                        .grass = Lerp(kGrass, kClay, 0.3f),
                        .patches = Lerp(kClay, kDirt, 0.4f),
                        .rock = Lerp(kClay, kBrick, 0.5f)});
    AddHomestead(piece, houses::BrownCabin(), kProspector);
    AddHomestead(piece, houses::TealCottage(), kForeman);
    piece.PutLoose(WarningSign("S"), {108, 6.6f}, kOncoming, 12);
    piece.PutLoose(HandSign("LUCKY MINE\nCLOSED"), {224, -8.5f}, 165, 15);
    // The pump, the shed, the wreck, the crate and the barrels all gather around kMine; they are
    // placed by hand and do not follow if that spot moves.
    piece.AddMill(WindPump(), {247, -20}, 170, 55);
    piece.Put(Shed(kWoodGrey), {238, -20}, 90, Solid::Mesh);
    piece.Lay(CarWreck(5), {234, -11}, 35);
    piece.Put(Crate(), {243, -14}, 15);
    AddBarrel(piece, {246, -6.4f}, kRust);
    AddBarrel(piece, {247, -7.2f}, kMustard);

    // Starts 46 m out, more than the 15 m of verge and the 26 m of hillside together, so the crags
    // stand behind the canyon walls.
    AddCrags(piece, 70, {46, 150}, {0.7f, 1.6f});
    // Red rock and pines: a cutting through the hills, not yet the desert.
    ScatterTrees(piece, flora::Pines(), 70, 0.7f);
    ScatterTrees(piece, flora::DeadTrees(), 16, 1);
    // Boulders block the way with their footprint and keep 9.5 m from the middle of the road; the
    // sagebrush below may come as near as 6.5 m.
    piece.Scatter({.kinds = flora::RedBoulders(),
                   .count = 170,
                   .sides = {9.5f, 70},
                   .scales = {0.4f, 1.8f},
                   .solid = Solid::Footprint});
    piece.Scatter({.kinds = flora::Sagebrush(), .count = 260, .sides = {6.5f, 70}});
    return piece.Finish();
}

}  // namespace ll::road::plans
