/*
 * Lays out three road pieces, each by filling a local PieceBuilder and returning what Finish makes
 * of it. A Spot is a distance along the road and a distance to the side, negative on the left;
 * MarkAt turns it into a position for the fittings that need one. Ground settings and clearings go
 * in first, then buildings and props at fixed spots, then the scattered growth and the passes. A
 * homestead's spot serves both its plot and its house, so the two move together.
 */
#include "content/models/scenery/Walls.h"
#include "content/road/pieces/Dressing.h"
#include "content/road/pieces/Plans.h"

namespace ll::road::plans {

using namespace kit;
using namespace models;
using namespace palette;

namespace {

/// Oil-stained squares of concrete with open joints, centred on the origin.
Model Forecourt(int across, int along) {
    // Each square is 3.92 wide on a pitch of 4, which leaves a joint of 0.08 between neighbours.
    constexpr float kSquare = 4, kPoured = 3.92f;
    const Model square = Quad({}, {0, 0, kPoured}, {kPoured, 0, kPoured}, {kPoured, 0, 0}, kConcrete).Subdivided(3);
    // Centring comes after both repeats, so the spot that the slab is draped at is its middle. Six
    // by ten squares cover about 24 across and 40 along the road.
    return square.Repeated(across, kRight * kSquare)
        .Repeated(along, kForward * kSquare)
        .Centered()
        .Weathered(kRock, 0.35f, 5)
        .Varied(0.025f);
}

}  // namespace

// The canopy, pumps, shop and slab are set by plain numbers around 226 along the road. Moving
// kForecourt alone would move the clearing and leave the station behind.
PiecePlan FillingStation() {
    constexpr Spot kForecourt{226, 19}, kOwner{280, 22}, kMotel{176, -22};
    PieceBuilder piece({.seed = 51,
                        .length = 440,
                        .bends = {{20, 0}, {160, 14}, {260, 14}, {384, 0}},
                        .left = {.plain = 30, .hillHeight = 18},
                        .right = {.plain = 30, .hillHeight = 18},
                        .clearings = {{kForecourt, 22}, Plot(kOwner), Plot(kMotel)},
                        .grass = Lerp(kGrass, kSand, 0.4f)});
    AddHomestead(piece, houses::TealCottage(), kOwner);
    AddHomestead(piece, houses::WhiteRanch(), kMotel);
    piece.Put(Billboard("LAST GAS", "100 M - OPEN ALL NIGHT", kMustard, kRustDark), {134, 15}, 195, Solid::Mesh);

    piece.Drape(Forecourt(6, 10), {226, 17.2f});
    piece.Reserve({216, 17}, 14);
    piece.Reserve({236, 17}, 14);
    piece.Put(PumpCanopy(), {226, 14}, 90, Solid::Mesh);
    for (float z : {224.3f, 227.7f}) piece.Put(FuelPump(kRed).At(0, 0.15f, 0), {z, 14}, 90);
    piece.Put(Shop({.name = "SUNDOWN", .walls = kCream, .trim = kRed, .width = 12, .storeys = 1}), {226, 27}, -90);
    // Radial works on the board before the pole is added, so the board is doubled round the axis
    // and the pole stays single. The pole starts 0.5 below its mark, so that uneven ground shows
    // no gap at its foot.
    const Model prices = Signboard("FUEL\n$ --.--", 0.8f, kRed, kCream).At(0, 7.5f, 0.16f).Radial(2) +
                         Rod({0, -0.5f, 0}, {0, 7.5f, 0}, 0.14f, kCream);
    piece.Put(prices, {204, 8.5f});
    piece.Put(Bench(), {222, 26}, -90);
    piece.Put(TyreStack(4), {234, 26});
    piece.Put(TyreStack(2), {235, 25});
    piece.Lay(CarWreck(3), {241, 22}, -70);
    piece.Lay(TankerWreck(), {211, 25}, 100);
    AddBarrel(piece, {236, 13}, kTeal);
    AddCones(piece, {214, 7}, {214, 11}, 3);
    piece.Fit(SpareCanister(piece.MarkAt({224, 12.2f}, 20)));
    piece.Patrol({{216, 9}, {238, 9}, {238, 18}, {218, 19}});

    piece.PowerLine(-11.5f);
    ScatterTrees(piece, flora::Oaks(), 40, 0.4f);
    ScatterTrees(piece, flora::Poplars(), 20);
    ScatterWoods(piece, flora::FarOaks(), 400, 0.35f);
    ScatterScrub(piece);
    DressPasses(piece, flora::Oaks(), PassLook::Open);
    return piece.Finish();
}

PiecePlan CrashSite() {
    constexpr Spot kNose{240, 20}, kTail{216, -21}, kCabin{316, -21}, kCottage{142, 21};
    // The first factor limits the scar to the surroundings of 228. The second takes the spot's own
    // side as its centre, so what counts is the distance along the road from a slanting line: at
    // side 20 the line is at 238, near the nose at 240, and at side -21 it is at 217.5, near the
    // tail at 216.
    const auto scar = [](const Spot& spot) {
        return Within(spot, {228, 0}, {75, 100}) * Within(spot, {228 + spot.side * 0.5f, spot.side}, {1, 17});
    };
    PieceBuilder piece({.seed = 52,
                        .bends = {{20, 0}, {200, -22}, {396, 0}},
                        .left = {.fence = FenceStyle::StoneWall, .plain = 24},
                        .right = {.fence = FenceStyle::Boulders, .plain = 24},
                        .clearings = {{kNose, 15}, {kTail, 14}, Plot(kCabin), Plot(kCottage)},
                        .grass = Lerp(kGrass, kGrassOlive, 0.5f),
                        .tint = [scar](const Spot& spot, const Color& color) {
                            // Doubling the weight brings in the full burnt-soil colour where the
                            // scar has reached one half, so its core is broad.
                            return Lerp(color, Lerp(kSoil, kCharcoal, 0.35f), scar(spot) * 2);
                        }});
    AddHomestead(piece, houses::RedCabin(), kCabin);
    AddHomestead(piece, houses::YellowCottage(), kCottage);
    piece.Put(PlaneNose().Scaled(1.3f), kNose, 78, Solid::Mesh);
    piece.Put(PlaneTail().Scaled(1.3f), kTail, 80, Solid::Mesh);
    // Its raised half stands off the ground, where an upright prism round its feet would let a van in under it.
    piece.Put(PlaneWing().Scaled(1.2f), {248, -16}, 200, Solid::Mesh);
    piece.Fit(Smoke(piece.MarkAt({239, 11}).position + kUp * 2.0f, kIron.WithAlpha(0.4f), 2.2f));
    piece.Fit(Crows(piece.MarkAt({230, 0}).position + kUp * 19.0f));
    piece.PutLoose(HandSign("MIND THE\nAEROPLANE"), {182, 7.8f}, 190, 15);

    static const flora::Kinds luggage = {Suitcase(kLeather), Suitcase(kRed), Suitcase(kTeal), Suitcase(kMustard),
                                         Rock({1.8f, 0.25f, 1}, kChalk)};
    piece.Scatter({.kinds = luggage, .count = 44, .sides = {5.8f, 24}, .stretch = {208, 256}});
    // These two lie nearer the middle of the road than the scattered luggage, which begins at 5.8,
    // so they are made to be knocked aside.
    piece.Fit(Knockable(Suitcase(kBlue), piece.MarkAt({228, 2.4f}, 40), 6));
    piece.Fit(Knockable(Crate(0.7f), piece.MarkAt({233, -4.4f}, 15), 10));
    piece.Put(Tent(kOrange), {262, 14}, -110);
    piece.Put(Campfire(), {259, 10.5f}, 0, Solid::None);
    piece.Fit(SpareCanister(piece.MarkAt({256, 9}, 60)));
    piece.Patrol({{222, 8}, {232, 8}, {238, -8}, {226, -9}});

    piece.Scatter({.kinds = flora::DeadTrees(),
                   .count = 26,
                   .sides = {12, 70},
                   .stretch = {180, 280},
                   .solid = Solid::Footprint});
    // The pines stop at 185 and begin again at 275, overlapping the dead trees' 180 to 280 by 5 at
    // each end, so the crash lies among dead trees with no bare seam. The count is for one
    // stretch, so 240 are asked for in all.
    for (const Vec2& stretch : {Vec2{0, 185}, Vec2{275, 460}}) {
        piece.Scatter({.kinds = flora::Pines(),
                       .count = 120,
                       .sides = {9.5f, 52},
                       .stretch = stretch,
                       .cover = 0.7f,
                       .solid = Solid::Footprint});
    }
    ScatterWoods(piece, flora::FarPines(), 950, 0.6f);
    ScatterScrub(piece, 0.7f);
    DressPasses(piece, flora::Pines(), PassLook::Rocky);
    return piece.Finish();
}

PiecePlan Checkpoint() {
    // The gantry, barriers, tank traps and sawhorses are measured from this line. The watchtower,
    // camp and depot have numbers of their own and do not follow it.
    constexpr float kLine = 236;
    constexpr Spot kCamp{256, -22}, kDepot{254, 20}, kBillet{156, -21}, kQuarters{312, 21};
    PieceBuilder piece({.seed = 53,
                        .length = 452,
                        .bends = {{20, 0}, {170, 20}, {260, 20}, {400, 0}},
                        .left = {.fence = FenceStyle::Wire, .plain = 12, .hillHeight = 26},
                        .right = {.fence = FenceStyle::Wire, .plain = 12, .hillHeight = 26},
                        .clearings = {{kCamp, 16}, {kDepot, 14}, Plot(kBillet), Plot(kQuarters)},
                        .grass = Lerp(kGrass, kSage, 0.45f),
                        .patches = Lerp(kDirt, kGrassOlive, 0.5f)});
    AddHomestead(piece, houses::BlueRanch(), kBillet);
    AddHomestead(piece, houses::BrownCabin(), kQuarters);
    piece.PutLoose(SpeedSign("30"), {186, 6.6f}, kOncoming, 12);
    piece.PutLoose(RoadSign("RATION CONTROL\nHAVE CARDS READY"), {202, 10.5f}, kOncoming, 40);
    piece.Patch(kCamp, {16, 15}, kDirt);
    piece.Patch(kDepot, {14, 13}, kDirt);

    // The upright at 7 is mirrored to -7. The second lattice is 14 long and is turned on its side
    // from 7, so it reaches from one upright to the other.
    const Model gantry = Lattice(0.9f, 0.9f, 7, 5, 0.07f, kOlive).At(7, 0, 0).PairedX() +
                         Lattice(0.8f, 0.8f, 14, 10, 0.06f, kOlive).Turned(0, 0, 90).At(7, 6.7f, 0);
    piece.Put(gantry + Signboard("HALT", 1.1f, kRed, kChalk).At(0, 6.7f, 0.55f), {kLine, 0}, kOncoming, Solid::Mesh);
    for (float side : {-1.0f, 1.0f}) {
        for (float out : {9.2f, 12.2f, 19.0f}) piece.Put(ConcreteBarrier(), {kLine, side * out}, out * 2 - 20);
        // The remainder is taken before the multiplication, so the three traps stand at 227, 223
        // and 227 along the road, staggered, and at 8.5, 12.5 and 16.5 out.
        for (int i = 0; i < 3; ++i) piece.Put(TankTrap(), {kLine - 9 - i % 2 * 4, side * (8.5f + i * 4)}, i * 40.0f);
        piece.Fit(Knockable(Sawhorse(), piece.MarkAt({kLine - 1, side * 3.4f}, side * 8), 15));
    }
    piece.Put(Watchtower(), {243, 14}, -130);
    piece.Put(Sandbags(6), {240, -10}, 10);
    piece.Put(RadioMast(), {268, -33});
    for (int i = 0; i < 3; ++i) piece.Put(Tent(kOlive).Scaled(1.45f), {246.0f + i * 7, -27}, 90);
    piece.Lay(ArmyTruck(), {256, -12}, 172);
    piece.Lay(ArmyTruck(), {262, 16}, -35);
    piece.Put(ShippingContainer(kOlive), {252, 27}, 5);
    piece.Put(Crate(), {250, 13}, 12);
    piece.Put(Crate(0.7f), {251.2f, 13.6f}, 40);
    AddBarrel(piece, {248, 7}, kOlive);
    piece.Fit(SpareCanister(piece.MarkAt({249, 11.4f}, -30)));
    piece.Fit(SpareFirstAid(piece.MarkAt({253, -21}, 80)));
    piece.Patrol({{244, -18}, {266, -18}, {268, 8}, {245, 3}});

    ScatterTrees(piece, flora::Pines(), 130, 0.4f);
    ScatterTrees(piece, flora::DeadTrees(), 18, 1);
    ScatterWoods(piece, flora::FarPines(), 850, 0.5f);
    ScatterScrub(piece, 0.8f);
    DressPasses(piece, flora::Pines(), PassLook::Felled);
    return piece.Finish();
}

}  // namespace ll::road::plans
