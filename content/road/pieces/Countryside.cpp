/*
 * Lays out three stretches of green country: a pine forest with a logging camp, a farm and a wind
 * farm. Each plan describes road, hills and clearings to a PieceBuilder, sets its houses and
 * landmarks by hand, then scatters trees and scrub and hands over the result of Finish. Spots give
 * the distance along the road first and the distance to the side second, negative on one side and
 * positive on the other. The two helpers make a field of sunflowers and a cluttered workbench.
 */
#include "content/road/pieces/Dressing.h"
#include "content/road/pieces/Plans.h"

namespace ll::road::plans {

using namespace kit;
using namespace models;
using namespace palette;

namespace {

// Rows start at the corner and step 1.5 m towards higher side values. On the negative side of the
// road, as in Farm, the field therefore grows towards the road.
void AddSunflowers(PieceBuilder& piece, const Spot& corner, int rows, int perRow) {
    const Model kinds[] = {Sunflower(1), Sunflower(2), Sunflower(3), Sunflower(4), Sunflower(5)};
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < perRow; ++i) {
            // Steps of 3 through 5 kinds visit each before one repeats: row 0 runs 0, 3, 1, 4, 2.
            // The next row starts one further on, so equal flowers do not stand side by side. Odd
            // rows are shifted by 0.6 m, nearly half the 1.3 m between plants. They are no
            // obstacle, so one can walk through the field.
            piece.Plant(kinds[(i * 3 + row) % 5], {corner.z + i * 1.3f + row % 2 * 0.6f, corner.side + row * 1.5f},
                        -150, Solid::None);
        }
    }
}

/// What the loggers left on their bench: a board sawn part way through, its offcuts, and the bow saw.
Model LoggersBench() {
    // The things on the bench are placed by their centres, so a board 5 cm thick lies at kTop +
    // 0.025 to rest on the surface.
    constexpr float kTop = kWorkbenchHeight;
    Model bench = Workbench();
    bench += Box({1.3f, 0.05f, 0.24f}, kWoodPale.Shaded(0.95f)).Turned(0, 3, 0).At(-0.35f, kTop + 0.025f, -0.12f);
    // Three offcuts of 0.2, 0.27 and 0.34 m, turned by -20, 5 and 30 degrees, so that they look
    // dropped and not stacked.
    for (int i = 0; i < 3; ++i) {
        bench += Box({0.2f + 0.07f * i, 0.05f, 0.22f}, kWood.Shaded(0.9f + 0.06f * i))
                     .Turned(0, 25.0f * i - 20, 0)
                     .At(0.45f + 0.12f * i, kTop + 0.025f, -0.2f + 0.06f * i);
    }
    // Modelled lying flat, with the bow and the blade both in the plane of the bench top. The 16
    // mm of lift below keeps the tube from sinking into the wood.
    const Model saw = Tube({{-0.4f, 0, 0}, {-0.36f, 0, 0.2f}, {0.36f, 0, 0.2f}, {0.4f, 0, 0}}, 0.014f, kRed, 4) +
                      Box({0.8f, 0.006f, 0.035f}, kSteel).At(0, 0, 0.012f);
    return bench + saw.Turned(0, -8, 0).At(-0.45f, kTop + 0.016f, 0.12f);
}

}  // namespace

