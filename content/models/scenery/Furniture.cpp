/*
 * Assembles household furniture and small clutter from boxes, lathed shapes and rods, each
 * function returning a finished model in its own space. Small helpers supply legs, jars and flat
 * sheets, and CarcassBlocks supplies the open cabinet that Bookcase fills. Thin layers are set a
 * few millimetres apart in many places, because surfaces in the same plane would flicker.
 * Functions that take a seed make their own random source from it or derive their choices from it
 * directly, so a piece can be rebuilt alike from its arguments. Changing the order of the draws
 * changes what existing seeds give.
 */
#include "content/models/scenery/Furniture.h"

#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "platform/math/RandomSource.h"

namespace ll::models {

using namespace kit;
using namespace palette;

namespace {

// Colours for books, jars, tins and the things in drawers. Picture picks entries 1 and 4 by
// number, so reordering the list recolours its hills.
constexpr Color kBindings[] = {kRed, kTealDark, kMustard, kCream, kOlive, kPlum, kBlue};

// One leg is placed with its foot on y = 0 and mirrored in X and then in Z, which makes four
// around the origin. Furniture with its back at z = 0 moves the set forward afterwards.
Model Legs(float x, float z, float height, const Color& color) {
    return Taper({0.04f, 0.04f}, {0.065f, 0.065f}, height, color).At(x, height / 2, z).PairedX().PairedZ();
}

// Stands on y = 0; the lid rests on top of the filling and adds about 2.5 cm to `height`.
Model Jar(float height, const Color& filling) {
    return Cylinder(0.06f, height, filling, 6).At(0, height / 2, 0) +
           Cylinder(0.05f, 0.025f, kSteel, 6).At(0, height + 0.012f, 0);
}

// A single face with no thickness, turned over by InsideOut so that it is seen from above.
Model Sheet(const Vec2& size, float y, const Color& color) {
    return Polygon(RingAtY(RoundedRectangle(size, 0.004f), y), color).InsideOut();
}

}  // namespace

// The top's upper surface is exactly at kTableHeight. The frame hangs from its underside, from
// 0.71 down to 0.62 m, and the legs end at that underside too. Both sides of `top` must be well
// over 0.22 m, or the legs would cross over.
Model Table(const Vec2& top) {
    return {BevelBox({top.x, 0.05f, top.y}, 0.015f, kWood).At(0, kTableHeight - 0.025f, 0),
            Box({top.x - 0.2f, 0.09f, top.y - 0.2f}, kWoodDark).At(0, kTableHeight - 0.095f, 0),
            Legs(top.x / 2 - 0.11f, top.y / 2 - 0.11f, kTableHeight - 0.05f, kWoodDark)};
}

Model Chair(const Color& paint) {
    return {Box({0.44f, 0.04f, 0.44f}, kWoodPale).At(0, 0.45f, 0), Legs(0.18f, 0.18f, 0.43f, paint),
            Beam({0.18f, 0.45f, -0.19f}, {0.18f, 0.98f, -0.25f}, {0.045f, 0.045f}, paint).PairedX(),
            Box({0.36f, 0.09f, 0.025f}, paint).At(0, 0.72f, -0.22f).Repeated(2, {0, 0.18f, -0.02f})};
}

Model Bed(const Color& blanket) {
    return {BevelBlock({-0.72f, 0, 0}, {0.72f, 1, 0.07f}, 0.025f, kWoodDark),
            BevelBlock({-0.72f, 0, 2.03f}, {0.72f, 0.6f, 2.1f}, 0.025f, kWoodDark),
            Block({-0.7f, 0.18f, 0.07f}, {0.7f, 0.32f, 2.03f}, kWood),
            BevelBlock({-0.67f, 0.3f, 0.07f}, {0.67f, kMattressHeight - 0.03f, 2.03f}, 0.05f, kCream),
            BevelBlock({-0.73f, 0.26f, 0.75f}, {0.73f, kMattressHeight, 2.02f}, 0.05f, blanket),
            BevelBlock({-0.74f, 0.28f, 0.62f}, {0.74f, kMattressHeight + 0.02f, 0.86f}, 0.05f, kChalk),
            BevelBox({0.55f, 0.14f, 0.36f}, 0.06f, kChalk)
                .Turned(10, 5, 0)
                .At(0.32f, kMattressHeight + 0.04f, 0.32f)
                .PairedX()};
}

Model Sofa(float width, const Color& cloth) {
    // Half the space between the arms, which are 0.2 m thick. The width has to be more than 0.4 m.
    const float inner = width / 2 - 0.2f;
    // Seats of about 0.7 m are stretched to fill the space: a sofa 2 m wide has 1.6 m inside,
    // which gives 2 seats of 0.8 m.
    const int seats = std::max(1, RoundToInt(inner * 2 / 0.7f));
    const float seat = inner * 2 / seats;
    // The leftmost seat and back cushion, which Repeated then copies to the right one seat at a
    // time.
    const Model cushions =
        BevelBlock({-inner, 0.3f, 0.25f}, {seat - inner, 0.46f, 0.88f}, 0.05f, cloth.Shaded(1.12f)) +
        BevelBox({seat, 0.46f, 0.18f}, 0.06f, cloth.Shaded(1.12f)).Turned(-12, 0, 0).At(seat / 2 - inner, 0.68f, 0.27f);
    return {Block({-inner, 0.08f, 0.1f}, {inner, 0.32f, 0.84f}, cloth),
            BevelBlock({-inner, 0.08f, 0}, {inner, 0.84f, 0.2f}, 0.05f, cloth),
            BevelBlock({inner, 0.08f, 0}, {width / 2, 0.62f, 0.86f}, 0.06f, cloth).PairedX(),
            cushions.Repeated(seats, {seat, 0, 0}), Legs(inner + 0.1f, 0.33f, 0.08f, kWoodDark).At(0, 0, 0.43f)};
}

Model Bookcase(std::uint32_t seed) {
    RandomSource random(seed);
    Model bookcase;
    for (const Bounds& block : CarcassBlocks({1.1f, 1.85f, 0.32f})) bookcase += Block(block.min, block.max, kWoodDark);
    for (float y : {0.1f, 0.54f, 0.97f, 1.4f}) {
        // The board's top is 5 mm above the books' lower edge, so they stand in it and no gap
        // shows.
        bookcase += Block({-0.51f, y - 0.03f, 0.03f}, {0.51f, y + 0.005f, 0.3f}, kWood);
        // Stops early enough for the last book: it begins before 0.42 and is at most 0.08 wide, so
        // it ends by 0.5, inside the side board at 0.515.
        for (float x = -0.5f; x < 0.42f;) {
            const float width = random.Range(0.04f, 0.08f);
            if (random.Chance(0.72f))
                bookcase += Block({x, y, 0.05f}, {x + width, y + random.Range(0.2f, 0.32f), random.Range(0.21f, 0.27f)},
                                  random.Pick(kBindings));
            // Moves on even when no book was placed, which leaves the gaps in the row.
            x += width + 0.004f;
        }
    }
    return bookcase;
}

Model Worktop() {
    // Nothing is cut out for the sink. A dark plate lies on a larger chrome one and stands 5 mm
    // higher, so the chrome shows round it as a rim.
    return {BevelBlock({-0.9f, kWorktopHeight - 0.05f, 0}, {0.9f, kWorktopHeight, 0.62f}, 0.012f, kWoodPale),
            Box({0.6f, 0.02f, 0.44f}, kChrome).At(-0.48f, kWorktopHeight, 0.33f),
            Box({0.5f, 0.03f, 0.34f}, kIron).At(-0.48f, kWorktopHeight, 0.33f),
            Tube({{-0.48f, 0.9f, 0.08f}, {-0.48f, 1.12f, 0.08f}, {-0.48f, 1.16f, 0.16f}, {-0.48f, 1.1f, 0.25f}}, 0.014f,
                 kChrome, 5)};
}

Model Stove(float ceiling) {
    return {BevelBlock({-0.36f, 0.16f, 0.05f}, {0.36f, 0.82f, 0.62f}, 0.03f, kIron),
            Legs(0.28f, 0.2f, 0.18f, kCharcoal).At(0, 0, 0.34f),
            Block({-0.39f, 0.82f, 0.02f}, {0.39f, 0.86f, 0.65f}, kCharcoal),
            BevelBox({0.46f, 0.36f, 0.04f}, 0.015f, kCharcoal).At(0, 0.48f, 0.63f),
            Box({0.05f, 0.16f, 0.02f}, kOrange).At(-0.11f, 0.48f, 0.65f).Repeated(3, {0.11f, 0, 0}),
            Rod({0.18f, 0.86f, 0.16f}, {0.18f, ceiling, 0.16f}, 0.075f, kCharcoal, 7),
            Lathe({{0.11f, 0}, {0.12f, 0.08f}, {0.07f, 0.16f}, {0.015f, 0.19f}}, kRed, 7).At(-0.16f, 0.86f, 0.42f),
            Rod({-0.16f, 0.93f, 0.5f}, {-0.16f, 1.02f, 0.6f}, 0.016f, kRed, 4)};
}

Model Television() {
    return {BevelBlock({-0.42f, 0.35f, 0.03f}, {0.42f, 0.95f, 0.5f}, 0.03f, kWood),
            Legs(0.32f, 0.16f, 0.36f, kWoodDark).At(0, 0, 0.26f),
            BevelBox({0.56f, 0.46f, 0.06f}, 0.028f, kGlassDark).At(0.07f, 0.65f, 0.5f),
            Cylinder(0.035f, 0.04f, kCream, 6).Turned(90, 0, 0).At(-0.31f, 0.66f, 0.51f).Repeated(2, {0, 0.13f, 0}),
            Rod({0, 0.95f, 0.2f}, {0.25f, 1.35f, 0.15f}, 0.006f, kChrome, 3).PairedX()};
}

Model Rug(const Vec2& size, const Color& field, const Color& border) {
    // Four sheets, each 5 mm above the last. The field is 0.22 m smaller than the border both
    // ways, which leaves 0.11 m showing on each side. The two diamonds are sized from size.y
    // alone: for 2 m the larger is a square of 0.84 m, 1.19 m across its corners.
    return {Sheet(size, 0.008f, border), Sheet(size - 0.22f, 0.013f, field),
            Sheet(Vec2(size.y * 0.42f), 0.018f, border).Turned(0, 45, 0),
            Sheet(Vec2(size.y * 0.24f), 0.023f, field.Shaded(0.75f)).Turned(0, 45, 0)};
}

Model Picture(const Vec2& size, std::uint32_t seed) {
    // Drawn in a square from -1 to 1 and stretched to `size` at the end; depth is not scaled, so
    // sky, sun and hills keep their 3 mm steps in front of the frame.
    const Model view = {
        Quad({-1, -1, 0.025f}, {1, -1, 0.025f}, {1, 1, 0.025f}, {-1, 1, 0.025f}, seed % 2 ? kHaze : kGlass),
        Polygon(RingAtZ(Ellipse({0.17f, 0.22f}, 8), 0.028f, {0.45f, 0.4f}), kOrange),
        Polygon({{-1, -1, 0.031f},
                 {1, -1, 0.031f},
                 {1, -0.1f, 0.031f},
                 {0.4f, -0.45f, 0.031f},
                 {-0.4f, 0.4f, 0.031f},
                 {-1, -0.25f, 0.031f}},
                kBindings[1 + seed % 2 * 3])};
    // Hangs the picture at -3, 0 or 3 degrees. The float factor comes before the subtraction, so a
    // remainder of 0 gives -3 and doesn't wrap as unsigned arithmetic would.
    return (Box({size + 0.09f, 0.04f}, kWoodDark) + view.Scaled({size * 0.5f, 1})).Turned(0, 0, seed % 3 * 3.0f - 3);
}

Model WallShelf(std::uint32_t seed) {
    RandomSource random(seed);
    Model shelf = Block({-0.55f, -0.03f, 0}, {0.55f, 0, 0.22f}, kWood) +
                  ExtrudeX({{0, -0.03f}, {0.17f, -0.03f}, {0, -0.2f}}, 0.03f, kWoodDark).At(0.4f, 0, 0).PairedX();
    // Jars begin before x = 0.48 and have a radius of 0.06, which keeps them on a plank that ends
    // at 0.55.
    for (float x = -0.44f; x < 0.48f; x += random.Range(0.15f, 0.3f))
        shelf += Jar(random.Range(0.1f, 0.2f), random.Pick(kBindings)).At(x, 0, 0.11f);
    return shelf;
}

Model Crockery(std::uint32_t seed) {
    RandomSource random(seed);
    const Model plate = Lathe({{0.06f, 0}, {0.11f, 0.016f}, {0.06f, 0.01f}}, kChalk, 9);
    const Model bowl = Lathe({{0.04f, 0}, {0.08f, 0.055f}, {0.07f, 0.045f}}, kCream, 9);
    Model shelf;
    // The smallest step, 0.22 m, is twice a plate's radius, so neighbouring stacks don't run into
    // each other.
    for (float x = -0.34f; x < 0.4f; x += random.Range(0.22f, 0.27f)) {
        if (random.Chance(0.6f)) {
            const int plates = random.Range(3, 8);
            for (int i = 0; i < plates; ++i) shelf += plate.At(x, static_cast<float>(i) * 0.018f, 0.11f);
        } else {
            // A slightly smaller bowl is raised 3 cm to sit inside the first.
            shelf += bowl.At(x, 0, 0.11f) + bowl.Scaled(0.88f).At(x, 0.03f, 0.11f);
        }
    }
    return shelf;
}

Model Curtains(const Vec2& window, const Color& cloth) {
    const float top = window.y / 2 + 0.14f, bottom = -window.y / 2 - 0.1f, outer = window.x / 2 + 0.18f;
    Model drape;
    for (int fold = 0; fold < 4; ++fold) {
        // Edges alternate between two depths to make the pleats, counted inwards from the outer
        // edge. At the top they are 0.1 m apart and at the bottom 0.06, so the cloth draws aside
        // as it falls: four folds cover 0.4 m above and 0.24 m below. Windows narrower than 0.44 m
        // would make the two drapes cross at the top.
        const auto edge = [&](int i, float y, float gather) {
            return Vec3{outer - i * gather, y, i % 2 ? 0.14f : 0.09f};
        };
        drape.AddQuad(edge(fold, bottom, 0.06f), edge(fold, top, 0.1f), edge(fold + 1, top, 0.1f),
                      edge(fold + 1, bottom, 0.06f), cloth.Shaded(fold % 2 ? 1 : 0.88f));
    }
    return drape.TwoSided().PairedX() +
           Rod({-outer - 0.05f, top, 0.11f}, {outer + 0.05f, top, 0.11f}, 0.018f, kWoodDark, 4);
}

Model LastMeal() {
    return {Lathe({{0.07f, 0}, {0.12f, 0.025f}, {0.07f, 0.012f}}, kChalk, 9),
            Cylinder(0.04f, 0.09f, kTeal, 6).At(0.17f, 0.045f, 0.1f),
            Lathe({{0.04f, 0}, {0.04f, 0.16f}, {0.014f, 0.22f}, {0.014f, 0.29f}}, kGreen, 6).At(-0.06f, 0, 0.22f),
            Box({0.018f, 0.006f, 0.16f}, kSteel).At(-0.16f, 0.004f, 0)};
}

Model Litter(float radius, std::uint32_t seed) {
    RandomSource random(seed);
    Model litter;
    for (int i = 0; i < 7; ++i) {
        // Picked on each turn, used or not, so the number of draws doesn't depend on which piece
        // is placed.
        const Model tin = Jar(0.1f, random.Pick(kBindings)).Turned(90, 0, 0).Scaled(0.7f).At(0, 0.04f, 0);
        // One of the seven is a tin, at i = 3. The papers lie 2 mm apart in height in case they
        // overlap, and the lowest, at 0.028, clears the top layer of Rug at 0.023.
        litter.Add(i % 4 == 3 ? tin : Sheet({0.21f, 0.29f}, 0.028f + i * 0.002f, kCream),
                   Flat(random.InsideUnitSphere()) * radius, Yaw(random.Range(0.0f, 360.0f)));
    }
    return litter;
}

// Five boards that meet without overlapping: two sides, a plinth, a back and a top. The top is
// counted in size.y but juts out beyond `size`, 1.5 cm at either side and 3 cm in front. For a
// width of 1.1 m the space between the sides is 1.03 m.
std::vector<Bounds> CarcassBlocks(const Vec3& size) {
    constexpr float kBoard = 0.035f, kPlinth = 0.09f;
    const float x = size.x / 2, inner = x - kBoard;
    return {{{-x, 0, 0}, {-inner, size.y - kBoard, size.z}},
            {{inner, 0, 0}, {x, size.y - kBoard, size.z}},
            {{-inner, 0, 0}, {inner, kPlinth, size.z}},
            {{-inner, kPlinth, 0}, {inner, size.y - kBoard, kBoard}},
            {{-x - 0.015f, size.y - kBoard, 0}, {x + 0.015f, size.y, size.z + 0.03f}}};
}

Model Drawer(const Vec3& size, const Color& paint, std::uint32_t seed) {
    RandomSource random(seed);
    const float x = size.x / 2 - 0.02f, side = size.y * 0.8f;
    Model drawer = {BevelBlock({-size.x / 2, 0, 0}, {size.x / 2, size.y, 0.03f}, 0.01f, paint),
                    Sphere(0.022f, kBrass, 5).At(size.x / 4, size.y / 2, 0.045f).PairedX(),
                    Block({-x, 0, -size.z}, {x, 0.015f, 0}, kWoodPale),
                    Block({x - 0.015f, 0.015f, -size.z}, {x, side, 0}, kWoodPale).PairedX()};
    // Each thing is 0.6 of x wide, so before turning they cover -0.8 to -0.2 and 0.15 to 0.75 of x
    // and don't meet. They reach back to z = -0.28, so the drawer should be deeper than that.
    for (float at : {-0.5f, 0.45f}) {
        drawer.Add(BevelBox({x * 0.6f, random.Range(0.04f, 0.1f), 0.22f}, 0.015f, random.Pick(kBindings)).Grounded(),
                   {at * x, 0.015f, -0.17f}, Yaw(random.Range(-12.0f, 12.0f)));
    }
    return drawer;
}

// The hinge is on the origin, so turning the model about Y swings the door. The raised panel is
// inset 0.1 m all round, which needs a door of more than 0.2 m each way.
Model CupboardDoor(const Vec2& size, const Color& paint) {
    return {BevelBlock({-size.x, 0, 0}, {0, size.y, 0.04f}, 0.012f, paint),
            BevelBlock({0.1f - size.x, 0.1f, 0.03f}, {-0.1f, size.y - 0.1f, 0.052f}, 0.01f, paint.Shaded(0.9f)),
            Box({0.025f, 0.18f, 0.05f}, kChrome).At(0.055f - size.x, size.y * 0.6f, 0.06f)};
}

Model FanBlades() {
    return {Lathe({{0.08f, 0}, {0.02f, -0.05f}, {0.02f, -0.22f}, {0.12f, -0.25f}, {0.12f, -0.34f}, {0.04f, -0.39f}},
                  kBrass, 8),
            ExtrudeY({{-0.03f, 0.1f}, {-0.09f, 0.3f}, {-0.09f, 0.72f}, {0.09f, 0.72f}, {0.09f, 0.3f}, {0.03f, 0.1f}},
                     0.015f, kWoodDark)
                .Turned(0, 0, 10)
                .At(0, -0.3f, 0)
                .Radial(4)};
}

}  // namespace ll::models
