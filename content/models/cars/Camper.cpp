/*
 * Builds the camper van's outside, its colliders and its fittings once, and hands out the same
 * pair of results ever after. BuildCamper gathers geometry in three Bodyworks, for the shell, the
 * bonnet and the side door, and the Add functions sort every hull patch into one of them. The
 * living box is swept from one table of rows, whose index picks the colour and decides what is
 * window or door. Weathering runs when all the paint is in place and before the parts become
 * meshes and panels. Lengths run along Z with the nose at the positive end, X is to the right and
 * Y up.
 */
#include "content/kit/Lettering.h"
#include "content/kit/Meshes.h"
#include "content/kit/Palette.h"
#include "content/models/cars/CamperLayout.h"

namespace ll::models {

using namespace kit;
using namespace palette;
using namespace camper;

namespace {

// The lower edge of the painted sides. Worn measures the height of the rust from here, and the
// floor colliders start here too.
constexpr float kSkirt = 0.42f;
// The sill and the top must each match the height of a row in kRows, as IsIn compares the rows'
// own heights with them.
constexpr float kWindowSill = 1.6f;
constexpr float kWindowTop = 2.2f;
// The axles lie evenly about z = 0, and MakeWheels is given the same wheelbase, so the arches stay
// over the wheels.
constexpr float kRearAxle = -kWheelbase / 2;
constexpr float kFrontAxle = kWheelbase / 2;
constexpr Color kLining = Color::Hex(0xd9c39a);
// Behind the side door, where whoever gets out with a can is already standing.
const Vec3 kFiller{kHalfWidth, 1.0f, -1.02f};
// The origin of the battery tray. Underside places the model here, and Fittings measures both the
// bay and the battery's place from it.
const Vec3 kBatteryTray{kCabHalfWidth + 0.04f, 0.5f, 0.9f};

/// A row of the living box's side: the point it starts from, and its paint.
struct Row {
    // Half the width in x and the height in y.
    Vec2 from;
    Color color;
};

// The right half of the section, from the skirt up to the middle of the roof. Rows at the floor,
// belt, sill, window top and lintel are there because the code tests a band by the height of its
// lower row. The windows take two bands, those from 1.6 and from 1.9, while the one from 2.2 is
// wall again.
const Row kRows[]{{{kHalfWidth - 0.03f, kSkirt}, kTealDark},
                  {{kHalfWidth, kFloor}, kTeal},
                  {{kHalfWidth, 0.92f}, kTeal},
                  {{kHalfWidth, 1.2f}, kCream},
                  {{kHalfWidth, 1.26f}, kOrange},
                  {{kHalfWidth, 1.36f}, kMustard},
                  {{kHalfWidth, kBelt}, kCream},
                  {{kHalfWidth, kWindowSill}, kCream},
                  {{kHalfWidth, 1.9f}, kCream},
                  {{kHalfWidth, kWindowTop}, kCream},
                  {{kHalfWidth, kLintel}, kCream},
                  {{kHalfWidth - 0.04f, kRoof - 0.09f}, kChalk},
                  {{kHalfWidth - 0.2f, kRoof - 0.01f}, kChalk},
                  {{0.45f, kRoof}, kChalk},
                  {{0, kRoof}, kChalk}};

// The span of a window along Z, with rear less than front, and the wall it is in. The height is
// common to all of them.
struct Window {
    float rear, front;
    bool right;
};

constexpr Window kWindows[]{{-1.05f, 0.1f, false}, {-2.55f, -1.6f, false}, {-2.1f, -1.05f, true}};
// Kept out of kWindows so that its frame goes to the door and moves with it, not with the shell.
constexpr Window kDoorWindow{-0.4f, 0.1f, true};

// Keeps the order of kRows, so that the band number of a patch is also its index in that table.
Profile LivingSection() {
    Profile section;
    for (const Row& row : kRows) section.push_back(row.from);
    return section;
}

/// Sun-bleached all over, and rusting upwards from the skirts.
Model Worn(Model paint) {
    // Colour depends on a corner's position alone, so faces that meet at a point match there, and
    // the fine and coarse hulls rust in the same places. X is part of the noise, which keeps the
    // left side from mirroring the right.
    for (Face& face : paint.faces) {
        for (int corner = 0; corner < 3; ++corner) {
            const Vec3& at = face.corners[corner];
            const float blotch = PerlinNoise(at.z * 1.7f + at.x * 2.3f + 9, at.y * 2.2f + 4);
            // The higher the point, the stronger the blotch it takes to rust. At the skirt rust
            // begins at a blotch of 0.4 and is full at 0.65; a metre higher it begins only at
            // 0.75.
            const float rust = SmoothStep((blotch - 0.4f - 0.35f * (at.y - kSkirt)) * 4);
            face.colors[corner] = Lerp(face.colors[corner].Shaded(0.92f + 0.14f * blotch), kRust, rust * 0.85f);
        }
    }
    return paint;
}

/// Round an opening in the right wall, deep enough to join the skin to the lining.
Model Frame(float rear, float front, float bottom, float top) {
    // Takes points as (z, height), with from at the lower end of both. Each bar runs 0.022 past
    // its points on every side, so the four overlap at the corners and leave no notch.
    const auto bar = [](const Vec2& from, const Vec2& to) {
        constexpr float kHalf = 0.022f;
        return Block({kInner, from.y - kHalf, from.x - kHalf}, {kHalfWidth + 0.014f, to.y + kHalf, to.x + kHalf},
                     kSteel);
    };
    return {bar({rear, bottom}, {front, bottom}), bar({rear, top}, {front, top}), bar({rear, bottom}, {rear, top}),
            bar({front, bottom}, {front, top})};
}

// Frame knows just the right wall, so a window on the left gets a mirrored copy.
Model WindowFrame(const Window& window) {
    const Model frame = Frame(window.rear, window.front, kWindowSill, kWindowTop);
    return window.right ? frame : frame.Mirrored();
}

// Tests the lower edge of the band, hence the half-open range in height: a band that starts at the
// window's top is already outside. Along Z the stations are cut at the window's edges, so one
// point can speak for the whole patch.
bool IsIn(const Window& window, const Patch& patch) {
    const float y = kRows[patch.band].from.y;
    return patch.right == window.right && patch.z > window.rear && patch.z < window.front && y >= kWindowSill &&
           y < kWindowTop;
}

// Sweeps the section from the tail to the back of the cab, and splits the result between shell and
// door, and between paint and glass.
void AddLivingBox(Bodywork& shell, Bodywork& door) {
    // Every edge where the owner or the material changes needs a cut, or a patch would straddle
    // it. The front edge of the door window, 0.1, has its cut from the first window on the left,
    // which ends at the same z; moving that window would take the cut away.
    std::vector<float> cuts{kTail, kDoorRear, kDoorWindow.rear, kDoorFront, kCabRear};
    for (const Window& window : kWindows) {
        cuts.insert(cuts.end(), {window.rear, window.front});
        shell.trim += WindowFrame(window);
    }
    const auto sectionAt = [](float z) { return CutArches(LivingSection(), z, {kRearAxle}, kWheelRadius); };
    // Two passes over the same cuts and section, one closely spaced and one wide, so that both
    // copies agree on doors and windows. The trim is added outside the loop, as it would otherwise
    // come twice.
    for (const bool coarse : {false, true}) {
        const auto stations = Stations(cuts, {kRearAxle}, kWheelRadius, coarse ? kShapeSpacing : kDentSpacing);
        for (const Patch& patch : Hull(stations, sectionAt)) {
            const float y = kRows[patch.band].from.y;
            // From the floor to the lintel. The strip below the floor stays with the shell, and so
            // remains under the open doorway.
            const bool inDoor =
                patch.right && patch.z > kDoorRear && patch.z < kDoorFront && y >= kFloor && y < kLintel;
            Bodywork& owner = inDoor ? door : shell;
            HullSkin& skin = coarse ? owner.coarseHull : owner.hull;
            const auto holdsPatch = [&patch](const Window& window) { return IsIn(window, patch); };
            // Glass goes in unlined, to whichever part owns the patch, so the door carries its own
            // pane. Walls are lined with wood below the belt and with the pale lining above.
            if (holdsPatch(kDoorWindow) || std::ranges::any_of(kWindows, holdsPatch)) {
                skin.glass += patch.skin.Painted(kGlass);
            } else {
                skin.AddLined(patch.skin.Painted(kRows[patch.band].color), y < kBelt ? kWood : kLining);
            }
        }
    }
    // Closes the tail alone. The front is left open towards the cab.
    shell.paint += EndCap(LivingSection(), kTail, [](int band) { return kRows[band].color; });
    // The cab is narrower than the living box, and these blocks close the step between them on
    // both sides. The lower pair stops at the belt; the upper one reaches further in and rises
    // past the cab's roof.
    shell.paint +=
        Block({kCabHalfWidth - 0.04f, kSkirt, kCabRear - 0.04f}, {kHalfWidth, kBelt, kCabRear}, kTeal).PairedX();
    shell.paint +=
        Block({kCabHalfWidth * 0.76f, kBelt, kCabRear - 0.04f}, {kHalfWidth, kCabRoof + 0.06f, kCabRear}, kCream)
            .PairedX();
    // The frame of the doorway belongs to the shell and stays when the door swings, while the
    // window's frame and the handle go with the door. The handle is near the rear edge, as
    // Fittings hangs the door from its front edge.
    shell.trim += WheelArches(kRearAxle, kHalfWidth, kWheelRadius, kCharcoal) +
                  Frame(kDoorRear, kDoorFront, kFloor - 0.02f, kLintel + 0.02f);
    door.trim += WindowFrame(kDoorWindow);
    door.trim += BevelBox({0.16f, 0.05f, 0.16f}, 0.015f, kChrome).At(kHalfWidth - 0.015f, 1.5f, kDoorRear + 0.16f);
}

// Drops by the square of the way from the windscreen's foot to the nose: 0.05 halfway and the full
// 0.2 at the nose, so the bonnet starts level and bends down.
float CabBelt(float z) {
    return kBelt - 0.2f * Square(InverseLerp(kScreenFoot, kNose, z));
}

// Over the last 0.4 m the cab narrows to 94% of its width, by the square again, so halfway it has
// lost just 1.5%. The top climbs from the belt at the windscreen's foot to the full roof at
// kCabRoofFront, which gives the screen its slope.
Profile CabSection(float z) {
    const float halfWidth = kCabHalfWidth * (1 - 0.06f * Square(InverseLerp(kNose - 0.4f, kNose, z)));
    const float top = Lerp(CabBelt(z), kCabRoof, InverseLerp(kScreenFoot, kCabRoofFront, z));
    return CutArches(CabinSection(halfWidth, kSkirt, CabBelt(z), top, kCabRoof), z, {kFrontAxle}, kWheelRadius);
}

/// Hung from the cab's roof, and part of it, so that a dent that brings the roof down brings the mirror with it. Faces
/// -Z. What it shows is painted on, as drawing the view behind a second time would cost too much: the road and the
/// trees under the sky, framed by the van's own dim roof and walls, and a glint across the glass.
Model RearViewMirror() {
    const Vec2 glass{0.19f, 0.045f};
    const float road = 0.4f * glass.y, roof = 0.2f * glass.y;
    // Measures top down from the upper edge of the glass. The road is 0.018 high and starts 0.027
    // down, so its centre is at -0.0135 and it ends on the lower edge, -0.0225.
    const auto pane = [&glass](float height, float top, float depth, const Color& color) {
        return Box({glass.x, height, 0.002f}, color).At(0, glass.y / 2 - top - height / 2, -depth);
    };
    const Model wall =
        Box({0.025f, glass.y, 0.002f}, Lerp(kLining, kCharcoal, 0.55f)).At(-glass.x / 2 + 0.0125f, 0, -0.005f);
    // Each layer lies a little nearer to the driver than what it covers: sky and road at 2 mm,
    // trees at 3, roof at 4, walls at 5 and the glint at 6.5. At equal depths they would flicker
    // through each other.
    const Model reflection{pane(glass.y - road, 0, 0.002f, Lerp(kBlue, kChalk, 0.3f).Shaded(1.5f)),
                           pane(road, glass.y - road, 0.002f, Lerp(kAsphalt, kConcrete, 0.5f).Shaded(1.2f)),
                           pane(0.006f, glass.y - road - 0.003f, 0.003f, kPine.Shaded(1.2f)),
                           pane(roof, 0, 0.004f, Lerp(kLining, kCharcoal, 0.45f)),
                           wall.PairedX(),
                           Box({0.004f, 0.01f, 0.002f}, kMustard).At(0.01f, -glass.y / 2 + 0.006f, -0.004f),
                           Box({0.005f, 0.05f, 0.001f}, kChalk).Turned(0, 0, -38).At(-0.045f, 0, -0.0065f)};
    // The reflection moves out by half the depth of the housing, 0.0125, to lie on its face. The
    // cord and the green pendant hang below.
    return {Rod({0, 0.11f, -0.03f}, {0, 0.02f, 0}, 0.008f, kRubber, 4),
            BevelBox({0.22f, 0.07f, 0.025f}, 0.01f, kRubber), reflection.At(0, 0, -0.0125f),
            Rod({0, -0.03f, 0}, {0, -0.1f, 0}, 0.002f, kCream, 3),
            ExtrudeZ({{0, 0}, {0.028f, -0.08f}, {-0.028f, -0.08f}}, 0.004f, kGreen).At(0, -0.1f, 0)};
}

void AddCab(Bodywork& shell, Bodywork& bonnet) {
    constexpr float kWindowRear = 0.78f;
    const auto colorOf = [](int band) { return band == kSill ? kTealDark : band < kShoulder ? kTeal : kCream; };
    for (const bool coarse : {false, true}) {
        const auto stations = Stations({kCabRear, kWindowRear, kCabRoofFront, kScreenFoot, kNose - 0.2f, kNose},
                                       {kFrontAxle}, kWheelRadius, coarse ? kShapeSpacing : kDentSpacing);
        for (const Patch& patch : Hull(stations, CabSection)) {
            // Where the glass of each band begins. For bands that are neither side window nor top
            // it is the windscreen's foot itself, which leaves an empty range in the test below,
            // so they never turn to glass.
            const float glassRear = patch.band == kSideWindow ? kWindowRear
                                    : patch.band >= kTop      ? kCabRoofFront
                                                              : kScreenFoot;
            // The top bands ahead of the windscreen's foot are the bonnet. Its sides, and the nose
            // cap added after the loop, stay with the shell when the bonnet goes.
            Bodywork& owner = patch.band >= kTop && patch.z > kScreenFoot ? bonnet : shell;
            if (patch.z > glassRear && patch.z < kScreenFoot) {
                (coarse ? shell.coarseHull : shell.hull).glass += patch.skin.Painted(kGlass);
            } else {
                (coarse ? owner.coarseHull : owner.hull)
                    .AddLined(patch.skin.Painted(colorOf(patch.band)), patch.band < kSideWindow ? kTealDark : kLining);
            }
        }
    }
    shell.paint += EndCap(CabSection(kNose), kNose, colorOf);

    const float x = kCabHalfWidth;
    // Modelled on the right and mirrored.
    const Model side{WingMirror({0.15f, 0.26f}, kChrome).At(x * 0.96f, kBelt + 0.04f, 1.72f),
                     BevelBox({0.05f, 0.03f, 0.15f}, 0.01f, kChrome).At(x, 1.26f, 0.86f),
                     Block({x - 0.02f, 0.55f, 0.7f}, {x + 0.003f, 1.33f, 0.712f}, kTealDark)};
    // Not mirrored but set down twice, at -0.62 and 0.1, so that both wipers lie the same way.
    const Model wiper = Rod({0, 1.49f, kScreenFoot + 0.01f}, {0.48f, 1.53f, kScreenFoot - 0.015f}, 0.008f, kRubber, 4);
    shell.trim += {side.PairedX(), wiper.At(-0.62f, 0, 0), wiper.At(0.1f, 0, 0), RearViewMirror().At(0, 2.03f, 1.55f),
                   WheelArches(kFrontAxle, x, kWheelRadius, kCharcoal)};
}

/// The bed over the cab, open to the room behind: its lining is seen from inside the van.
void AddAlcove(Bodywork& shell) {
    // Points are (z, height), and the outline is drawn out across the full width of the living
    // box.
    const Profile profile{{kCabRear, kCabRoof + 0.03f}, {1.85f, kCabRoof + 0.03f}, {2.1f, 2.3f}, {2.1f, 2.46f},
                          {1.7f, kRoof - 0.02f},        {kCabRear, kRoof}};
    // The position is needed as well as the direction, so that no other face that looks back is
    // lost with the rear one.
    const auto isRearCap = [](const Face& face) {
        return face.Normal().z < -0.3f && face.Center().z < kCabRear + 0.08f;
    };
    // Subdividing gives Worn more corners to colour, as rust is worked out per corner and a large
    // face would smear it.
    shell.paint += ExtrudeX(profile, 2 * kHalfWidth, kCream, 0.07f).Subdivided(0.6f).Without(isRearCap);
    shell.paint += Block({-kHalfWidth + 0.08f, 2.34f, 2.09f}, {kHalfWidth - 0.08f, 2.42f, 2.106f}, kOrange);
    // Inset from the skin by the lining's depth, and open at the back, where it meets the living box.
    const Profile lining{{kCabRear - 0.06f, kCabRoof + 0.07f},
                         {1.8f, kCabRoof + 0.07f},
                         {2.05f, 2.31f},
                         {2.05f, 2.45f},
                         {1.68f, kRoof - 0.06f},
                         {kCabRear - 0.06f, kRoof - 0.04f}};
    // The rear cap is taken off before the model is turned inside out, because the test looks for
    // a face that points back, and turning would make it point forward.
    shell.trim += ExtrudeX(lining, 2 * kInner, kLining).Without(isRearCap).InsideOut().Varied(0.03f);
    // A side window each way, framed in steel.
    const auto pane = [](const Vec2& size, float depth, const Color& color) {
        return ExtrudeX(RoundedRectangle(size, 0.07f, 2), depth, color).At(kHalfWidth - 0.05f, 2.44f, 1.25f);
    };
    // The glass is 0.06 smaller each way but 0.008 thicker than the steel, so it stands 4 mm proud
    // on both faces, with 3 cm of frame round it.
    shell.trim += (pane({0.76f, 0.26f}, 0.116f, kSteel) + pane({0.7f, 0.2f}, 0.124f, kGlassDark)).PairedX();
    shell.trim += BevelBox({0.1f, 0.04f, 0.05f}, 0.012f, kOrange).At(-0.3f, 2.53f, 2.02f).Repeated(3, {0.3f, 0, 0});
}

Model RoofLoad() {
    const float rail = kRoof + 0.17f;
    // One half of the rack. Its rear rail ends at x = 0, where the mirrored half meets it.
    const Model rack{
        Tube({{0.8f, kRoof, -0.9f}, {0.8f, rail, -1}, {0.8f, rail, -2.75f}, {0, rail, -2.75f}}, 0.018f, kSteel, 5),
        Rod({0.8f, kRoof - 0.02f, -1.6f}, {0.8f, rail, -1.6f}, 0.014f, kSteel, 4).Repeated(3, {0, 0, -0.56f})};
    // A centimetre larger than the case in height and length, so that it shows on the outside. It
    // is joined to the case before the turn and so stays aligned with it.
    const Model strap = Box({0.04f, 0.3f, 0.64f}, kCharcoal).At(0.24f, 0, 0).PairedX();
    const Model roll = Cylinder(0.15f, 1.2f, kOlive, 8) +
                       Cylinder(0.156f, 0.05f, kLeather, 8).At(0, -0.35f, 0).Repeated(2, {0, 0.7f, 0});
    // Boxes and rolls have their origin in the middle, so each is lifted by half its height to
    // rest on the roof: 0.14 for the case of 0.28, and 0.15 for the roll of that radius.
    return {
        rack.PairedX(),
        (BevelBox({0.85f, 0.28f, 0.62f}, 0.04f, kLeather) + strap).Turned(0, 8, 0).At(-0.22f, kRoof + 0.14f, -2.25f),
        BevelBox({0.36f, 0.34f, 0.5f}, 0.02f, kWoodPale).Turned(0, -6, 0).At(0.52f, kRoof + 0.17f, -2.3f),
        roll.Turned(0, 5, 90).At(0, kRoof + 0.15f, -1.55f),
        Taper({0.6f, 0.6f}, {0.5f, 0.5f}, 0.1f, kConcrete).At(0, kRoof + 0.05f, -0.2f),
        Rod({kHalfWidth + 0.03f, kLintel + 0.11f, -2.4f}, {kHalfWidth + 0.03f, kLintel + 0.11f, 0.45f}, 0.06f, kOrange,
            8)};
}

/// Thinner than the grid of the coarse copy.
Model Aerial() {
    return Rod({0.7f, kRoof - 0.02f, 0.9f}, {0.7f, kRoof + 0.75f, 0.72f}, 0.007f, kIron, 4);
}

/// Built facing +Z on z = 0.
Model TailDetails() {
    const Model ladder{
        Tube({{0.15f, 0.8f, 0}, {0.15f, 0.8f, 0.09f}, {0.15f, kRoof + 0.1f, 0.09f}, {0.15f, kRoof + 0.17f, -0.2f}},
             0.016f, kSteel, 5)
            .PairedX(),
        Rod({-0.15f, 1.3f, 0.09f}, {0.15f, 1.3f, 0.09f}, 0.013f, kSteel, 4).Repeated(6, {0, 0.27f, 0})};
    // BuildCamper turns all this by 180 degrees, so X changes sign. The window at 0.2 ends up at
    // -0.2, in line with the curtain inside, and the ladder at -0.64 ends up on the right, within
    // the collider on the back.
    return {ExtrudeZ(RoundedRectangle({1.16f, 0.62f}, 0.08f, 2), 0.03f, kSteel).At(0.2f, 2.05f, 0),
            ExtrudeZ(RoundedRectangle({1.08f, 0.54f}, 0.06f, 2), 0.04f, kGlassDark).At(0.2f, 2.05f, 0),
            Block({-0.32f, 1.8f, 0}, {-0.1f, 2.3f, 0.024f}, kMustard.Shaded(0.7f)).Repeated(2, {0.82f, 0, 0}),
            ladder.At(-0.64f, 0, 0),
            NumberPlate("LAST 1L").At(0, 0.72f, 0.01f),
            Lettering("WANDERER", 0.09f, kTealDark).At(0.2f, 2.48f, 0.006f)};
}

/// On the back, in the shell's frame.
Model SpareWheel(int sides) {
    // The turn points the axle along Z. The sides are a parameter because the shell keeps a fine
    // and a plain copy.
    return CarWheel(WheelStyle::Steel, 0.35f, 0.2f, kCream, sides).Turned(0, 90, 0).At(-0.22f, 1.22f, kTail - 0.11f);
}

Model Underside() {
    // The tread has the same extent as the last box that Colliders lists, so a change to one calls
    // for the same change to the other.
    const Model step{
        Block({kHalfWidth - 0.1f, 0.27f, kDoorRear + 0.08f}, {kHalfWidth + 0.24f, 0.31f, kDoorFront - 0.08f}, kIron),
        Block({kHalfWidth - 0.08f, 0.3f, kDoorRear + 0.08f}, {kHalfWidth - 0.04f, 0.5f, kDoorFront - 0.08f}, kIron)};
    // Tray and filler are modelled round their own origins and moved to kBatteryTray and kFiller,
    // which Fittings shares. The battery itself is left out here, and its leads hang loose over
    // the empty tray.
    const Model tray{Block({-0.05f, 0, -0.19f}, {0.14f, -0.025f, 0.19f}, kIron),
                     Block({-0.08f, 0, -0.2f}, {-0.035f, 0.3f, 0.2f}, kRubber),
                     Block({0.125f, 0, -0.19f}, {0.14f, 0.05f, 0.19f}, kRustDark),
                     Tube({{-0.04f, 0.28f, 0.1f}, {0.03f, 0.29f, 0.1f}, {0.05f, 0.22f, 0.1f}}, 0.011f, kRed, 4),
                     Tube({{-0.04f, 0.28f, -0.1f}, {0.03f, 0.29f, -0.1f}, {0.05f, 0.22f, -0.1f}}, 0.011f, kIron, 4)};
    const Model filler{BevelBox({0.03f, 0.24f, 0.24f}, 0.01f, kCharcoal),
                       Cylinder(0.07f, 0.09f, kRed, 8).Turned(0, 0, 90), Box({0.12f, 0.025f, 0.11f}, kChrome)};
    // The tailpipe ends at (-0.7, 0.32, kTail - 0.12), which is also where body.exhaust is set.
    return {Block({-0.58f, 0.32f, kTail + 0.1f}, {0.58f, 0.56f, kNose - 0.1f}, kRubber),
            Block({0.7f, 0.14f, kRearAxle - 0.52f}, {1.06f, 0.5f, kRearAxle - 0.5f}, kRubber).PairedX(),
            Rod({-0.7f, 0.36f, kTail + 0.7f}, {-0.7f, 0.32f, kTail - 0.12f}, 0.04f, kRustDark),
            step,
            tray.At(kBatteryTray),
            filler.At(kFiller)};
}

/// Over the filler.
Model FillerLabel() {
    return Lettering("FUEL", 0.045f, kCream).Turned(0, 90, 0).At(0.004f, 0.155f, 0);
}

// The body is passed along with the trim, as a pair of lamps adds to both. Positions are those of
// the right-hand lamp.
void AddLamps(CarBody& body, Bodywork& shell) {
    AddGrille(shell, {1.0f, 0.34f}, 5, {0, 0.93f, kNose});
    Model& trim = shell.trim;
    AddLampPair(body, trim, LampKind::Head, {0.72f, 0.98f, kNose}, {0.23f, 0.23f});
    AddLampPair(body, trim, LampKind::Indicator, {0.72f, 0.77f, kNose}, {0.2f, 0.07f});
    AddLampPair(body, trim, LampKind::Indicator, {0.95f, 1.12f, kTail}, {0.15f, 0.1f});
    AddLampPair(body, trim, LampKind::Tail, {0.95f, 0.94f, kTail}, {0.15f, 0.2f});
    AddLampPair(body, trim, LampKind::Reverse, {0.95f, 0.77f, kTail}, {0.15f, 0.08f});
}

std::vector<BodyBox> Colliders() {
    // Walls are thicker than they look, and overlap, so that nothing slips through at speed.
    constexpr float kWall = kHalfWidth - 0.1f;
    // The right wall comes in two boxes, behind and ahead of the side door, which leaves the
    // doorway free to walk through.
    std::vector<BodyBox> boxes{
        BoxBetween({-kHalfWidth, kSkirt, kTail - 0.1f}, {kHalfWidth, kFloor, kCabRear}),
        BoxBetween({-kCabHalfWidth, kSkirt, kCabRear}, {kCabHalfWidth, kFloor, 1.72f}),
        BoxBetween({-kCabHalfWidth, kSkirt, 1.72f}, {kCabHalfWidth, kBelt - 0.04f, kNose + 0.1f}),
        BoxBetween({-0.9f, kBelt - 0.04f, 1.82f}, {0.9f, kCabRoof, 1.92f}),
        BoxBetween({-kHalfWidth, kCabRoof, kCabRear}, {kHalfWidth, kRoof, 2.05f}),
        BoxBetween({-kHalfWidth, kRoof - 0.08f, kTail}, {kHalfWidth, kRoof + 0.04f, kCabRear}),
        BoxBetween({-kHalfWidth, kFloor, kTail - 0.05f}, {kHalfWidth, kRoof, kTail + 0.1f}),
        // The spare wheel and the ladder on the back, so that a walker's eye stays out of the tyre.
        BoxBetween({-0.6f, 0.85f, kTail - 0.24f}, {0.82f, kRoof, kTail}),
        BoxBetween({-kHalfWidth, kFloor, kTail}, {-kWall, kRoof, kCabRear}),
        BoxBetween({kWall, kFloor, kTail}, {kHalfWidth, kRoof, kDoorRear}),
        BoxBetween({kWall, kFloor, kDoorFront}, {kHalfWidth, kRoof, kCabRear}),
        BoxBetween({-kCabHalfWidth, kFloor, kCabRear}, {-0.92f, kCabRoof, 1.85f}),
        BoxBetween({0.92f, kFloor, kCabRear}, {kCabHalfWidth, kCabRoof, 1.85f}),
        BoxBetween({kWall, 0.27f, kDoorRear + 0.08f}, {kHalfWidth + 0.24f, 0.31f, kDoorFront - 0.08f})};
    std::ranges::copy(FurnitureBoxes(), std::back_inserter(boxes));
    return boxes;
}

BodyPanel BumperPanel(const char* name, PanelKind kind, float halfWidth, float z) {
    // The bar is modelled for the front, and the sign of z turns its depth round for the rear. It
    // gets its rust here, since the weathering in BuildCamper reaches neither trim nor this
    // separate Bodywork.
    const Vec3 mount{0, 0.53f, z};
    const Model bar = Bumper(halfWidth, 0.18f, kSteel).Weathered(kRust, 0.3f, 0.5f) +
                      BevelBox({0.08f, 0.26f, 0.08f}, 0.02f, kRubber).At(0.45f, 0, 0.1f).PairedX();
    return Bodywork{.trim = bar.Scaled({1, 1, Sign(z)}).At(mount)}.ToPanel(name, kind, mount, kForward);
}

/// How far from the cab's side the driver gets out: far enough that, turned to his door, he sees all of its window
/// and its frame, not the cab from within the frame.
constexpr float kClearOfTheCab = 0.9f;

// Call it once the door has been weathered, as the panel is made from the door's paint as it
// stands. Points with a y of 0 are on the ground outside, while those at kFloor are inside the
// van.
CamperFittings Fittings(const Bodywork& door) {
    return {.sideDoor = door.ToPanel("Side Door", PanelKind::Door, {kHalfWidth, kFloor, kDoorFront}, kUp),
            .doorstep = {kHalfWidth + 0.9f, 0, (kDoorRear + kDoorFront) / 2 - 0.05f},
            .standPoint = {0.2f, kFloor, -0.1f},
            .driverStep = {-kCabHalfWidth - kClearOfTheCab, 0, kDriverSeat.z},
            .seat = BoxBetween({-0.84f, 0.9f, 0.42f}, {-0.16f, 1.86f, 1.5f}),
            .cabDoor = BoxBetween({kCabHalfWidth, 0.6f, kCabRear + 0.05f}, {kCabHalfWidth + 0.12f, 2, 1.55f}),
            .seatGuard = BoxBetween({-0.92f, kDriverSeat.y, 0.62f}, {0.92f, 1.8f, 0.9f}),
            .curtainGuard = BoxBetween({-0.98f, 1.3f, kCabRear - 0.11f}, {0.98f, kCabRoof, kCabRear}),
            .radio = {kRadio - kForward * 0.05f, {0.42f, 0.3f, 0.3f}},
            .filler = {kFiller, {0.24f, 0.5f, 0.5f}},
            // Tall enough that a look a little over the tray, towards the door's front edge, still finds it.
            .batteryBay = {kBatteryTray + Vec3{0.06f, 0.32f, 0}, {0.3f, 0.76f, 0.56f}},
            .battery = kBatteryTray + kRight * 0.045f,
            .suppliesBay = {kTableTop + kUp * 0.2f, {0.66f, 0.46f, 0.8f}},
            .supplies = kTableTop,
            .ceilingLamp = kCeilingLamp};
}

std::pair<CarBody, CamperFittings> BuildCamper() {
    const Model interior = Interior();
    CarBody body{.name = "Camper", .colliders = Colliders()};
    Furnish(body, interior);
    Bodywork shell, bonnet, door;
    AddLivingBox(shell, door);
    AddCab(shell, bonnet);
    AddAlcove(shell);
    AddLamps(body, shell);
    shell.trim += {RoofLoad(), Underside()};
    // The tail was modelled facing +Z on z = 0, so it is turned first and then moved to kTail.
    // Moving it first would swing it round to the nose.
    shell.details += {Aerial(), TailDetails().Turned(0, 180, 0).At(0, 0, kTail), FillerLabel().At(kFiller)};
    shell.fineDetails += SpareWheel(kWheelSides);
    shell.plainDetails += SpareWheel(kGlimpsedWheelSides);
    // Has to follow the Add calls, or later paint would stay new, and come before Clad and
    // ToPanel, which use the result. Trim and glass keep their colours.
    for (Bodywork* part : {&shell, &bonnet, &door}) {
        for (Model* paint : {&part->paint, &part->hull.paint, &part->coarseHull.paint}) *paint = Worn(*paint);
    }

    Clad(body, shell);
    // Measured from the shell's paint and fine hull, so that mirrors, step and roof load do not
    // enlarge it.
    body.bounds = (shell.paint + shell.hull.paint).GetBounds();
    // The side door is missing from this list because it goes out with the fittings.
    body.panels = {bonnet.ToPanel("Bonnet", PanelKind::Bonnet, {0, kBelt, kScreenFoot}, kRight),
                   BumperPanel("Front Bumper", PanelKind::FrontBumper, kCabHalfWidth + 0.02f, kNose),
                   BumperPanel("Rear Bumper", PanelKind::RearBumper, kHalfWidth + 0.03f, kTail)};
    body.wheels = MakeWheels(WheelStyle::Steel, kCream, kWheelRadius, 0.26f, 1.84f, kWheelbase);
    // One model gives two meshes, the simplified one for a view from outside.
    const Model steeringWheel = SteeringWheel(0.2f, kCream);
    body.steeringWheel = ToMesh(steeringWheel);
    body.steeringWheelFromOutside = ToMesh(steeringWheel.Simplified(kGlimpsedInteriorCell));
    body.steeringWheelPosition = kInstruments + Vec3{0, -0.05f, -0.22f};
    body.steeringWheelRotation = Euler(35, 0, 0);
    body.driverSeat = kDriverSeat;
    body.driverEye = kDriverSeat + Vec3{0, 0.72f, 0};
    body.instruments = kInstruments;
    body.exhaust = {-0.7f, 0.32f, kTail - 0.12f};
    body.hitch = {0, 0.42f, kTail - 0.3f};
    body.roofTop = {0, kRoof, 1};
    body.bootTop = {0, kRoof, kTail + 0.15f};
    return {body, Fittings(door)};
}

const std::pair<CarBody, CamperFittings>& BuiltCamper() {
    // Built on the first call and kept until the program ends, so the references handed out below
    // stay valid, and both come from the same build.
    static const auto built = BuildCamper();
    return built;
}

}  // namespace

const CarBody& CamperBody() {
    return BuiltCamper().first;
}

const CamperFittings& GetCamperFittings() {
    return BuiltCamper().second;
}

}  // namespace ll::models