// A forest road between two cabins, with the logging camp between them on the positive side.
PiecePlan Pinewood() {
    constexpr Spot kCabin{158, -21}, kLodge{322, 21}, kLogging{240, 20};
    PieceBuilder piece(
        {.seed = 21,
         .length = 476,
         .bends = {{10, 0}, {140, 18}, {290, -17}, {410, 0}},
         .left = {.widths = {{0, 19}}, .fence = FenceStyle::Boulders, .plain = 0, .hillHeight = 26, .hillRun = 60},
         .right = {.widths = {{0, 19}}, .fence = FenceStyle::Rails, .plain = 4, .hillHeight = 26},
         .clearings = {Plot(kCabin), Plot(kLodge), {kLogging, 12}},
         .grass = Lerp(kGrassOlive, kPineLight, 0.2f),
         .patches = Lerp(kDirt, kGrassOlive, 0.4f)});
    AddHomestead(piece, houses::BrownCabin(), kCabin);
    AddHomestead(piece, houses::RedCabin(), kLodge);
    piece.PutLoose(WarningSign("S"), {112, 6.6f}, kOncoming, 12);
    piece.PutLoose(RoadSign("BLACKPINE\nFOREST"), {128, 9.5f}, kOncoming, 40);

    // Bare earth over the clearing at the same spot; the log piles, the shelter and the tractor
    // are then set around it by hand.
    piece.Patch(kLogging, {14, 13}, kDirt);
    piece.Put(LogPile(7), {233, 14}, 82);
    piece.Put(LogPile(8), {245, 24}, 20);
    piece.Put(Shelter({5, 4}, 3, kTealDark), {236, 26}, -90, Solid::Mesh);
    // Under the shelter: the same distance along the road and the same heading, 1 m further out.
    piece.Put(LoggersBench(), {236, 27}, -90);
    piece.Lay(Tractor(), {249, 13}, -30);
    // Stands near the road, 5.6 m from its middle, and is made to be knocked over. MarkAt also
    // takes the heading, here 15 degrees.
    piece.Fit(Knockable(Sawhorse(), piece.MarkAt({226, 5.6f}, 15), 15));
    // Stumps keep to the camp's side and to 35 m either way from kLogging at 240, where the
    // felling took place.
    piece.Scatter({.kinds = flora::Stumps(),
                   .count = 26,
                   .sides = {9, 40},
                   .onlySide = 1,
                   .stretch = {205, 275},
                   .solid = Solid::Footprint});
    piece.Lay(TreeLog(9, 0.4f), {205, -12}, 60);

    // Near pines are few beside the 1100 far ones, which fill the hills behind them.
    ScatterTrees(piece, flora::Pines(), 520, 0.85f);
    ScatterTrees(piece, flora::Birches(), 26);
    ScatterWoods(piece, flora::FarPines(), 1100, 0.8f);
    ScatterScrub(piece, 0.7f);
    DressPasses(piece, flora::Birches(), PassLook::Wooded);
    return piece.Finish();
}

// Fields on the negative side, the farmyard on the positive one. No length is given here, so the
// default applies. kField only places the crows and reserves no clearing.
PiecePlan Farm() {
    constexpr Spot kFarmhouse{205, 21}, kHands{312, -21}, kFarmyard{246, 32}, kField{200, -42};
    PieceBuilder piece({.seed = 22,
                        .bends = {{20, 0}, {215, -24}, {400, 0}},
                        .left = {.widths = {{0, 11}}, .fence = FenceStyle::Wire, .plain = 60, .hillHeight = 15},
                        .right = {.widths = {{0, 14}}, .fence = FenceStyle::Rails, .plain = 30, .hillHeight = 17},
                        .clearings = {Plot(kFarmhouse), Plot(kHands), {kFarmyard, 19}},
                        .grass = Lerp(kGrass, kMustard, 0.12f),
                        .patches = kGrassPale});
    AddHomestead(piece, houses::WhiteRanch(), kFarmhouse);
    AddHomestead(piece, houses::YellowCottage(), kHands);
    piece.Patch({243, 20}, {16, 12}, kDirt);
    piece.Put(Barn(kRed), {248, 34}, -120);
    piece.Put(Silo(), {263, 27}, -90);
    piece.AddMill(WindPump(), {229, 36}, 200, 70);
    piece.Lay(Tractor(), {238, 16}, -140);
    // Three bales in a row, 1.7 m apart, each turned 5 degrees more than the one before.
    for (int i = 0; i < 3; ++i) piece.Put(HayBale(), {254.0f + i * 1.7f, 15}, 5.0f * i);
    piece.Fit(Knockable(Crate(), piece.MarkAt({233, 6.4f}, 25), 14));
    piece.PutLoose(HandSign("NO EGGS\nNO HENS"), {186, 8}, 195, 15);

    // The soil under the sunflowers. Centred at 168 and 60 m long, it covers 138 to 198, and its
    // 11 m of width cover the rows from -22 to -13. The flowers below end at about 197, so a
    // change to one call needs the same change in the other.
    AddFurrows(piece, {168, -17.4f}, {11, 60}, Lerp(kSoil, kDirt, 0.5f));
    AddSunflowers(piece, {138, -22}, 7, 46);
    piece.Put(Scarecrow(), {168, -16.5f}, 150, Solid::None);
    AddFurrows(piece, {240, -34}, {40, 72}, Lerp(kDirt, kGrass, 0.25f));
    piece.Fit(Crows(piece.MarkAt(kField).position + kUp * 14.0f));
    // One bale model serves both scatters below.
    static const flora::Kinds bales = {HayBale()};
    // Only on the farmyard's side; the second scatter names no side.
    piece.Scatter({.kinds = bales,
                   .count = 16,
                   .sides = {18, 62},
                   .onlySide = 1,
                   .stretch = {110, 180},
                   .scales = {1, 1.1f},
                   .solid = Solid::Footprint});
    piece.Scatter({.kinds = bales,
                   .count = 14,
                   .sides = {20, 62},
                   .stretch = {285, 365},
                   .scales = {1, 1.1f},
                   .solid = Solid::Footprint});

    piece.PowerLine(11);
    // The band is just 6 m wide, so the poplars form a line along the fields, like a windbreak.
    piece.Scatter({.kinds = flora::Poplars(), .count = 26, .sides = {62, 68}, .stretch = {140, 340}});
    piece.Scatter(
        {.kinds = flora::Oaks(), .count = 22, .sides = {14, 60}, .stretch = {280, 440}, .solid = Solid::Footprint});
    // Begins at 75 m, beyond the poplars, and is drawn with far detail only.
    piece.Scatter({.kinds = flora::FarOaks(), .count = 480, .sides = {75, 175}, .cover = 0.4f, .detail = Detail::Far});
    ScatterScrub(piece, 0.4f);
    DressPasses(piece, flora::Oaks(), PassLook::Open);
    return piece.Finish();
}

