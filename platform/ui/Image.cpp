/*
 * Paints an image as one of four things: sprite, icon, round shape or box. Paint tries them in
 * that order, so a sprite hides an icon and either replaces the shape. The fill amount trims arcs
 * and boxes, whereas pictures and icons only vanish when it is 0.
 */
#include "platform/ui/Image.h"

#include "platform/ui/detail/Atlas.h"
#include "platform/ui/detail/Brush.h"

namespace ll {
namespace {

void PaintSprite(Brush& brush, const Rect& rect, const Sprite& sprite, Color color) {
    const Vec2 pixels(sprite->width, sprite->height);
    const Vec2 scale = rect.Size() / pixels;
    // The smaller scale fits the whole picture in: 200 by 100 pixels in a 100 by 100 rectangle
    // becomes 100 by 50, centred.
    const Vec2 half = pixels * std::min(scale.x, scale.y) / 2.0f;
    brush.Picture(sprite, {rect.Center() - half, rect.Center() + half}, {{0, 0}, {1, 1}}, color);
}

void PaintIcon(Brush& brush, const Rect& rect, const std::shared_ptr<const Icon>& icon, Color color) {
    const float wanted = std::max(1.0f, std::round(std::min(rect.Size().x, rect.Size().y) * brush.PixelsPerUnit()));
    // Above the atlas's largest size the symbol is rastered at that limit and stretched; `side`
    // still comes from the wanted size.
    const float rastered = std::min(wanted, Atlas::kLargest);
    const Atlas::Entry& entry = brush.GetAtlas().Symbol(icon, static_cast<int>(rastered));
    const float side = wanted / brush.PixelsPerUnit();
    const Vec2 corner = brush.Snapped(rect.Center() - side / 2);
    const float unitsPerTexel = side / rastered;
    brush.Picture(entry.page, {corner + entry.pixels.min * unitsPerTexel, corner + entry.pixels.max * unitsPerTexel},
                  entry.uv, color);
}

}  // namespace

void Image::Paint(Brush& brush, const Rect& rect) const {
    const float amount = Clamp01(fillAmount);
    const float shorterSide = std::min(rect.Size().x, rect.Size().y);
    // Past this point the helpers may divide by the pixels per unit.
    if (!(amount > 0) || shorterSide <= 0 || brush.PixelsPerUnit() <= 0) return;

    const Brush::Edge edge{thickness, softness};
    if (sprite) {
        PaintSprite(brush, rect, sprite, color);
    } else if (icon) {
        PaintIcon(brush, rect, icon, color);
    } else if (shape == Shape::Round) {
        brush.Arc(rect.Center(), shorterSide / 2, arcStart, arcSweep * amount, edge, color);
    } else if (shape == Shape::Box) {
        const int axis = fill == Fill::Rightward ? 0 : 1;
        Rect filled = rect;
        filled.max[axis] = Lerp(rect.min[axis], rect.max[axis], amount);
        // The end colour is cut back with the box: at half fill the visible end has the halfway
        // colour, so the gradient is revealed rather than squeezed.
        brush.Box(filled, cornerRadius, edge, {color, Lerp(color, endColor.value_or(color), amount), axis});
    }
}

}  // namespace ll
