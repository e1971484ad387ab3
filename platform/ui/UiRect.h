#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace ll {

class Canvas;

/// Upright, with Y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

/// Scales, turns and moves the points of a plane.
struct Affine2 {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    Vec2 operator()(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    /// `inner` first.
    Affine2 operator*(const Affine2& inner) const;
    Affine2 Inverse() const;
};

/// Places in a rectangle, as fractions of its width and height.
namespace anchor {
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Makes an object a widget: a rectangle anchored in its parent's, in canvas units with Y up. The object's local scale
/// and its local turn about Z (positive is anticlockwise) act about the pivot; its local position is not used.
///
/// Layout is worked out when asked for, so every answer is current and a widget nobody looks at costs nothing.
/// Screen positions are pixels from the bottom left corner.
class UiRect : public Component {
public:
    /// The same on an axis: pinned to that place of the parent. Apart: stretched between the two.
    Vec2 anchorMin = anchor::kCenter;
    Vec2 anchorMax = anchor::kCenter;
    Vec2 pivot = anchor::kCenter;
    Vec2 position;        ///< of the pivot, from the anchor
    Vec2 size{100, 100};  ///< on a stretched axis, what is added to the distance between the anchors

    /// Lays this rectangle's own `place` on the parent's, then moves it by `offset`.
    UiRect& Pin(Vec2 place, Vec2 offset, Vec2 newSize);
    /// Covers the parent but for a margin.
    UiRect& Stretch(Vec2 margin = {});
    /// Covers a part of the parent, given as fractions of it, but for a margin.
    UiRect& Stretch(Vec2 from, Vec2 to, Vec2 margin = {});

    /// As laid out.
    Vec2 Size() const { return {Extent(0), Extent(1)}; }
    /// The width for axis 0, the height for 1.
    float Extent(int axis) const;
    /// About the pivot.
    Rect LocalRect() const;
    /// From the space of LocalRect to the parent's.
    Affine2 ToParent() const;
    /// From the space of LocalRect to pixels; on a world canvas, to the canvas's units.
    Affine2 ToScreen() const;

    Vec2 ScreenCenter() const;
    Rect ScreenBounds() const;
    Vec2 ScreenToLocal(Vec2 pixels) const { return ToScreen().Inverse()(pixels); }
    /// Pixels a unit of this rectangle.
    float ScreenScale() const { return Length(ToScreen().xAxis); }

    /// Null outside any canvas.
    Canvas* GetCanvas() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    const UiRect* ParentRect() const;
};

/// A new child of `parent` that is pinned as by UiRect::Pin.
UiRect& AddWidget(Object& parent, std::string name, Vec2 place, Vec2 offset, Vec2 size);
/// A new child that covers `parent` but for a margin.
UiRect& AddStretchedWidget(Object& parent, std::string name, Vec2 margin = {});

}  // namespace ll