// A wide valley with a rise in the road, whose height returns to 0 like its bends, so both ends of
// the piece stay level.
PiecePlan WindFarm() {
    constexpr Spot kKeeper{148, 21}, kRanch{352, -21}, kSubstation{250, -22};
    PieceBuilder piece({.seed = 23,
                        .length = 500,
                        .bends = {{30, 0}, {240, 34}, {436, 0}},
                        .rises = {{160, 0}, {250, 5}, {340, 0}},
                        .left = {.widths = {{0, 26}}, .plain = 30, .hillHeight = 13, .hillRun = 90},
                        .right = {.widths = {{0, 26}}, .plain = 30, .hillHeight = 13, .hillRun = 90},
                        .clearings = {Plot(kKeeper), Plot(kRanch), {kSubstation, 9}},
                        .grass = kGrassPale,
                        .patches = Lerp(kSage, kGrass, 0.3f)});
    AddHomestead(piece, houses::RedCabin(), kKeeper);
    AddHomestead(piece, houses::BlueRanch(), kRanch);
    // Far down the valley and off to the sides, where the pass before hides even these.
    const Mill turbine = WindTurbine();
    // Raised before each use: the six turbines get 38, 42, 46, 50, 54 and 58, so no two turn in
    // step.
    float speed = 34;
    for (const Spot& spot : {Spot{285, 116}, {350, 145}, {424, -46}, {428, 42}, {450, -105}, {465, 96}})
        piece.AddMill(turbine, spot, 195, speed += 4);
    // A rotor on the ground, taken from the same turbine model. At 88 degrees it lies almost flat,
    // and the small lift keeps the blades from vanishing into the grass.
    piece.Lay(turbine.rotor.Turned(88, 0, 0).At(0, 0.3f, 0).Scaled(0.8f), {292, 44}, 25);

    // Gravel for the substation; the containers and the wreck stand around it, and the cones below
    // mark the roadside in front.
    piece.Patch(kSubstation, {16, 8}, kGravel);
    piece.Put(ShippingContainer(kCream), {246, -24}, 4);
    piece.Put(ShippingContainer(kTealDark), {254, -22}, 80);
    piece.Lay(CarWreck(8), {244, -14}, 160);
    // Uses its mesh as the obstacle, as the sheds and shelters of the other plans do, so one can
    // pass where the model is open.
    piece.Put(Billboard("CLEAN AIR", "FOR ALL OUR TOMORROWS", kTeal, kCream), {204, 16}, 195, Solid::Mesh);
    piece.PutLoose(SpeedSign("90"), {118, 6.6f}, kOncoming, 12);
    AddCones(piece, {236, -4.6f}, {256, -4.6f}, 4);

    piece.PowerLine(-12);
    ScatterTrees(piece, flora::DeadTrees(), 14, 1);
    ScatterTrees(piece, flora::Birches(), 40, 0.3f);
    ScatterWoods(piece, flora::FarPines(), 520, 0.25f);
    ScatterScrub(piece, 1.3f);
    DressPasses(piece, flora::Pines(), PassLook::Open);
    return piece.Finish();
}

}  // namespace ll::road::plans
