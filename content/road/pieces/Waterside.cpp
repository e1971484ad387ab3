/*
 * Plans two stretches of road beside water: one where a truss bridge crosses a river gorge, and
 * one that runs along a lake. Each function gives a PieceBuilder the course, verges, clearings and
 * two functions that shape and tint the ground, then floods, furnishes and plants through that
 * builder, and ends with Finish(), which yields the plan. A local lambda in each, gorge or lake,
 * weighs every spot from 0 to 1 and drives both the digging and the colour, so bed and shore stay
 * matched. Spots are written {distance along the road, side}.
 */
#include "content/road/builder/Pass.h"
#include "content/road/pieces/Dressing.h"
#include "content/road/pieces/Plans.h"

namespace ll::road::plans {

using namespace kit;
using namespace models;
using namespace palette;

PiecePlan RiverBridge() {
    constexpr Spot kFerryman{140, 21}, kMill{356, -21};
    // Static, so that the lambdas can name these without capturing them.
    static constexpr float kRiver = 248, kSpan = 64, kDepth = 9;
    const auto gorge = [](const Spot& spot) {
        // It winds out of sight on both sides.
        const float middle = kRiver + std::sin(spot.side / 38) * 26 * SmoothStep(std::abs(spot.side) / 70);
        // The weight rises from 0 at the rim to 1 at 12 from the middle of the river. On the road
        // the rim is 32 - 3 = 29 out; at side 100 it is 51 out, so the gorge widens and its walls
        // grow gentler away from the bridge.
        const float across = InverseLerp(kSpan / 2 - 3 + std::abs(spot.side) * 0.22f, 12, std::abs(spot.z - middle));
        // Beyond side 105 the gorge grows shallower, and at 150 it is gone.
        return SmoothStep(across) * (1 - SmoothStep(InverseLerp(105, 150, std::abs(spot.side))));
    };
    // The verge is pinched to just inside the road's edge from 214 to 282, two more than the span
    // at either end, and opens to 20 again on the far side.
    const Keys widths = {{165, 20},
                         {kRiver - kSpan / 2 - 2, kRoadHalfWidth - 0.1f},
                         {kRiver + kSpan / 2 + 2, kRoadHalfWidth - 0.1f},
                         {330, 20}};
    // The bridge runs from 216 to 280, while the gorge on the road's own line runs from 219 to
    // 277, so both ends rest on ground that is not dug away. The tint factor passes 1 where the
    // gorge weight is about 0.71, so the gravel is complete before the full depth is reached.
    PieceBuilder piece(
        {.seed = 31,
         .length = 496,
         .bends = {{20, 0}, {190, 24}, {296, 24}, {440, 0}},
         .left = {.widths = widths, .fence = FenceStyle::Rails, .plain = 20},
         .right = {.widths = widths, .fence = FenceStyle::Rails, .plain = 20},
         .clearings = {Plot(kFerryman), Plot(kMill)},
         .bridge = {kRiver - kSpan / 2, kRiver + kSpan / 2},
         .grass = Lerp(kGrass, kGrassOlive, 0.45f),
         .sculpt = [gorge](const Spot& spot, float height) { return Lerp(height, -kDepth, gorge(spot)); },
         .tint = [gorge](const Spot& spot, const Color& color) { return Lerp(color, kGravel, gorge(spot) * 1.4f); }});
    // The water stands at -6.4, which is 2.6 above the bed.
    piece.Flood({kRiver - 60, -140}, {kRiver + 60, 140}, 2.6f - kDepth);
    // Square to the road, which crosses the river aslant, and long enough to reach from bank to bank on its line.
    const Course& course = *piece.GetGround().GetCourse();
    // In degrees. Dividing the span by its cosine lengthens the bridge: at 20 degrees, 64 would
    // become about 68.1.
    const float heading = course.Heading(kRiver);
    piece.Put(TrussBridge(kSpan / std::cos(glm::radians(heading)), kRoadHalfWidth + 0.3f),
              Mark{course.At(kRiver), heading}, Solid::None);
    AddHomestead(piece, houses::TealCottage(), kFerryman);
    AddHomestead(piece, houses::BrownCabin(), kMill);
    piece.PutLoose(RoadSign("SORROW CREEK"), {196, 11}, kOncoming, 40);
    piece.PutLoose(SpeedSign("60"), {178, 6.6f}, kOncoming, 12);
    AddCones(piece, {kRiver - 12, -4.7f}, {kRiver + 6, -3.6f}, 4);
    // The gorge weight is about 0.8 here, so the wreck lies far down the side of the gorge.
    piece.Lay(CarWreck(4), {kRiver - 13, 26}, 50);

    piece.Scatter({.kinds = flora::Boulders(),
                   .count = 110,
                   .sides = {9, 100},
                   .stretch = {kRiver - 42, kRiver + 42},
                   .scales = {0.7f, 2},
                   .solid = Solid::Footprint});
    ScatterTrees(piece, flora::Pines(), 150);
    ScatterTrees(piece, flora::Oaks(), 50, 0.7f);
    ScatterWoods(piece, flora::FarPines(), 900, 0.55f);
    ScatterScrub(piece, 0.8f);
    DressPasses(piece, flora::Pines(), PassLook::Wooded);
    return piece.Finish();
}

PiecePlan Lakeside() {
    constexpr Spot kLodge{170, 21}, kFisher{300, 21}, kCamp{236, -17};
    constexpr float kLevel = -1.3f;
    // Tripling and clamping makes a third of Within() count as full depth, which gives the lake a
    // flat bed with a short slope round it.
    const auto lake = [](const Spot& spot) { return Clamp01(Within(spot, {238, -76}, {66, 140}) * 3); };
    // The bed lies at -5, or 3.7 under the water. Sand is complete once the lake weight reaches
    // 1/7, whereas ground that began at 0 meets the water at a weight of 0.26, so a strip of dry
    // beach shows above the waterline.
    PieceBuilder piece(
        {.seed = 32,
         .length = 472,
         .bends = {{20, 0}, {225, 38}, {416, 0}},
         .left = {.widths = {{0, 13}}, .fence = FenceStyle::Rails, .plain = 100, .hillHeight = 24, .hillRun = 45},
         .right = {.widths = {{0, 20}}, .fence = FenceStyle::Boulders, .hillHeight = 26},
         .clearings = {Plot(kLodge), Plot(kFisher), {kCamp, 6}},
         .grass = Lerp(kGrass, kLeaf, 0.3f),
         .patches = Lerp(kLeafAutumn, kGrass, 0.55f),
         .sculpt = [lake](const Spot& spot, float height) { return Lerp(height, -5, lake(spot)); },
         .tint = [lake](const Spot& spot, const Color& color) { return Lerp(color, kSand, lake(spot) * 7); }});
    piece.Flood({kSlopeLength, -150}, {piece.Length() - kSlopeLength + 16, 10}, kLevel);
    AddHomestead(piece, houses::BlueRanch(), kLodge);
    AddHomestead(piece, houses::RedCabin(), kFisher);
    piece.PutLoose(RoadSign("LAKE PATIENCE"), {122, 9.5f}, kOncoming, 40);

    piece.Patch(kCamp, {11, 9}, Lerp(kSand, kDirt, 0.4f));
    piece.Lay(Caravan(kOrange), {230, -17}, 12);
    piece.Put(PicnicTable(), {239, -14}, 70);
    piece.Put(Tent(kRed), {244, -19}, 120);
    piece.Put(Campfire(), {239, -19}, 0, Solid::None);
    AddBarrel(piece, {224, -6.6f}, kBlue);
    const Course& course = *piece.GetGround().GetCourse();
    // Jetty and boats take their heights from the water level and not from the ground, which is
    // dug away here. The jetty comes to -0.6 against the course, the boats to -1.34, a little
    // under the surface.
    piece.Put(Jetty(20), Mark{course.At(Spot{254, -23}) + kUp * (kLevel + 0.7f), -90}, Solid::None);
    piece.Fit(Bobbing(RowingBoat(kRed), {course.At(Spot{251, -40}) + kUp * (kLevel - 0.04f), -70}));
    piece.Fit(Bobbing(RowingBoat(kCream), {course.At(Spot{200, -62}) + kUp * (kLevel - 0.04f), 30}));
    piece.Scatter({.kinds = flora::Reeds(),
                   .count = 200,
                   .sides = {22, 40},
                   .onlySide = -1,
                   .stretch = {150, 330},
                   .cover = 0.6f});

    piece.Scatter({.kinds = flora::Birches(),
                   .count = 230,
                   .sides = {9.5f, 55},
                   .onlySide = 1,
                   .cover = 0.75f,
                   .solid = Solid::Footprint});
    // The lake side gets 26 birches against 230 opposite, none of them beyond side 24, which
    // leaves the water in view.
    piece.Scatter(
        {.kinds = flora::Birches(), .count = 26, .sides = {9.5f, 24}, .onlySide = -1, .solid = Solid::Footprint});
    ScatterWoods(piece, flora::FarBirches(), 380, 0.7f);
    ScatterWoods(piece, flora::FarPines(), 600, 0.55f);
    ScatterScrub(piece, 0.7f);
    DressPasses(piece, flora::Birches(), PassLook::Open);
    return piece.Finish();
}

}  // namespace ll::road::plans
