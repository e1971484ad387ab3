/*
 * Raises the empty shell of a house from a floor plan and makes the burnt ruin that can take its
 * place. The HouseBuilder constructor calls the Add methods, which sort what they make into models
 * for the outside, the inside, the lamps and the panes, while the shapes that block movement go
 * into design.solid. On the way the design also collects what a fire leaves: a slab, weeds, the
 * feet of the walls and the place of the chimney. BurntDown later needs only that finished design
 * and a seed.
 */
#include <limits>

#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solids.h"
#include "content/models/scenery/Furniture.h"
#include "content/models/scenery/Nature.h"
#include "content/models/scenery/Props.h"
#include "content/road/builder/Fittings.h"
#include "content/road/houses/HouseBuilder.h"
#include "platform/math/RandomSource.h"

namespace ll::road {

using namespace kit;
using namespace models;
using namespace palette;

namespace {

// Walls, partitions and porch stand on marks at this height, so their own y = 0 is the floor and
// not the ground.
constexpr float kFloor = HouseDesign::kFloor;
constexpr float kWall = 0.2f;
constexpr float kPorchDepth = 2.2f;
constexpr float kPorchHalfWidth = 3;
constexpr float kRoofRise = 2;
/// How high the mud of the yard reaches up the boards.
constexpr float kSplash = 0.8f;
// The sill at 0.96 is also where the panelling of Lining ends and the wallpaper starts; change
// both together.
constexpr Opening kWindow{.width = 1.2f, .bottom = 0.96f, .top = 2.16f};
/// Wide enough for the navigation mesh to pass.
constexpr Opening kDoorway{.width = 1.36f, .bottom = 0, .top = 2.16f};
/// Lamplight as it looks from the road by day, warmer than the sun on the boards.
constexpr Color kLampLit = Color::Hex(0xffb547);

// Takes over the mark's turn as well as its place, so a part can be modelled around its own origin
// and facing +Z.
void Merge(Model& whole, const Model& part, const Mark& mark) {
    whole.Add(part, mark.position, mark.Rotation());
}

// Works on its own copy, so the shared kWindow and kDoorway keep their x.
Opening At(Opening opening, float x) {
    opening.x = x;
    return opening;
}

/// Wallpaper above panelling, on the face of a block that looks along -Z. It darkens towards floor and ceiling.
Model Lining(const Bounds& block, const Color& wallpaper) {
    // Heights from the floor: skirting up to 0.12, panels up to 0.9, a rail up to 0.96, then
    // wallpaper to the ceiling.
    constexpr float kSkirting = 0.12f, kDado = 0.9f, kRail = 0.96f, kStripe = 0.3f;
    // 4 mm in front of the block, so that the lining and the block's own face do not share a
    // plane.
    const float z = block.min.z - 0.004f;
    Model lining;
    // Cuts each band to the block and drops it when nothing is left, so the same calls serve a
    // full-height block, one under a window and one over a door.
    const auto band = [&](float left, float right, float bottom, float top, const Color& color) {
        left = std::max(left, block.min.x), right = std::min(right, block.max.x);
        bottom = std::max(bottom, block.min.y), top = std::min(top, block.max.y);
        if (top > bottom && right > left)
            lining.AddQuad({left, bottom, z}, {left, top, z}, {right, top, z}, {right, bottom, z}, color);
    };
    band(block.min.x, block.max.x, 0, kSkirting, kWoodDark);
    band(block.min.x, block.max.x, kDado, kRail, kWoodDark);
    // Stripes are counted from the middle of the wall and not from the block's edge, so they run
    // on unbroken from block to block. A block that starts at x = -1 gives floor(-3.33) = -4: the
    // stripe from -1.2 to -0.9, cut to begin at -1. An odd negative i leaves -1 from i % 2, which
    // still counts as true, so the two shades keep alternating across zero.
    for (int i = static_cast<int>(std::floor(block.min.x / kStripe)); i * kStripe < block.max.x; ++i) {
        band(i * kStripe, (i + 1) * kStripe, kSkirting, kDado, kWood.Shaded(i % 2 ? 1 : 1.08f));
        band(i * kStripe, (i + 1) * kStripe, kRail, HouseBuilder::kCeiling, wallpaper.Shaded(i % 2 ? 1 : 0.955f));
    }
    // The factor is 1 at half the room's height and falls to 0.8 at floor and ceiling. It is
    // worked out from each corner's height, so neighbouring blocks agree where they meet.
    for (Face& face : lining.faces) {
        for (int i = 0; i < 3; ++i)
            face.colors[i] =
                face.colors[i].Shaded(1 - 0.2f * Square(face.corners[i].y / HouseBuilder::kCeiling * 2 - 1));
    }
    return lining;
}

// Each post is centred at 0.72 and spans 0.66 to 0.78, so it laps 2 cm over the edge of the
// opening at 0.68 and hides the cut end of the wall. The lintel is 2 cm deeper than the posts,
// which keeps their faces out of one plane.
Model DoorFrame() {
    return Box({0.12f, kDoorway.top, kWall + 0.12f}, kCream)
               .At(kDoorway.width / 2 + 0.04f, kDoorway.top / 2, 0)
               .PairedX() +
           Box({kDoorway.width + 0.3f, 0.14f, kWall + 0.14f}, kCream).At(0, kDoorway.top + 0.05f, 0);
}

/// Boards that run along Z, with their tops at y = 0.
Model Floorboards(const Vec2& size, const Color& wood) {
    // The fixed seed gives the same boards for the same size each time.
    RandomSource random(3);
    // Rounds to whole boards and lets their width give way: 7.5 m makes 31 boards of about 0.242
    // m.
    const int count = RoundToInt(size.x / 0.24f);
    Model boards;
    for (int i = 0; i < count; ++i) {
        const float left = size.x * (static_cast<float>(i) / count - 0.5f),
                    right = size.x * ((i + 1.0f) / count - 0.5f);
        // Two planks make up each strip, and their joint falls at random within 30% of the length
        // from the middle, so the joints do not line up across the floor.
        const float joints[] = {-size.y / 2, size.y * random.Range(-0.3f, 0.3f), size.y / 2};
        for (int j = 0; j < 2; ++j) {
            boards.AddQuad({left, 0, joints[j]}, {left, 0, joints[j + 1]}, {right, 0, joints[j + 1]},
                           {right, 0, joints[j]}, wood.Shaded(random.Range(0.86f, 1.08f)));
        }
    }
    return boards;
}

/// What a fire leaves of a block of wall: low enough to hide under a window, thin enough to hide in the wall.
Model Stump(const Bounds& block, RandomSource& random) {
    // The margin keeps the stump clear of the block's two ends, within the wall that may stand
    // around it.
    constexpr float kPlank = 0.3f, kMargin = 0.05f;
    const float left = block.min.x + kMargin, right = block.max.x - kMargin;
    // At least one plank, so that the division by planks below is sound for a narrow block too.
    const int planks = std::max(1, RoundToInt((right - left) / kPlank));
    // The outline starts with the bottom edge from right to left; the loop then adds the jagged
    // top from left to right, which closes the ring without crossing itself.
    Profile edge = {{right, -0.1f}, {left, -0.1f}};
    // The fourth power of the random value keeps the burnt edge low with a few tall splinters: 0.5
    // becomes 0.0625, which gives about 0.17 of the height, or 0.34 m of 2 m. At 0.95 at the
    // utmost, the edge stays under the top of the block, and so under a window sill.
    for (int i = 0; i <= planks; ++i) {
        edge.emplace_back(Lerp(left, right, static_cast<float>(i) / planks),
                          std::min(block.max.y, 2.0f) * Lerp(0.12f, 0.95f, Square(Square(random.Value()))));
    }
    // 8 cm thick inside a wall of 20 cm, so a standing wall covers it on both sides.
    return ExtrudeZ(edge, 0.08f, Lerp(kCharcoal, kWoodDark, random.Range(0.2f, 0.7f))).Varied(0.1f);
}

/// Its base, its shoulders and its stack, up to `height` of the whole `top`.
Model ChimneyShape(float top, float height = std::numeric_limits<float>::max()) {
    // The base ends at 2 m or at the break, whichever is lower, and starts half a metre below the
    // ground.
    Model shape = Block({-0.38f, -0.5f, -0.75f}, {0.42f, std::min(height, 2.0f), 0.75f}, kBrick);
    // Shoulders fill 2.0 to 2.8, so they come only with a stack above them. A height of 3.6 gives
    // base, shoulders and a stack from 2.8 to 3.6; a height of 1.4 gives a base cut off at 1.4;
    // anything from 2 to 2.8 gives the full base alone.
    if (height > 2.8f) {
        shape += Taper({0.8f, 1.5f}, {0.7f, 0.75f}, 0.8f, kBrick).At(0, 2.4f, 0);
        shape += Block({-0.35f, 2.8f, -0.37f}, {0.35f, std::min(height, top), 0.37f}, kBrick);
    }
    return shape;
}

/// A standing house's, with its capstones.
Model WholeChimney(float top) {
    // Divided before it is varied, so that the variation works on small faces instead of whole
    // sides.
    return ChimneyShape(top).Subdivided(0.9f).Varied(0.07f) + Box({0.85f, 0.16f, 0.9f}, kRock).At(0, top, 0) +
           Box({0.45f, 0.2f, 0.5f}, kCharcoal).At(0, top + 0.02f, 0);
}

/// Broken off at `height`, with loose bricks on the break unless it stands nearly whole. All of it lies within the
/// whole chimney, which a house that stands over the ruin shows instead.
Model BrokenChimney(float top, float height, std::uint32_t seed) {
    // Even an unbroken stack ends 5 cm short of the top. The capstone of the whole chimney reaches
    // 8 cm below the top, so it hides that end.
    constexpr float kNearlyWhole = 0.05f;
    RandomSource random(seed);
    Model chimney = ChimneyShape(top, std::min(height, top - kNearlyWhole)).Subdivided(0.9f).Varied(0.07f, seed);
    if (height >= top - kNearlyWhole) return chimney;
    for (int i = 0; i < 3; ++i) {
        // At these sizes and offsets a brick reaches at most 0.25 m from the middle, well inside
        // the stack's half width of 0.35.
        const Vec3 brick{random.Range(0.14f, 0.22f), random.Range(0.1f, 0.28f), random.Range(0.14f, 0.22f)};
        // Each brick is sunk 4 cm into the break so that it does not seem to float.
        chimney += Box(brick, Lerp(kBrick, kCharcoal, random.Range(0.3f, 0.8f)))
                       .At(random.Range(-0.14f, 0.14f), height + brick.y / 2 - 0.04f, random.Range(-0.12f, 0.12f));
    }
    return chimney;
}

}  // namespace

// Starts from a copy of what the design says is left, then adds a stump for each wall foot and one
// chimney. The design itself is not changed, so one house can burn down in many ways, and the same
// seed gives the same ruin again.
Ruin BurntDown(const HouseDesign& design, std::uint32_t seed) {
    RandomSource random(seed);
    Ruin ruin{design.ruin, design.ruinSolid};
    for (const auto& [block, mark] : design.wallFeet) {
        Merge(ruin.looks, Stump(block, random), mark);
        // The obstacle is a plain block half a metre high and as thick as the wall, whatever the
        // jagged outline of the stump.
        Merge(ruin.solid, Block(block.min, {block.max.x, 0.5f, block.max.z}, kWhite), mark);
    }
    // Standing one time in three; else the stack has fallen, or all of it down to the hearth.
    const float top = design.chimneyTop;
    // The second chance is drawn only when the first fails, which makes about a third for each
    // outcome. The middle range breaks within the stack, which starts at 2.8, and stays 0.7 under
    // the top, leaving room for the loose bricks; the last range leaves a part of the base.
    const float height = random.Chance(0.34f)  ? top
                         : random.Chance(0.5f) ? random.Range(3.4f, top - 0.7f)
                                               : random.Range(0.9f, 1.8f);
    // Inside the standing house's own, so that the two never fight over a pixel.
    const Vec3 within{0.985f, 1, 0.985f};
    ruin.looks += BrokenChimney(top, height, seed).Scaled(within).At(design.chimneyFoot);
    // Uses the same height as the looks, but at full width and without the loose bricks.
    ruin.solid += ChimneyShape(top, height).At(design.chimneyFoot);
    return ruin;
}

// Plan and colours must be in place before the first Add call, since these methods read them from
// the members. Each wall gets a mark that turns its local +Z to the yard, and with it the boards,
// while the lining looks into the room.
HouseBuilder::HouseBuilder(FloorPlan floorPlan, const HouseColors& paints)
    : plan(std::move(floorPlan)), colors(paints) {
    design.paint = colors.accent;
    design.size = {plan.size.x, kFloor + kCeiling, plan.size.y};
    // Marks run along the middle of a wall's thickness: a plan of 7.5 by 6 gives 3.65 and 2.9, so
    // the outer faces lie exactly on the plan's edge.
    const Vec2 middle = (plan.size - kWall) * 0.5f;
    AddOuterWall(plan.size.x, {{0, kFloor, middle.y}, 0}, plan.frontWindows, true);
    // Turned by 180 degrees, so x runs the other way here: a back window at 1.75 sits at x = -1.75
    // of the house.
    AddOuterWall(plan.size.x, {{0, kFloor, -middle.y}, 180}, plan.backWindows, false);
    // The side walls fit between the front and back walls, hence two thicknesses less. Every plan
    // gets one window here, 0.9 m from the middle towards the front.
    AddOuterWall(plan.size.y - 2 * kWall, {{-middle.x, kFloor, 0}, -90}, {0.9f}, false);
    AddOuterWall(plan.size.y - 2 * kWall, {{middle.x, kFloor, 0}, 90}, {}, false);
    for (float x : plan.partitions) AddPartition(x);
    AddFloorAndCeiling();
    AddPorch();
    AddRoofAndChimney();
    AddRuin();
    AddFoot();
}

// 1 cm off the inner face of the wall and facing the room. For a plan 6 m deep that is z = 0.21 -
// 3 = -2.79.
FloorSpot HouseBuilder::AtBack(float x) const {
    return {x, kWall + 0.01f - plan.size.y / 2, 0};
}

// The back spot mirrored, so the gap to the wall is set in one place.
FloorSpot HouseBuilder::AtFront(float x) const {
    return {x, -AtBack(x).z, 180};
}

// Heading 90 turns the back of whatever stands here to the left wall.
FloorSpot HouseBuilder::AtLeft(float z) const {
    return {kWall + 0.01f - plan.size.x / 2, z, 90};
}

FloorSpot HouseBuilder::AtRight(float z) const {
    return {-AtLeft(z).x, z, -90};
}

void HouseBuilder::AddFloorAndCeiling() {
    const Vec3 half{plan.size.x / 2, 0, plan.size.y / 2};
    inside += Floorboards(plan.size, kWood.Shaded(1.1f)).At(0, kFloor, 0);
    inside += Box({0.14f, 0.14f, plan.size.y - 0.1f}, kWoodDark)
                  .At(0.9f - half.x, kFloor + kCeiling - 0.07f, 0)
                  .Repeated(static_cast<int>(plan.size.x / 2.2f) + 1, {2.15f, 0, 0});
    // half has no height, so it spreads the slab in x and z only. The 0.99 draws its edges in
    // behind the outer faces of the walls.
    const Model ceiling = Block(kUp * (kFloor + kCeiling - 0.02f) - half * 0.99f,
                                kUp * (kFloor + kCeiling + 0.05f) + half * 0.99f, kCream);
    outside += ceiling;
    // Corner boards, 6 cm proud of the plan, cover the line where the clapboards of two walls
    // meet.
    outside += Block({half.x - 0.16f, kFloor - 0.05f, half.z - 0.16f},
                     {half.x + 0.06f, kFloor + kCeiling, half.z + 0.06f}, kCream)
                   .PairedX()
                   .PairedZ();
    inside += Box({0.1f, kCeiling, 0.1f}, kWoodDark)
                  .At(half.x - kWall, kFloor + kCeiling / 2, half.z - kWall)
                  .PairedX()
                  .PairedZ();
    // The floorboards are bare quads; what carries a walker is this block from the ground up to
    // the floor.
    design.solid += ceiling + Block(-half, half + kUp * kFloor, kWhite);
}

// Cuts the wall into blocks around its openings, then gives each block boards outside, lining
// inside and a plain core as the obstacle. Openings are placed along the wall's own x, measured
// from its middle.
void HouseBuilder::AddOuterWall(float length, const Mark& mark, const std::vector<float>& windows, bool hasDoor) {
    std::vector<Opening> openings;
    for (float x : windows) {
        openings.push_back(At(kWindow, x));
        // AddWindow expects the centre of the opening, here 1.56 m above the floor.
        AddWindow(mark * Mark{{x, (kWindow.bottom + kWindow.top) / 2, 0}});
    }
    if (hasDoor) {
        openings.push_back(kDoorway);
        // The doorway was appended last but belongs between the windows on its two sides. On a
        // wall without a door the order of the plan is kept as it is.
        std::ranges::sort(openings, {}, &Opening::x);
        Merge(outside, DoorFrame(), mark);
        // The door stands open, flat against the wall.
        const Model door = PanelDoor({kDoorway.width - 0.1f, kDoorway.top - 0.04f}, colors.accent)
                               .At(kDoorway.width / 2 - 0.05f, 0, 0);
        // The door was shifted by half its width first, so the turn swings it about its hinge at x
        // = 0. It is merged into the looks only and does not stand in anyone's way.
        Merge(outside, door.Turned(0, -6, 0).At(kDoorway.width / 2 + 0.06f, 0.02f, kWall / 2 + 0.1f), mark);
    }

    for (const Bounds& block : WallBlocks({length, kCeiling, kWall}, openings)) {
        const Model core = Block(block.min, block.max, colors.boards.Shaded(0.8f));
        Model face = Splashed(Clapboards(block, colors.boards, 5), kSplash, kDirt);
        // Only blocks that reach the floor get a skirting; those above a window or the door do
        // not.
        if (block.min.y <= 0) face += Skirting(block, -0.14f, 0.17f, Lerp(colors.boards, kWoodDark, 0.55f));
        // The core loses its inner face, because the lining covers it.
        Merge(outside, core.Without([](const Face& face) {
            return face.Normal().z < -0.5f;
        }) + face + Lining(block, colors.wallpaper),
              mark);
        Merge(design.solid, core, mark);
        // Remembers the blocks that touch the floor for BurntDown; a lintel would leave a stump
        // hanging in the air.
        if (block.min.y <= 0) design.wallFeet.emplace_back(block, mark);
    }
}

// Dresses one opening around its centre: frame and shutters outside, curtains inside, lamplight
// and glass in models of their own.
void HouseBuilder::AddWindow(const Mark& mark) {
    const Vec2 size{kWindow.width, kWindow.top - kWindow.bottom};
    const Model shutter =
        Box({0.42f, size.y, 0.05f}, colors.accent) +
        Box({0.3f, 0.05f, 0.07f}, colors.accent.Shaded(0.75f)).At(0, -0.45f, 0).Repeated(6, {0, 0.18f, 0});
    Merge(outside,
          WindowFrame(size, kWall + 0.12f, kCream) + shutter.At(size.x / 2 + 0.28f, 0, kWall / 2 + 0.07f).PairedX(),
          mark);
    // Turned about so that the curtains hang on the room's side of the wall.
    Merge(inside, Curtains(size, Lerp(colors.accent, kCream, 0.3f)).At(0, 0, kWall / 2).Turned(0, 180, 0), mark);
    // Behind the curtains, and turned to the yard alone, so that from indoors the window shows the day outside.
    const Vec2 half = size * 0.5f + 0.1f;
    const float z = -kWall / 2 - 0.2f;
    Model light;
    // The corners run the opposite way round to those in Lining, which turns this quad to +Z, the
    // yard.
    light.AddQuad({half.x, -half.y, z}, {half.x, half.y, z}, {-half.x, half.y, z}, {-half.x, -half.y, z}, kLampLit);
    Merge(lamps, light, mark);
    const Model pane = Polygon(RingAtZ(RoundedRectangle(size, 0.01f), 0), kGlass);
    Merge(panes, pane, mark);
    // The wall blocks leave a hole here, so the pane itself has to close it for anything that
    // moves.
    Merge(design.solid, pane, mark);
}

void HouseBuilder::AddPartition(float x) {
    const Mark mark{{x, kFloor, 0}, -90};
    // The partition's x runs towards the front of the house, so this puts the doorway 1.9 m from
    // the front: at 1.35 in a plan 6.5 m deep.
    const Opening doorway = At(kDoorway, plan.size.y / 2 - 1.9f);
    Merge(inside, DoorFrame().At(doorway.x, 0, 0), mark);
    for (const Bounds& block : WallBlocks({plan.size.y - 2 * kWall, kCeiling, kWall}, {doorway})) {
        // Only the two papered faces are drawn, and the door frame covers the cut ends; the full
        // block exists just as an obstacle.
        Merge(inside, Lining(block, colors.wallpaper).PairedZ(), mark);
        Merge(design.solid, Block(block.min, block.max, kWhite), mark);
    }
}

// Works from the outer face of the front wall at floor level, and models posts and rails for one
// side before mirroring them. The gap between -1.25 and 1.25 stays open for the step and the door.
void HouseBuilder::AddPorch() {
    constexpr float kPostHeight = 2.55f;
    const Mark mark{{0, kFloor, plan.size.y / 2}};
    const float x = kPorchHalfWidth - 0.1f, z = kPorchDepth - 0.1f;
    // The top lies 2 mm under the boards. It is left out of the looks, where the boards replace
    // it, but kept in the solid.
    const Model deck = Block({-kPorchHalfWidth, -0.7f, 0}, {kPorchHalfWidth, -0.002f, kPorchDepth}, kWoodDark);
    const Model step = Block({-1.1f, -0.7f, kPorchDepth}, {1.1f, -kFloor / 2, kPorchDepth + 0.45f}, kWoodGrey);
    // Two posts, at 2.9 and 1.25; the mirrored copy makes four.
    const Model post =
        Box({0.13f, kPostHeight, 0.13f}, kCream).At(x, kPostHeight / 2, z).Repeated(2, {1.25f - x, 0, 0});
    const Model baluster = Box({0.045f, 0.85f, 0.045f}, kCream).At(0, 0.425f, 0);
    const Model rails = {Beam({1.25f, 0.88f, z}, {x, 0.88f, z}, {0.09f, 0.06f}, kCream),
                         Beam({x, 0.88f, 0}, {x, 0.88f, z}, {0.09f, 0.06f}, kCream),
                         baluster.At(1.52f, 0, z).Repeated(5, {0.275f, 0, 0}),
                         baluster.At(x, 0, 0.3f).Repeated(6, {0, 0, 0.3f})};
    const Model roof = Sheeting({kPorchHalfWidth * 2 + 0.5f, kPorchDepth + 0.35f}, colors.roof, 6)
                           .Turned(6, 0, 0)
                           .At(0, kPostHeight + 0.14f, kPorchDepth / 2 + 0.2f);
    Merge(outside,
          {deck.Without([](const Face& face) { return face.Normal().y > 0.5f; }),
           Floorboards({kPorchHalfWidth * 2, kPorchDepth}, kWoodGrey.Shaded(1.15f)).At(0, 0, kPorchDepth / 2), step,
           (post + rails).PairedX(), roof, Box({x * 2, 0.16f, 0.1f}, kCream).At(0, kPostHeight - 0.08f, z)},
          mark);
    // Halfway between the two posts on the left, at x = -2.075, and at 2.39, the underside of the
    // beam.
    AddPorchLantern(mark * Mark{{-(x + 1.25f) / 2, kPostHeight - 0.16f, z}});

    // Plain blocks along the rails stand in for the balusters as obstacles, so nothing catches
    // between them.
    const Model railBlocks = Block({1.2f, 0, z - 0.06f}, {x, 0.95f, z + 0.06f}, kWhite) +
                             Block({x - 0.06f, 0, 0}, {x + 0.06f, 0.95f, z + 0.06f}, kWhite);
    Merge(design.solid, {deck, step, (post + railBlocks).PairedX()}, mark);
}

/// Hung from the porch's beam over the railing, where no walker comes up against it, and lit.
void HouseBuilder::AddPorchLantern(const Mark& beam) {
    // This kGlass is a length and hides the palette's colour of the same name within this method.
    // All heights below count down from the beam: chain to 0.3, cap to 0.42, glass to 0.74.
    constexpr float kChain = 0.3f, kGlass = 0.32f;
    const Model cage = {
        Box({0.03f, kChain, 0.03f}, kIron).At(0, -kChain / 2, 0),
        Taper({0.34f, 0.34f}, {0.12f, 0.12f}, 0.12f, kIron).At(0, -kChain - 0.06f, 0),
        Box({0.05f, kGlass, 0.05f}, kIron).At(0.12f, -kChain - 0.12f - kGlass / 2, 0.12f).PairedX().PairedZ(),
        Box({0.3f, 0.05f, 0.3f}, kIron).At(0, -kChain - 0.12f - kGlass, 0)};
    Merge(outside, cage, beam);
    // Goes to the lamps, apart from the iron cage, as the lit windows do.
    Merge(lamps, Box({0.22f, kGlass, 0.22f}, kLampLit).At(0, -kChain - 0.12f - kGlass / 2, 0), beam);
}

void HouseBuilder::AddRoofAndChimney() {
    const float eaves = kFloor + kCeiling;
    const auto gableBoard = [&](int row) {
        // Measures the gable's half width at the middle of the row, so the steps straddle the
        // slope. For a depth of 6 m, row 0 gives 3 * 0.94 = 2.82 and row 7 gives 3 * 0.1 = 0.3.
        // Eight rows reach 1.92 of the 2 m rise.
        const float half = plan.size.y / 2 * (1 - (row + 0.5f) * 0.24f / kRoofRise);
        return Clapboards({{-half, row * 0.24f + 0.001f, 0}, {half, (row + 1) * 0.24f, plan.size.x / 2}}, colors.boards,
                          9);
    };
    Model roof = GableRoof(plan.size, kRoofRise, colors.roof, colors.boards.Shaded(0.8f));
    for (int row = 0; row < 8; ++row) roof += gableBoard(row).Turned(0, 90, 0).PairedX();
    outside += roof.At(0, eaves, 0);

    const float top = eaves + kRoofRise + 0.8f;
    // Outside the right wall: the base reaches 0.38 back towards the house, which leaves 2 cm
    // between them.
    const Vec3 foot{plan.size.x / 2 + 0.4f, 0, 0};
    outside += WholeChimney(top).At(foot);
    design.solid += ChimneyShape(top).At(foot);
    // Kept for BurntDown, which must set the broken chimney on the very same spot.
    design.chimneyFoot = foot;
    design.chimneyTop = top;
    design.fittings.push_back(Smoke(foot + kUp * top, kChalk.WithAlpha(0.5f), 1));
}

/// Weeds and stones that the mower missed along the foot of the walls, which stay when the house burns.
void HouseBuilder::AddFoot() {
    constexpr int kPerWall = 6;
    // Seeded from the plan, so houses of one size share their weeds: 7.5 by 6 gives 805.
    RandomSource random(static_cast<std::uint64_t>(plan.size.x * 97 + plan.size.y * 13));
    const Vec2 half = plan.size * 0.5f;
    // Each wall comes with half its length, and its mark turns +Z away from the house, so a
    // positive z below is always out in the yard.
    const std::pair<Mark, float> walls[] = {{{{0, 0, half.y}, 0}, half.x},
                                            {{{0, 0, -half.y}, 180}, half.x},
                                            {{{-half.x, 0, 0}, -90}, half.y},
                                            {{{half.x, 0, 0}, 90}, half.y}};
    for (const auto& [wall, run] : walls) {
        for (int i = 0; i < kPerWall; ++i) {
            const float x = random.Range(-run, run);
            // The porch and its step take the middle of the front.
            if (wall.heading == 0 && std::abs(x) < kPorchHalfWidth + 0.2f) continue;
            const Vec3 foot{x, 0, random.Range(0.05f, 0.35f)};
            const auto seed = static_cast<std::uint32_t>(random.Range(1, 999));
            const Color blades = Lerp(kGrassOlive, kGrass, random.Value());
            // Added to the ruin and not to the outside, and without any solid, so nobody stumbles
            // over it.
            design.ruin.Add(GrassTuft(seed, blades).Scaled(random.Range(0.9f, 1.6f)), (wall * Mark{foot}).position,
                            Yaw(random.Range(0.0f, 360.0f)));
            if (random.Chance(0.4f)) {
                design.ruin.Add(Pebble(seed, Lerp(kRock, kConcrete, random.Value())).Scaled(random.Range(0.4f, 0.8f)),
                                (wall * Mark{foot + Vec3{0.25f, 0, 0.1f}}).position, Yaw(random.Range(0.0f, 360.0f)));
            }
        }
    }
}

// The slab's top is 4 cm under the floor, where a standing house covers it.
void HouseBuilder::AddRuin() {
    const Vec3 half{plan.size.x / 2 + 0.03f, 0, plan.size.y / 2 + 0.03f};
    const Model slab = Block(-half - kUp * 0.7f, half + kUp * (kFloor - 0.04f), kConcrete);
    design.ruinSolid += slab;
    // Divided first, so that each small face takes its own soot from the noise at its centre; only
    // faces that look up are blackened.
    design.ruin +=
        slab.Subdivided(1.6f)
            .PaintedBy([](const Face& face) {
                return face.Normal().y > 0.5f
                           ? Lerp(kCharcoal, kConcrete,
                                  PerlinNoise(face.Center().x * 0.5f + 9, face.Center().z * 0.5f + 9) * 1.6f - 0.4f)
                           : kConcrete;
            })
            .Varied(0.04f);
}

}  // namespace ll::road
