/*
 * Supplies the pieces of a building: solid wall blocks around openings, coverings for the +Z face
 * of such a block, windows, doors, roofs and braced towers. WallBlocks gives plain bounds, and
 * Clapboards and Skirting take one block at a time and lay their surface just in front of it.
 * Pieces are modelled facing one way and then turned to the other sides. Random shades come from
 * the seed that is passed in, so equal arguments give equal models.
 */
#include "content/models/scenery/Walls.h"

#include <span>

#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "platform/math/RandomSource.h"

namespace ll::models {

using namespace kit;
using namespace palette;

// Sweeps from left to right, with x as the end of what is already built. A wall 6 by 3 with one
// default opening gives four blocks: full height from -3 to -0.6 and from 0.6 to 3, and between
// them 0 to 0.95 and 2.1 to 3. Openings out of order would let a full-height block fill a hole
// that comes later in the list.
std::vector<Bounds> WallBlocks(const Vec3& size, const std::vector<Opening>& openings) {
    std::vector<Bounds> blocks;
    const auto add = [&](float left, float right, float bottom, float top) {
        // Drops empty pieces, so a door with its bottom at 0, or an opening that reaches the end
        // of the wall, leaves no block of zero size.
        if (right > left && top > bottom) blocks.push_back({{left, bottom, -size.z / 2}, {right, top, size.z / 2}});
    };
    float x = -size.x / 2;
    for (const Opening& opening : openings) {
        const float left = opening.x - opening.width / 2, right = opening.x + opening.width / 2;
        add(x, left, 0, size.y);
        add(left, right, 0, opening.bottom);
        add(left, right, opening.top, size.y);
        x = right;
    }
    add(x, size.x / 2, 0, size.y);
    return blocks;
}

Model Clapboards(const Bounds& block, const Color& paint, std::uint32_t seed) {
    constexpr float kBoard = 0.24f, kLap = 0.035f, kGap = 0.012f;
    const float left = block.min.x, right = block.max.x, z = block.max.z + kGap;
    Model boards;
    // Rows count from y = 0 and not from the block, so boards line up across the blocks around a
    // window. A block that starts at 0.95 begins with row 3, clipped to 0.95 to 0.96. Blocks
    // should not start below 0, where no boards are laid.
    for (int row = static_cast<int>(block.min.y / kBoard); row * kBoard < block.max.y; ++row) {
        const float bottom = std::max(row * kBoard, block.min.y), top = std::min((row + 1) * kBoard, block.max.y);
        // A fresh generator for each row gives blocks with the same seed the same shade along a
        // row. Squaring the value keeps many boards close to the paint.
        const Color color = Lerp(paint, kWoodGrey, Square(RandomSource(seed * 31 + row).Value()) * 0.3f);
        const std::size_t first = boards.faces.size();
        boards.AddQuad({left, bottom, z + kLap}, {right, bottom, z + kLap}, {right, top, z}, {left, top, z}, color);
        // Each board darkens into the shade of the one above.
        for (Face& face : std::span(boards.faces).subspan(first)) {
            // The exact comparison holds because the upper corners were given this very value of
            // top.
            for (int i = 0; i < 3; ++i) face.colors[i] = color.Shaded(face.corners[i].y == top ? 0.86f : 1);
        }
    }
    return boards;
}

Model Splashed(const Model& wall, float height, const Color& dirt) {
    Model splashed = wall;
    for (Face& face : splashed.faces) {
        for (int i = 0; i < 3; ++i) {
            // The blend falls off with the square: 0.55 at the ground, about 0.14 at half the
            // height and nothing from `height` upwards. Colours sit on corners, so a wall needs
            // corners at low heights for the splash to stay low. The height must be above zero.
            const float low = 1 - Clamp01(face.corners[i].y / height);
            face.colors[i] = Lerp(face.colors[i], dirt, low * low * 0.55f);
        }
    }
    return splashed;
}

Model Skirting(const Bounds& block, float bottom, float top, const Color& paint) {
    constexpr float kDepth = 0.045f;
    // The board spans 0.01 to 0.055 in front of the block, which covers the lower edges of
    // clapboards at 0.047.
    const float z = block.max.z + kDepth / 2 + 0.01f;
    // Only the face and the top edge are seen; the ends meet a corner, a door frame or the next board.
    return Block({block.min.x, bottom, z - kDepth / 2}, {block.max.x, top, z + kDepth / 2}, paint)
        .Without([](const Face& face) { return face.Normal().z < 0.5f && face.Normal().y < 0.5f; })
        .DarkenedBelow(0.8f);
}

Model PlankedBlock(const Vec3& size, const Color& paint, std::uint32_t seed) {
    RandomSource random(seed);
    constexpr float kFooting = -0.6f;
    Model block = Quad({-size.x / 2, size.y, -size.z / 2}, {-size.x / 2, size.y, size.z / 2},
                       {size.x / 2, size.y, size.z / 2}, {size.x / 2, size.y, -size.z / 2}, paint);
    for (int side = 0; side < 4; ++side) {
        // Each side is built facing +Z and then turned by quarters, so odd sides swap width and
        // depth.
        const float width = side % 2 ? size.z : size.x, z = (side % 2 ? size.x : size.z) / 2;
        // A width of 3 gives 6.67, rounded to 7 planks of about 0.43, which fill the side without
        // a remainder.
        const int planks = RoundToInt(width / 0.45f);
        Model wall;
        for (int i = 0; i < planks; ++i) {
            const float left = width * (static_cast<float>(i) / planks - 0.5f),
                        right = width * ((i + 1.0f) / planks - 0.5f);
            const Color color = Lerp(paint, kWoodGrey, Square(random.Value()) * 0.4f).Shaded(i % 2 ? 1 : 0.92f);
            wall.AddQuad({left, kFooting, z}, {right, kFooting, z}, {right, size.y, z}, {left, size.y, z}, color);
        }
        block.Add(wall, {}, Yaw(90.0f * side));
    }
    return block.DarkenedBelow(0.78f);
}

Model WindowFrame(const Vec2& size, float depth, const Color& paint) {
    constexpr float kFrame = 0.1f, kBar = 0.035f;
    // The flat bar is a little thinner than the upright one, so their faces do not coincide where
    // they cross.
    return {Box({kFrame, size.y, depth}, paint).At(size.x / 2, 0, 0).PairedX(),
            Box({size.x + 0.18f, kFrame, depth + 0.02f}, paint).At(0, size.y / 2, 0),
            Box({size.x + 0.24f, 0.07f, depth + 0.14f}, paint).At(0, -size.y / 2, 0), Box({kBar, size.y, kBar}, paint),
            Box({size.x, kBar, kBar * 0.8f}, paint)};
}

Model BlindWindow(const Vec2& size, const Color& paint, bool boarded) {
    // It stands against a wall, and the frame covers the pane's edges: nothing that faces the wall is ever seen.
    const auto towardsWall = [](const Face& face) { return face.Normal().z < -0.5f; };
    Model window = Box({size, 0.1f}, kGlassDark).Without([](const Face& face) { return face.Normal().z < 0.5f; }) +
                   WindowFrame(size, 0.1f, paint).At(0, 0, 0.06f).Without(towardsWall);
    if (!boarded) return window;
    for (int i = -1; i <= 1; ++i) {
        // The three boards lie at angles of -5, 4 and 13 degrees and at slightly different depths;
        // the middle one is paler.
        window += Box({size.x + 0.35f, 0.2f, 0.03f}, i ? kWoodGrey : kWoodPale)
                      .Without(towardsWall)
                      .Turned(0, 0, i * 9.0f + 4)
                      .At(0, i * size.y * 0.28f, 0.14f + 0.01f * i);
    }
    return window;
}

Model PanelDoor(const Vec2& size, const Color& paint) {
    // The panel is thicker than the door, 0.075 against 0.05, so it stands out on both faces.
    // Repeating and mirroring make four of it.
    const Model panel =
        Box({size.x * 0.3f, size.y * 0.34f, 0.075f}, paint.Shaded(0.85f)).At(size.x * 0.2f, size.y * 0.28f, 0);
    return {Box({size, 0.05f}, paint).At(0, size.y / 2, 0), panel.Repeated(2, {0, size.y * 0.44f, 0}).PairedX(),
            Sphere(0.04f, kBrass, 5).At(size.x * 0.42f, size.y * 0.49f, 0.06f).PairedZ()};
}

Model Sheeting(const Vec2& size, const Color& color, std::uint32_t seed) {
    RandomSource random(seed);
    const int sheets = std::max(1, RoundToInt(size.x / 0.9f));
    const float width = size.x / sheets, z = size.y / 2;
    Model roof = Box({size.x, 0.08f, size.y}, color.Shaded(0.65f)).At(0, -0.03f, 0);
    for (int i = 0; i < sheets; ++i) {
        // The rib fills the first 24% of a sheet and the rest is flat. The last fold lies where
        // the next sheet starts and at the same height, so no gap opens between them.
        const float left = i * width - size.x / 2, rib = left + width * 0.12f, flat = left + width * 0.24f;
        const Color sheet = Lerp(color, kRust, random.Chance(0.2f) ? 0.45f : 0).Shaded(random.Range(0.92f, 1.06f));
        const Vec2 folds[] = {{left, 0.03f}, {rib, 0.1f}, {flat, 0.03f}, {left + width, 0.03f}};
        for (int f = 0; f < 3; ++f)
            roof.AddQuad({folds[f], -z}, {folds[f], z}, {folds[f + 1], z}, {folds[f + 1], -z}, sheet);
    }
    return roof;
}

Model GableRoof(const Vec2& plan, float rise, const Color& sheeting, const Color& gable, std::uint32_t seed) {
    constexpr float kEaves = 0.5f;
    // A plan 6 deep with a rise of 3 has a run of 3 and a 45 degree pitch; the slope is 4.24 plus
    // 0.5 of overhang.
    const float run = plan.y / 2, slope = std::hypot(run, rise) + kEaves, length = plan.x + 2 * kEaves;
    const Quat pitch = Euler(std::atan2(rise, run) * kRadToDeg, 0, 0);
    Model roof = ExtrudeX({{-run, 0}, {0, rise}, {run, 0}}, plan.x, gable);
    for (std::uint32_t side = 0; side < 2; ++side) {
        const Model half = Sheeting({length, slope}, sheeting, seed + side) +
                           Box({0.08f, 0.22f, slope}, kCream.Shaded(0.9f)).At(length / 2, -0.02f, 0).PairedX();
        // The half is first shifted so that its upper edge lies at z = 0, the point it tilts
        // about. Pitch acts before yaw, then the whole is lifted to the ridge. The 0.08 holds the
        // sheets above the gables.
        roof.Add(half.At(0, 0.08f, slope / 2), {0, rise, 0}, Yaw(180.0f * side) * pitch);
    }
    return roof + Rod({-length / 2 - 0.06f, rise + 0.12f, 0}, {length / 2 + 0.06f, rise + 0.12f, 0}, 0.14f,
                      sheeting.Shaded(0.75f), 5);
}

Model Lattice(float bottomWidth, float topWidth, float height, int storeys, float thickness, const Color& color) {
    const auto corner = [&](float storey, float side) {
        // Storey -0.3 carries the leg below ground on the same slant, which is why the
        // interpolation must not clamp. At least one storey is needed, as both lines divide by it.
        const float half = LerpUnclamped(bottomWidth, topWidth, storey / storeys) / 2;
        return Vec3{half * side, height * storey / storeys, half};
    };
    // One face holds a single leg, and the quarter turns bring the other three. Braces change
    // direction from storey to storey and form a zigzag.
    Model face = Rod(corner(-0.3f, 1), corner(storeys, 1), thickness, color, 4);
    for (int i = 0; i < storeys; ++i) {
        const float side = i % 2 ? 1 : -1;
        face += Rod(corner(i, side), corner(i + 1, -side), thickness * 0.55f, color, 3);
        face += Rod(corner(i + 1, 1), corner(i + 1, -1), thickness * 0.55f, color, 3);
    }
    return face.Radial(4);
}

}  // namespace ll::models
