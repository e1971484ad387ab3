/*
 * Models everything inside the camper and gives the boxes that stand in for the furniture when
 * things collide. Interior joins the separate groups into one model in the van's own frame, where
 * the floor is at kFloor and -Z leads to the tail. Small things such as the radio, the mug and the
 * map are built round their own origin and then turned and moved into place. FurnitureBoxes is
 * written by hand from the same constants as the models, so a piece moved by a plain number has to
 * be moved in both.
 */
#include "content/kit/Palette.h"
#include "content/models/cars/CamperLayout.h"

namespace ll::models::camper {

using namespace kit;
using namespace palette;

namespace {

// The bed fills the van from the tail to here, and the kitchen and the bench both start from this
// line.
constexpr float kBedFront = -2.15f;
// The top of the mattress, and of the bed's collider.
constexpr float kBedTop = 1.14f;
constexpr float kKitchenFront = -0.85f;
// The side of the kitchen towards the aisle. From here it runs right to the wall.
constexpr float kKitchenEdge = 0.52f;
constexpr float kWorktop = 1.42f;
constexpr float kBenchFront = -1.0f;

Model Floor() {
    // A dark sheet whose top is 5 mm below that of the boards, so that a seam shows wood and not a
    // hole.
    Model boards = Block({-0.6f, kFloor - 0.04f, kTail + 0.03f}, {0.6f, kFloor - 0.005f, kCabRear}, kWoodDark);
    constexpr int kBoards = 10;
    constexpr float kBoardWidth = 2 * kHalfWidth / kBoards;
    for (int i = 0; i < kBoards; ++i) {
        // The left edge of the board, counted from the outer skin. The first and last are then
        // clipped to 0.03 beyond the lining, which tucks them into the wall without letting them
        // show outside.
        const float x = -kHalfWidth + static_cast<float>(i) * kBoardWidth;
        // The outer boards stop short of the wheel wells.
        const float rear = std::abs(x + kBoardWidth / 2) > 0.6f ? -1.25f : kBedFront;
        // The shades go round unevenly so that no stripe pattern appears: boards 0, 3, 6 and 9 are
        // dark, 1, 5 and 7 medium, and 2, 4 and 8 light.
        boards += Block({std::max(x, -kInner - 0.03f), kFloor - 0.03f, rear},
                        {std::min(x + kBoardWidth, kInner + 0.03f), kFloor, kCabRear},
                        kWood.Shaded(i % 3 == 0 ? 0.86f
                                     : i % 2    ? 0.95f
                                                : 1.04f));
    }
    // The rug is 8 mm thick and its four stripes 11 mm, so the stripes stand 3 mm proud and do not
    // flicker against the red.
    return {boards, Block({-0.98f, kFloor - 0.04f, kCabRear}, {0.98f, kFloor, 1.3f}, kIron),
            Block({-0.58f, kFloor - 0.04f, 1.3f}, {0.58f, kFloor, 1.95f}, kIron),
            Block({-0.25f, kFloor, -1.8f}, {0.42f, kFloor + 0.008f, -0.6f}, kRed.Shaded(0.8f)),
            Block({-0.25f, kFloor, -1.7f}, {0.42f, kFloor + 0.011f, -1.62f}, kCream).Repeated(4, {0, 0, 0.305f})};
}

/// Faces -Z.
Model Radio() {
    // Cylinders stand along Y, so the knob is turned to point along Z. The parts in front step out
    // from the case's face at -0.08, each far enough to show over the one behind.
    const auto knob = Cylinder(0.02f, 0.03f, kCream, 8).Turned(90, 0, 0);
    return {BevelBox({0.32f, 0.14f, 0.16f}, 0.015f, kWoodDark),
            Box({0.29f, 0.11f, 0.01f}, kSteel).At(0, 0, -0.08f),
            Box({0.17f, 0.04f, 0.01f}, kLamp).At(0, 0.025f, -0.084f),
            Box({0.005f, 0.04f, 0.01f}, kRed).At(0.03f, 0.025f, -0.087f),
            Box({0.022f, 0.018f, 0.02f}, kCharcoal).At(-0.064f, -0.028f, -0.085f).Repeated(5, {0.032f, 0, 0}),
            knob.At(0.115f, 0, -0.095f).PairedX()};
}

Model Cab() {
    // Modelled lying flat with its face up, and tilted upright when it is placed at the
    // instruments. The cream disc is 4 mm thicker than the chrome one, so it stands out and leaves
    // the chrome as a rim.
    const Model dial{Cylinder(0.058f, 0.008f, kChrome, 12), Cylinder(0.05f, 0.012f, kCream, 12),
                     Box({0.005f, 0.014f, 0.012f}, kCharcoal).At(0, 0, 0.04f).Radial(10),
                     Box({0.005f, 0.018f, 0.045f}, kRed).At(0, 0, 0.018f).Turned(0, 130, 0)};
    // The origin is the seat's own reference point, so the floor is at kFloor - kDriverSeat.y
    // here. The base reaches down to it whatever height the seat is given.
    const Model seat =
        Seat(0.56f, kLeather, true) + Block({-0.2f, kFloor - kDriverSeat.y, -0.2f}, {0.2f, -0.13f, 0.2f}, kCharcoal);
    // The seat is mirrored to make the passenger's. The dashboard block has the same lower edge
    // and rear face as the last box in FurnitureBoxes.
    return {seat.At(kDriverSeat).PairedX(),
            BevelBlock({-0.95f, 1.1f, 1.64f}, {0.95f, kBelt + 0.01f, kScreenFoot + 0.04f}, 0.05f, kTealDark),
            Block({-0.95f, kFloor, 1.9f}, {0.95f, 1.15f, 1.94f}, kRubber).Without([](const Face& f) {
                // Drops the two ends of the panel. The block is square to the axes, so only those
                // have a normal with any X in it.
                return f.Normal().x != 0;
            }),
            BevelBlock({0.3f, 1.18f, 1.625f}, {0.8f, 1.34f, 1.66f}, 0.01f, kTeal),
            Box({0.08f, 0.015f, 0.02f}, kChrome).At(0.55f, 1.3f, 1.62f),
            Binnacle().At(kInstruments),
            dial.Turned(-90, 0, 0).At(0.09f, 0, 0.008f).PairedX().At(kInstruments),
            Radio().At(kRadio),
            Box({0.3f, 0.012f, 0.2f}, kCream).Turned(0, 20, 0).At(0.55f, kBelt + 0.016f, 1.8f),
            Rod({-0.05f, kFloor, 1.5f}, {-0.1f, 1.15f, 1.34f}, 0.011f, kChrome) +
                Sphere(0.032f, kCream, 6).At(-0.1f, 1.16f, 1.34f),
            BevelBlock({-0.38f, 0.9f, 2.05f}, {0.38f, 1.16f, 2.55f}, 0.04f, kIron)};
}

// The origin is under the base, so the mug stands on whatever height it is placed at. The handle
// is a ring turned upright, half sunk in the side.
Model Mug(const Color& color) {
    return Cylinder(0.04f, 0.09f, color, 8).At(0, 0.045f, 0) +
           Torus(0.025f, 0.007f, color, 6, 4).Turned(90, 0, 0).At(0.045f, 0.045f, 0);
}

Model Kitchen() {
    // Faces -X, towards the aisle, where the knob sticks out.
    const Model cupboardDoor{BevelBox({0.03f, 0.6f, 0.38f}, 0.01f, kTeal),
                             Sphere(0.018f, kBrass, 5).At(-0.025f, 0.2f, 0.13f)};
    // The origin is at the base. The burners are 0.03 high and centred 0.01 above the worktop, so
    // their tops are at 0.025, the height at which the kettle is set down, over the second of
    // them.
    const Model kettle{
        Lathe({{0.085f, 0}, {0.09f, 0.06f}, {0.05f, 0.13f}, {0.012f, 0.15f}}, kRed, 8),
        Rod({0, 0.06f, 0.07f}, {0, 0.13f, 0.13f}, 0.012f, kRed, 5),
        Tube({{0, 0.12f, -0.06f}, {0, 0.2f, -0.04f}, {0, 0.2f, 0.04f}, {0, 0.12f, 0.06f}}, 0.007f, kCharcoal, 4)};
    const float middle = (kKitchenEdge + kInner) / 2;
    // Behind z = -1.2 there is only a front board 0.08 thick below 0.9, because the wheel well
    // needs the space behind it. The three cupboard doors are 0.38 long and 0.42 apart, which
    // leaves gaps of 4 cm.
    return {Block({kKitchenEdge, 0.9f, kBedFront}, {kInner + 0.02f, kWorktop - 0.03f, kKitchenFront}, kWoodPale),
            Block({kKitchenEdge, kFloor, kBedFront}, {kKitchenEdge + 0.08f, 0.9f, kKitchenFront}, kWoodPale),
            Block({kKitchenEdge + 0.08f, kFloor, -1.2f}, {kInner + 0.02f, 0.9f, kKitchenFront}, kWoodPale),
            BevelBlock({kKitchenEdge - 0.03f, kWorktop - 0.04f, kBedFront},
                       {kInner + 0.02f, kWorktop, kKitchenFront + 0.03f}, 0.01f, kCream),
            cupboardDoor.At(kKitchenEdge, 1.02f, -1.92f).Repeated(3, {0, 0, 0.42f}),
            Box({0.36f, 0.02f, 0.5f}, kSteel).At(middle, kWorktop, -1.2f),
            Cylinder(0.075f, 0.03f, kRubber, 8).At(middle, kWorktop + 0.01f, -1.32f).Repeated(2, {0, 0, 0.24f}),
            kettle.At(middle, kWorktop + 0.025f, -1.08f),
            Box({0.34f, 0.012f, 0.4f}, kChrome).At(middle, kWorktop, -1.82f),
            Box({0.28f, 0.016f, 0.34f}, kIron).At(middle, kWorktop, -1.82f),
            Tube({{0.98f, kWorktop, -1.82f}, {0.98f, 1.62f, -1.82f}, {0.85f, 1.62f, -1.82f}, {0.85f, 1.58f, -1.82f}},
                 0.011f, kChrome, 5)};
}

Model Dinette() {
    // The height comes from kTableTop, which the fittings also use for the supplies, so things put
    // on the table rest on its surface.
    const float top = kTableTop.y;
    // The bench follows the kitchen's plan, with a thin front board where the wheel well is and a
    // solid block ahead of it. The cushion's top, 1.09, is also the top of the bench's collider,
    // which leaves out the backrest.
    return {BevelBlock({-kInner, top - 0.04f, -0.92f}, {-0.36f, top, -0.08f}, 0.012f, kWoodPale),
            Rod({-0.5f, kFloor, -0.5f}, {-0.5f, top - 0.03f, -0.5f}, 0.025f, kSteel),
            Mug(kChalk).At(-0.45f, top, -0.16f),
            Block({-kInner - 0.02f, 0.9f, kBedFront}, {-0.5f, 0.98f, kBenchFront}, kWoodPale),
            Block({-0.58f, kFloor, kBedFront}, {-0.5f, 0.9f, kBenchFront}, kWoodPale),
            Block({-kInner - 0.02f, kFloor, -1.2f}, {-0.58f, 0.9f, kBenchFront}, kWoodPale),
            BevelBlock({-kInner, 0.98f, kBedFront}, {-0.48f, 1.09f, kBenchFront}, 0.035f, kOrange.Shaded(0.85f)),
            BevelBlock({-kInner, 1.09f, kBedFront}, {-0.92f, 1.5f, kBenchFront}, 0.035f, kOrange.Shaded(0.85f))};
}

Model Bed() {
    // Each layer outgrows the one beneath, so that no two surfaces share a plane: the blanket is
    // 25 mm above the mattress and 15 mm ahead of it, and its stripes are 3 mm further out both
    // ways. The blanket starts at x = -0.45, which leaves the pillow on bare mattress.
    return {Block({-kInner - 0.02f, 0.9f, kTail + 0.03f}, {kInner + 0.02f, 1, kBedFront}, kWoodPale),
            Block({-0.6f, kFloor, kBedFront - 0.04f}, {0.6f, 0.9f, kBedFront}, kWoodPale),
            BevelBlock({-kInner, 1, kTail + 0.06f}, {kInner, kBedTop, kBedFront}, 0.04f, kChalk),
            BevelBlock({-0.45f, 0.99f, kTail + 0.05f}, {kInner, kBedTop + 0.025f, kBedFront + 0.015f}, 0.04f, kBlue),
            Block({-0.3f, 1.02f, kTail + 0.1f}, {-0.22f, kBedTop + 0.028f, kBedFront + 0.018f}, kCream)
                .Repeated(3, {0.45f, 0, 0}),
            BevelBox({0.36f, 0.12f, 0.55f}, 0.05f, kCream).Turned(0, 6, -10).At(-0.76f, kBedTop + 0.06f, -2.55f)};
}

/// The way north, pencilled on an old map. Faces -Z.
Model RoadMap() {
    // Thicker than the sheet and the green under it, 7 mm against 4 and 5.5, so that the patches
    // show on its face.
    const auto patch = [](const Vec2& radii, const Color& color) { return ExtrudeZ(Ellipse(radii, 7), 0.007f, color); };
    const Model pin = Sphere(0.009f, kRed, 4).At(0.27f, 0.17f, -0.006f);
    // The pencilled ring is centred 0.026 from the end of the road, which is its own radius, so
    // the line stops at the ring and does not cross it.
    return {Box({0.6f, 0.4f, 0.004f}, kChalk),
            Box({0.56f, 0.36f, 0.0055f}, kGrassPale),
            patch({0.11f, 0.07f}, kSage).At(-0.15f, 0.07f, 0),
            patch({0.08f, 0.06f}, kSage).At(0.17f, -0.1f, 0),
            patch({0.06f, 0.035f}, kWater).At(-0.02f, -0.12f, 0),
            Tube({{-0.22f, -0.14f, 0}, {-0.12f, -0.05f, 0}, {0.02f, -0.03f, 0}, {0.06f, 0.06f, 0}, {0.17f, 0.1f, 0}},
                 0.006f, kRed, 4),
            Torus(0.026f, 0.006f, kRed, 8, 4).Turned(90, 0, 0).At(0.194f, 0.11f, 0),
            pin.PairedX()};
}

/// The way into the cab, with the bed over it left open to the room, and the pillars beside it.
Model Bulkhead() {
    // The bunk's floor has the same height as the floor of the lining in AddAlcove, and the two
    // have to change together.
    constexpr float kFoot = kCabRoof - 0.02f;
    constexpr float kBunk = kCabRoof + 0.07f;
    // Three layers of 4, 6 and 8 mm about one middle, so the picture shows from either face and
    // the card can be turned to the left or the right wall.
    const auto postcard = [](const Color& sky, const Color& land, float tilt) {
        return Model{
            Box({0.16f, 0.11f, 0.004f}, kChalk), Box({0.135f, 0.085f, 0.006f}, sky),
            ExtrudeZ({{-0.067f, -0.042f}, {-0.02f, 0.02f}, {0.01f, -0.01f}, {0.035f, 0.005f}, {0.067f, -0.042f}},
                     0.008f, land)}
            .Turned(0, 0, tilt);
    };
    // Lies flat like the dials in the cab, with hands slightly thicker than the face so that they
    // show above it.
    const Model clock{Cylinder(0.095f, 0.04f, kTeal, 12), Cylinder(0.078f, 0.044f, kChalk, 12),
                      Box({0.008f, 0.048f, 0.066f}, kCharcoal).At(0, 0, 0.028f).Turned(0, 60, 0),
                      Box({0.01f, 0.048f, 0.046f}, kCharcoal).At(0, 0, 0.018f).Turned(0, -130, 0)};
    Model curtain = Box({0.17f, 0.035f, 0.075f}, kRed).At(0.95f, 1.68f, 0);
    // Four folds side by side, counted inwards from the wall. At the top they are 0.075 apart and
    // at the tie 0.037, so the middle of the last one comes in from 0.27 to 0.13 from the wall,
    // which draws the curtain aside under its red band.
    for (int i = 0; i < 4; ++i) {
        const auto fold = [i](float y, float spacing) {
            return RingAtY(Ellipse({spacing * 0.62f, 0.03f}, 4), y,
                           {kInner - spacing * (static_cast<float>(i) + 0.6f), 0});
        };
        // The rings run from the top down, and the lowest widens again below the tie.
        curtain += Loft({fold(kFoot, 0.075f), fold(1.9f, 0.065f), fold(1.68f, 0.037f), fold(1.3f, 0.05f)}, kMustard);
    }
    const Model extinguisher{Lathe({{0.05f, 0}, {0.05f, 0.26f}, {0.018f, 0.31f}}, kRed, 8),
                             Cylinder(0.052f, 0.08f, kChalk, 8).At(0, 0.14f, 0),
                             Box({0.08f, 0.04f, 0.025f}, kCharcoal).At(0.015f, 0.33f, 0)};
    // The bunk's edge, which closes the gap over the cab's roof, and the beam under the high roof.
    const Model opening{BevelBlock({-kInner, kFoot, -0.03f}, {kInner, kBunk + 0.005f, 0.05f}, 0.01f, kTealDark),
                        Block({-kInner, kRoof - 0.13f, -0.02f}, {kInner, kRoof - 0.02f, 0.06f}, kWoodPale)};
    // The mattress lies at the far end, so that the way over the cab stays open to the view.
    constexpr float kMattressRear = 0.95f, kMattressFront = 1.78f;
    // Heights are stacked from kBunk: the mattress ends at 0.08, the blanket at 0.1 and its
    // stripes at 0.105. The bedroll has a radius of 0.085 and its centre at 0.165, so it rests on
    // the mattress, to the right of where the blanket ends. The crate stands on the bunk's floor,
    // behind the mattress.
    const Model bunk{
        BevelBlock({-kInner + 0.02f, kBunk, kMattressRear}, {kInner - 0.02f, kBunk + 0.08f, kMattressFront}, 0.03f,
                   kChalk),
        BevelBlock({-kInner + 0.01f, kBunk + 0.04f, kMattressRear + 0.3f}, {0.3f, kBunk + 0.1f, kMattressFront + 0.01f},
                   0.03f, kBlue.Shaded(0.9f)),
        Block({-0.6f, kBunk + 0.08f, kMattressRear + 0.31f}, {-0.52f, kBunk + 0.105f, kMattressFront + 0.015f}, kCream)
            .Repeated(2, {0.45f, 0, 0}),
        BevelBox({0.44f, 0.08f, 0.28f}, 0.035f, kCream).Turned(0, -80, 4).At(0.72f, kBunk + 0.12f, 1.5f),
        (Cylinder(0.085f, 0.5f, kOlive, 8) +
         Cylinder(0.09f, 0.03f, kLeather, 8).At(0, -0.16f, 0).Repeated(2, {0, 0.32f, 0}))
            .Turned(90, 0, 0)
            .At(0.86f, kBunk + 0.165f, 1.25f),
        BevelBox({0.3f, 0.16f, 0.26f}, 0.015f, kWoodPale).Turned(0, 14, 0).At(-0.8f, kBunk + 0.08f, 0.72f),
        Box({0.26f, 0.012f, 0.18f}, kCanvas).Turned(0, 20, 0).At(-0.79f, kBunk + 0.166f, 0.72f)};
    // Pinned to the bunk's walls, where a look from the room finds them.
    const Model wall{RoadMap().Scaled(0.8f).Turned(-34, 0, -2).Turned(0, 180, 0).At(0, 2.56f, 1.86f),
                     postcard(kGlass, kPine, 6).Turned(0, 90, 0).At(-kInner + 0.065f, 2.5f, 0.62f),
                     postcard(kHaze, kClay, -9).Turned(0, 90, 0).At(-kInner + 0.065f, 2.44f, 0.84f),
                     postcard(kOrange, kPlum, -4).Turned(0, -90, 0).At(kInner - 0.065f, 2.5f, 1.5f),
                     clock.Turned(-90, 0, 0).Turned(0, 90, 0).At(-kInner + 0.08f, 2.5f, 1.25f)};
    // The edge, the curtains and the extinguisher are modelled round z = 0 and move to the cab's
    // rear together. The bunk and the wall are already in the van's frame, so they are added after
    // that move.
    return Model{opening, curtain.PairedX().At(0, 0, -0.005f), extinguisher.At(-0.97f, 0.8f, -0.02f)}.At(
               0, 0, kCabRear - 0.07f) +
           bunk + wall;
}

Model WallsAndLockers() {
    // Modelled on the right and mirrored. The doors face the aisle.
    const Model locker{
        BevelBlock({0.7f, 2.28f, -2.85f}, {kInner + 0.01f, 2.62f, -0.9f}, 0.02f, kWood),
        (BevelBox({0.02f, 0.26f, 0.56f}, 0.008f, kWoodPale) + Sphere(0.015f, kBrass, 5).At(-0.018f, -0.08f, 0))
            .At(0.7f, 2.45f, -2.5f)
            .Repeated(3, {0, 0, 0.625f})};
    // An outline of (z, height), 0.18 wide at the top, 0.08 where it is tied and 0.14 at the hem.
    const Model curtain =
        ExtrudeX({{-0.09f, 2.26f}, {0.09f, 2.26f}, {0.04f, 1.8f}, {0.07f, 1.55f}, {-0.07f, 1.55f}, {-0.04f, 1.8f}},
                 0.03f, kMustard);
    // The curtains hang at edges of the side windows, whose z values are repeated here from
    // Camper.cpp, so moving a window there leaves its curtains behind. The strips at the back run
    // from -0.74 to 0.34, the width of the glass in the tail.
    return {locker.PairedX(),
            curtain.At(-1.02f, 0, -1.05f),
            curtain.At(-1.02f, 0, 0.1f),
            curtain.At(-1.02f, 0, -2.55f),
            curtain.At(1.02f, 0, -2.1f),
            curtain.At(1.02f, 0, -1.05f),
            Block({-kInner - 0.02f, 0.9f, kTail + 0.02f}, {kInner + 0.02f, kRoof - 0.08f, kTail + 0.05f}, kCanvas),
            Block({-0.9f, kRoof - 0.08f, kTail + 0.02f}, {0.9f, kRoof - 0.015f, kTail + 0.05f}, kCanvas),
            Block({-0.74f, 1.78f, kTail + 0.05f}, {-0.62f, 2.3f, kTail + 0.08f}, kMustard).Repeated(5, {0.24f, 0, 0}),
            Block({-0.74f, 1.79f, kTail + 0.05f}, {0.34f, 2.3f, kTail + 0.065f}, kMustard.Shaded(0.8f)),
            Lathe({{0.06f, 0}, {0.13f, 0.04f}, {0.14f, 0.09f}}, kLamp, 8).At(kCeilingLamp)};
}

}  // namespace

// The groups may be joined in any order, as each is already in the van's frame.
Model Interior() {
    return {Floor(), Cab(), Kitchen(), Dinette(), Bed(), Bulkhead(), WallsAndLockers()};
}

// Simple solid boxes from the floor up, which Colliders adds to those of the body. The bench's box
// and the table's meet at kBenchFront, so there is no slot between them.
std::vector<BodyBox> FurnitureBoxes() {
    return {BoxBetween({-kInner, kFloor, kTail}, {kInner, kBedTop, kBedFront}),
            BoxBetween({kKitchenEdge, kFloor, kBedFront}, {kInner, kWorktop, kKitchenFront}),
            BoxBetween({-kInner, kFloor, kBedFront}, {-0.5f, 1.09f, kBenchFront}),
            BoxBetween({-kInner, kFloor, kBenchFront}, {-0.4f, kTableTop.y, -0.08f}),
            // One box under both seats leaves no gap between them for a thing to be lost in.
            BoxBetween({-0.92f, kFloor, 0.62f}, {0.92f, kDriverSeat.y, 1.72f}),
            // The dashboard's back, which the box under the windscreen does not reach.
            BoxBetween({-0.95f, 1.1f, 1.64f}, {0.95f, kBelt + 0.01f, 1.72f})};
}

}  // namespace ll::models::camper
