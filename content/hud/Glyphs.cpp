/*
 * Draws the interface's icons from lines, discs, arcs and polygons, and turns an icon into a
 * texture. IconOf draws a glyph on first use and keeps it; Draw picks one of four functions by the
 * glyph's position in the enum. The shapes are laid out about (12, 12) with y pointing up, and
 * angles run clockwise from straight up. Shapes build up in order, and CutOut turns the shape just
 * before it into a hole in what is already there, so the order of calls within an icon matters.
 */
#include "content/hud/Glyphs.h"

#include <array>

#include "platform/ui/Icon.h"

namespace ll {
namespace {

const Vec2 kMiddle{12, 12};
// Lines that name no width get the default of Icon::Line; these two are for strokes meant to be
// finer or heavier.
constexpr float kThin = 1.6f;
constexpr float kThick = 2.6f;

// Sine goes to x and cosine to y, since the angle starts at the top and not at the right. A radius
// of 6 about (12, 12) at 90 degrees gives (18, 12).
Vec2 Around(Vec2 center, float radius, float degreesFromUp) {
    return center + Vec2{std::sin(degreesFromUp * kDegToRad), std::cos(degreesFromUp * kDegToRad)} * radius;
}

// The first spoke points straight up and the others follow at equal angles, such as 72 degrees
// apart for a `count` of 5. The icon comes in by value and is returned, so a call can stand in the
// middle of a chain.
Icon Spokes(Icon icon, int count, float inner, float outer, float width) {
    for (int i = 0; i < count; ++i) {
        const float angle = 360.0f * i / count;
        icon.Line({Around(kMiddle, inner, angle), Around(kMiddle, outer, angle)}, width);
    }
    return icon;
}

// Ten corners, 36 degrees apart, alternate between radius 9.5 and 4.2, starting with a point at
// the top. The middle lies at 11.3 because a five-pointed star reaches further up than down: this
// one spans about 3.6 to 20.8, which looks centred.
Icon Star() {
    constexpr int kCorners = 10;
    std::vector<Vec2> points;
    for (int i = 0; i < kCorners; ++i)
        points.push_back(Around({12, 11.3f}, i % 2 ? 4.2f : 9.5f, 360.0f * i / kCorners));
    return Icon().Polygon(points, 0.6f);
}

// Points left; the right arrow is its mirror image, so the two always match.
Icon Chevron() {
    return Icon().Line({{15, 19}, {8, 12}, {15, 5}}, kThick);
}

Icon TurnArrow() {
    return Icon().Polygon({{3, 12}, {11, 19.5f}, {11, 15}, {20.5f, 15}, {20.5f, 9}, {11, 9}, {11, 4.5f}}, 0.6f);
}

Icon Triangle(float width) {
    return Icon().Loop({{12, 20.5f}, {21.5f, 4}, {2.5f, 4}}, width);
}

// Takes the glyphs that come before Glyph::Heart in the enum. Like its three siblings, it returns
// an empty icon for a glyph it has no case for.
Icon General(Glyph glyph) {
    switch (glyph) {
        case Glyph::Play: return Icon().Polygon({{7.5f, 19}, {19, 12}, {7.5f, 5}}, 1.2f);
        case Glyph::Close: return Icon().Line({{6, 6}, {18, 18}}, 2.3f).Line({{6, 18}, {18, 6}}, 2.3f);
        case Glyph::Check: return Icon().Line({{4.5f, 12}, {9.5f, 7}, {19.5f, 17.5f}}, kThick);
        case Glyph::Left: return Chevron();
        case Glyph::Right: return Chevron().Mirrored();
        case Glyph::Down: return Icon().Line({{5, 15.5f}, {12, 8.5f}, {19, 15.5f}}, kThick);
        case Glyph::Plus: return Icon().Line({{5, 12}, {19, 12}}, kThick).Line({{12, 5}, {12, 19}}, kThick);
        case Glyph::Minus: return Icon().Line({{5, 12}, {19, 12}}, kThick);
        // The teeth start at radius 6, inside the disc of 7.3, so they join it without a seam. The
        // hole is cut last.
        case Glyph::Settings: return Spokes(Icon().Disc(kMiddle, 7.3f), 8, 6, 8.4f, 3.6f).Disc(kMiddle, 3.3f).CutOut();
        case Glyph::Restart:
            // The arc covers 310 degrees and leaves the stretch from 250 to 300 open, at the left.
            // The arrowhead sits at the end that starts at -60.
            return Icon().Arc(kMiddle, 7.8f, -60, 250, 2.3f).Polygon({{3.2f, 20}, {3.2f, 13.8f}, {9.4f, 13.8f}}, 0.5f);
        case Glyph::Home:
            return Icon()
                .Line({{3, 12}, {12, 20.5f}, {21, 12}})
                .Line({{5.5f, 13}, {5.5f, 4}, {10, 4}, {10, 10}, {14, 10}, {14, 4}, {18.5f, 4}, {18.5f, 13}});
        case Glyph::Link:
            return Icon()
                .Line({{10, 19}, {4.5f, 19}, {4.5f, 4.5f}, {19, 4.5f}, {19, 10}})
                .Line({{11, 12.5f}, {20, 20.5f}})
                .Line({{14.5f, 20.5f}, {20, 20.5f}, {20, 15}});
        case Glyph::Lock:
            // The legs of the shackle start where the half circle ends, at x = 12 - 4.3 = 7.7 and
            // 12 + 4.3 = 16.3. Change the radius and the legs must move too.
            return Icon()
                .Arc({12, 16}, 4.3f, -90, 90)
                .Line({{7.7f, 16}, {7.7f, 12}})
                .Line({{16.3f, 16}, {16.3f, 12}})
                .Polygon({{6, 11.5f}, {18, 11.5f}, {18, 4}, {6, 4}}, 1.4f)
                .Line({{12, 9}, {12, 6.5f}}, 2.2f)
                .CutOut();
        case Glyph::Warning: return Triangle(2).Line({{12, 14.5f}, {12, 10.5f}}).Disc({12, 7.3f}, 1.15f);
        case Glyph::Trash:
            return Icon()
                .Line({{4, 18}, {20, 18}})
                .Line({{9.5f, 18}, {9.5f, 21}, {14.5f, 21}, {14.5f, 18}}, kThin)
                .Line({{6, 17}, {7, 3.5f}, {17, 3.5f}, {18, 17}})
                .Line({{10.2f, 14}, {10.2f, 7.5f}}, kThin)
                .Line({{13.8f, 14}, {13.8f, 7.5f}}, kThin);
        case Glyph::Speaker:
            return Icon()
                .Polygon({{3, 14.5f}, {6.5f, 14.5f}, {11, 18.5f}, {11, 5.5f}, {6.5f, 9.5f}, {3, 9.5f}}, 0.7f)
                .Arc({11, 12}, 5, 50, 130, 1.8f)
                .Arc({11, 12}, 9.5f, 48, 132, 1.8f);
        // The arc stops 38 degrees short of the top on both sides, which leaves a gap for the
        // upright line.
        case Glyph::Power: return Icon().Arc({12, 11}, 8, 38, 322, 2.3f).Line({{12, 21}, {12, 12}}, 2.3f);
        case Glyph::Search: return Icon().Circle({10.3f, 13.7f}, 6.3f, 2.2f).Line({{15.2f, 8.8f}, {20, 4}}, kThick);
        case Glyph::Flag:
            return Icon()
                .Line({{5.5f, 3}, {5.5f, 21}})
                .Polygon({{6, 20.3f}, {19.5f, 20.3f}, {16, 15.8f}, {19.5f, 11.3f}, {6, 11.3f}}, 0.5f);
        case Glyph::Star: return Star();
        case Glyph::Speech:
            return Icon()
                .Polygon({{5, 18}, {19, 18}, {19, 10}, {5, 10}}, 2.5f)
                .Polygon({{7, 9}, {7, 3.5f}, {13, 9}}, 0.4f);
        case Glyph::Keyboard:
            return Icon()
                .Loop({{2, 18}, {22, 18}, {22, 6}, {2, 6}}, kThin)
                .Disc({6, 14}, 1.1f)
                .Disc({10, 14}, 1.1f)
                .Disc({14, 14}, 1.1f)
                .Disc({18, 14}, 1.1f)
                .Line({{7.5f, 9.7f}, {16.5f, 9.7f}}, 1.8f);
        default: return {};
    }
}

// Takes the glyphs from Glyph::Heart up to, but not including, Glyph::Car.
Icon OnFoot(Glyph glyph) {
    switch (glyph) {
        case Glyph::Heart:
            return Icon()
                .Disc({7.6f, 15}, 5.2f)
                .Disc({16.4f, 15}, 5.2f)
                .Polygon({{4.4f, 11.9f}, {12, 4}, {19.6f, 11.9f}, {12, 15}}, 0.7f);
        case Glyph::Coin:
            // Two separate cuts, first the inner ring and then the upright stroke; each needs its
            // own CutOut.
            return Icon().Disc(kMiddle, 9.5f).Circle(kMiddle, 6.6f, 1.2f).CutOut().Line({{12, 15}, {12, 9}}).CutOut();
        case Glyph::Fuel:
            // The window is cut right after the body, before the base and the hose are added, so
            // the cut touches the body alone.
            return Icon()
                .Polygon({{5.5f, 20}, {13, 20}, {13, 4}, {5.5f, 4}}, 1.3f)
                .Polygon({{6.8f, 18.7f}, {11.7f, 18.7f}, {11.7f, 14}, {6.8f, 14}}, 0.3f)
                .CutOut()
                .Line({{3.3f, 3.5f}, {15.2f, 3.5f}}, 1.8f)
                .Line({{14, 12}, {16.8f, 11}, {16.8f, 6.5f}, {18.6f, 5.2f}, {20.4f, 6.5f}, {20.4f, 15.5f}, {17, 19}},
                      kThin);
        case Glyph::Road:
            return Icon()
                .Line({{3.5f, 4}, {8, 20}})
                .Line({{20.5f, 4}, {16, 20}})
                .Line({{12, 4}, {12, 7.5f}})
                .Line({{12, 11.5f}, {12, 14}})
                .Line({{12, 18}, {12, 20}});
        case Glyph::Hand:
            return Icon()
                .Polygon({{9.6f, 10}, {17.2f, 10}, {16.2f, 5}, {10.6f, 5}}, 2.5f)
                .Line({{8.3f, 11}, {8.1f, 18.5f}}, 2.4f)
                .Line({{11.7f, 11}, {11.7f, 20.7f}}, 2.4f)
                .Line({{15.1f, 11}, {15.3f, 19.7f}}, 2.4f)
                .Line({{18.5f, 10}, {18.8f, 16.5f}}, 2.4f)
                .Line({{9, 5}, {3.8f, 11}}, 2.8f);
        case Glyph::Use:
            // The arc is centred on the tip of the raised finger at (10.7, 16.5) and stays open
            // below, where the hand is.
            return Icon()
                .Polygon({{11.5f, 9}, {17.5f, 8}, {16.5f, 4.2f}, {11.8f, 4.2f}}, 2.2f)
                .Line({{10.7f, 8}, {10.7f, 16.5f}}, 2.8f)
                .Line({{10.5f, 3.8f}, {5.8f, 8.8f}}, kThick)
                .Arc({10.7f, 16.5f}, 5, -105, 105, kThin);
        case Glyph::Drop:
            return Icon()
                .Line({{12, 20.5f}, {12, 9}})
                .Line({{7, 13.5f}, {12, 8.5f}, {17, 13.5f}})
                .Line({{4, 8}, {4, 3.5f}, {20, 3.5f}, {20, 8}});
        case Glyph::Throw:
            return Icon().Arc({16, 4}, 12.5f, -90, -18).Arc({16, 4}, 7.5f, -90, -40, kThin).Disc({17.8f, 16.5f}, 3.6f);
        case Glyph::Jump:
            return Icon()
                .Line({{12, 8.5f}, {12, 20}}, 2.3f)
                .Line({{6, 14.5f}, {12, 20.5f}, {18, 14.5f}}, 2.3f)
                .Line({{6, 3.5f}, {18, 3.5f}}, 2.3f);
        case Glyph::Crouch:
            return Icon()
                .Disc({14.5f, 18}, 2.4f)
                .Line({{12.3f, 14}, {8, 8.5f}}, 3.4f)
                .Line({{8, 8.3f}, {14, 8}, {10.5f, 3.5f}, {14, 3.5f}}, 2.4f)
                .Line({{12.5f, 13.8f}, {15.5f, 11.6f}, {19, 12.5f}});
        case Glyph::Sprint:
            return Icon()
                .Disc({15.8f, 19.8f}, 2.3f)
                .Line({{13.6f, 15.5f}, {11.2f, 10}}, 3.2f)
                .Line({{11.4f, 10}, {15.2f, 7.3f}, {14.2f, 2.8f}}, 2.3f)
                .Line({{11, 9.7f}, {8.8f, 6}, {4.3f, 6}}, 2.3f)
                .Line({{6.8f, 13.5f}, {9.3f, 16.3f}, {13.6f, 15.8f}, {16.3f, 12.8f}, {19.7f, 13.3f}});
        // The four ticks run from 5.5 to 10.3 and so cross the ring at 7.5, leaving the space
        // around the middle dot free.
        case Glyph::Attack: return Spokes(Icon().Circle(kMiddle, 7.5f, 1.8f).Disc(kMiddle, 1.5f), 4, 5.5f, 10.3f, 1.8f);
        case Glyph::Weapons:
            return Icon()
                .Polygon({{3.5f, 17.5f}, {21, 17.5f}, {21, 14}, {4.5f, 14}}, 0.8f)
                .Polygon({{5.5f, 14}, {9.7f, 14}, {7.6f, 5.5f}, {3.3f, 5.5f}}, 0.8f)
                .Line({{9, 10}, {12.6f, 10}, {13.8f, 13.5f}}, 1.4f);
        case Glyph::Blade:
            return Icon()
                .Line({{3.6f, 3.6f}, {7.2f, 7.2f}}, 3)
                .Line({{5.4f, 10}, {10, 5.4f}}, 1.6f)
                .Polygon({{8.6f, 10}, {10, 8.6f}, {20.6f, 16.4f}, {20.8f, 20.8f}, {17, 19.8f}}, 0.5f);
        case Glyph::Bag:
            return Icon()
                .Loop({{5.5f, 15.5f}, {18.5f, 15.5f}, {20, 3.5f}, {4, 3.5f}})
                .Arc({12, 16.5f}, 4, -120, 120, 1.8f);
        case Glyph::Radio:
            return Icon()
                .Loop({{3, 15.5f}, {21, 15.5f}, {21, 4}, {3, 4}}, 1.8f)
                .Line({{6.5f, 16}, {17, 21}}, kThin)
                .Disc({8.5f, 9.7f}, 2.8f)
                .Line({{14, 11.5f}, {17.7f, 11.5f}}, kThin)
                .Line({{14, 8}, {17.7f, 8}}, kThin);
        default: return {};
    }
}

// Takes the glyphs from Glyph::Car up to, but not including, Glyph::Wrench.
Icon Driving(Glyph glyph) {
    switch (glyph) {
        case Glyph::Car:
            // The headlamps are cut while the body is the only shape, and the roof line and wheels
            // are added afterwards.
            return Icon()
                .Polygon({{3.5f, 12}, {20.5f, 12}, {20.5f, 7.8f}, {3.5f, 7.8f}}, 1.2f)
                .Disc({6.3f, 10}, 1.4f)
                .CutOut()
                .Disc({17.7f, 10}, 1.4f)
                .CutOut()
                .Line({{4.8f, 13}, {7, 19}, {17, 19}, {19.2f, 13}}, 1.8f)
                .Line({{5.3f, 6.5f}, {5.3f, 5}}, 3)
                .Line({{18.7f, 6.5f}, {18.7f, 5}}, 3);
        case Glyph::Exit:
            return Icon()
                .Line({{11, 20}, {4, 20}, {4, 4}, {11, 4}})
                .Line({{9.5f, 12}, {20.5f, 12}})
                .Line({{16, 16.7f}, {20.7f, 12}, {16, 7.3f}});
        case Glyph::Camera:
            return Icon()
                .Polygon({{4, 16}, {13.5f, 16}, {13.5f, 8}, {4, 8}}, 1.8f)
                .Polygon({{17.3f, 13.3f}, {21.5f, 16.3f}, {21.5f, 7.7f}, {17.3f, 10.7f}}, 0.5f);
        case Glyph::Headlights:
            return Icon()
                .Arc({15, 12}, 6.5f, 0, 180)
                .Line({{15, 18.5f}, {12.5f, 18.5f}, {12.5f, 5.5f}, {15, 5.5f}})
                .Line({{8.8f, 17.5f}, {2.8f, 16}}, 1.8f)
                .Line({{8.8f, 12.7f}, {2.8f, 11.2f}}, 1.8f)
                .Line({{8.8f, 8}, {2.8f, 6.5f}}, 1.8f);
        case Glyph::TurnLeft: return TurnArrow();
        case Glyph::TurnRight: return TurnArrow().Mirrored();
        case Glyph::Hazard: return Triangle(1.8f).Loop({{12, 13.3f}, {15.3f, 7.6f}, {8.7f, 7.6f}}, 1.4f);
        case Glyph::Handbrake:
            // The bowl of the letter is a half circle of radius 2.2 about y = 13.5, so it meets
            // the strokes at 15.7 and 11.3.
            return Icon()
                .Circle(kMiddle, 7.3f, kThin)
                .Arc(kMiddle, 10.7f, 52, 128, kThin)
                .Arc(kMiddle, 10.7f, -52, -128, kThin)
                .Line({{10.2f, 8.3f}, {10.2f, 15.7f}, {12.4f, 15.7f}}, kThin)
                .Arc({12.4f, 13.5f}, 2.2f, 0, 180, kThin)
                .Line({{12.4f, 11.3f}, {10.2f, 11.3f}}, kThin);
        case Glyph::Boost:
            return Icon().Polygon(
                {{14, 21.5f}, {5.5f, 10.5f}, {11.3f, 10.5f}, {10, 2.5f}, {18.5f, 13.5f}, {12.7f, 13.5f}}, 0.4f);
        case Glyph::SteeringWheel:
            return Icon()
                .Circle(kMiddle, 10.3f, 2.4f)
                .Disc({12, 11.5f}, 3.3f)
                .Line({{2.3f, 13}, {12, 12}, {21.7f, 13}}, 2.4f)
                .Line({{12, 11}, {12, 2.3f}}, 2.4f);
        case Glyph::Trailer:
            // A disc of 4.2 is cut out first and the wheel of 2.8 put into it, which leaves a
            // clear ring 1.4 wide between wheel and body.
            return Icon()
                .Loop({{7, 18}, {21.5f, 18}, {21.5f, 8}, {7, 8}}, 1.8f)
                .Line({{7, 8}, {2.5f, 8}}, 1.8f)
                .Disc({15, 7}, 4.2f)
                .CutOut()
                .Disc({15, 7}, 2.8f);
        case Glyph::Record: return Icon().Disc(kMiddle, 7);
        default: return {};
    }
}

// Takes the glyphs from Glyph::Wrench onward.
Icon Workshop(Glyph glyph) {
    switch (glyph) {
        case Glyph::Wrench:
            // The last line runs from inside the head out past its corner and is cut away, which
            // opens the jaws.
            return Icon()
                .Disc({16, 16}, 5.6f)
                .Line({{14, 14}, {4.8f, 4.8f}}, 4.2f)
                .Line({{16.5f, 16.5f}, {22, 22}}, 4.2f)
                .CutOut();
        case Glyph::Paint: return Icon().Disc({12, 9.3f}, 6.6f).Polygon({{7, 13}, {12, 21.3f}, {17, 13}}, 0.4f);
        case Glyph::Wheel: return Spokes(Icon().Circle(kMiddle, 9, 3).Disc(kMiddle, 2.6f), 5, 1, 8, 1.8f);
        case Glyph::Spoiler:
            return Icon()
                .Line({{3, 15}, {21, 15}}, 3)
                .Line({{2.3f, 18}, {2.3f, 12.5f}}, kThin)
                .Line({{21.7f, 18}, {21.7f, 12.5f}}, kThin)
                .Line({{8, 14}, {7, 7}})
                .Line({{16, 14}, {17, 7}});
        case Glyph::Siren:
            return Icon()
                .Line({{12, 11}, {12, 7}}, 11)
                .Polygon({{2, 6.5f}, {22, 6.5f}, {22, 0}, {2, 0}})
                .CutOut()
                .Line({{4.5f, 4}, {19.5f, 4}}, 2.4f)
                .Line({{12, 19.5f}, {12, 22}}, kThin)
                .Line({{5.5f, 17}, {3.7f, 18.8f}}, kThin)
                .Line({{18.5f, 17}, {20.3f, 18.8f}}, kThin);
        case Glyph::Gauge:
            return Icon().Arc({12, 10}, 9.3f, -120, 120).Line({{12, 10}, {16, 14.5f}}).Disc({12, 10}, 2.3f);
        default: return {};
    }
}

// The tests go from the highest range down, so they depend on the enum's order: Heart, Car and
// Wrench must each stay first in their group. A new glyph needs its case in the function for its
// range; in another one it would never be reached and the icon would come out empty.
Icon Draw(Glyph glyph) {
    if (glyph >= Glyph::Wrench) return Workshop(glyph);
    if (glyph >= Glyph::Car) return Driving(glyph);
    return glyph >= Glyph::Heart ? OnFoot(glyph) : General(glyph);
}

}  // namespace

// Later calls for a glyph share the icon made by the first. Glyph::None gives a null pointer, so
// callers have to allow for one, whereas a glyph without a drawing gives an empty icon.
// Glyph::Count is the size of the array and must not be passed in.
std::shared_ptr<const Icon> IconOf(Glyph glyph) {
    static std::array<std::shared_ptr<const Icon>, static_cast<std::size_t>(Glyph::Count)> icons;
    auto& icon = icons[static_cast<std::size_t>(glyph)];
    if (!icon && glyph != Glyph::None) icon = std::make_shared<const Icon>(Draw(glyph));
    return icon;
}

// The picture is a square of `pixels` plus the margin on both sides, in one colour, with the
// icon's coverage as its alpha.
SharedTexture PictureOf(const Icon& icon, Color color, int pixels, int margin) {
    const std::vector<std::uint8_t> coverage = icon.Raster(pixels);
    Texture picture(pixels + 2 * margin, pixels + 2 * margin);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // The margin has no coverage data, so this test also keeps the index below within the
            // array.
            const bool inside = std::min(x, y) >= margin && std::max(x, y) < margin + pixels;
            // The rows are read in reverse, because the raster and the texture count them from
            // opposite ends. With 72 pixels and a margin of 4, the picture is 80 wide, and its
            // pixel (4, 4) reads row 71, column 0 of the raster.
            const int covered = inside ? coverage[(margin + pixels - 1 - y) * pixels + x - margin] : 0;
            // Uncovered pixels keep the colour with zero alpha, so smoothing between neighbours
            // does not mix a foreign colour into the edges.
            picture.SetPixel(x, y, color.WithAlpha(color.a * covered / 255));
        }
    }
    return Share(std::move(picture));
}

}  // namespace ll
