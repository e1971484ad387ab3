#pragma once

#include "platform/render/DrawList.h"
#include "platform/ui/UiRect.h"

namespace ll {

class Atlas;

/// Turns a widget's shapes into triangles. Every edge fades out over one pixel, so nothing needs multisampling.
class Brush {
public:
    /// How a shape's edge is drawn, in units.
    struct Edge {
        float thickness = 0;  ///< 0 fills the shape
        float softness = 0;
    };

    /// From `start` at the low side of the shape to `end` at its high side.
    struct Gradient {
        Color start;
        Color end;
        int axis = 0;
    };

    /// `metresPerUnit` is 0 on the screen.
    Brush(DrawList& target, float metresPerUnit) : list(&target), worldScale(metresPerUnit) {}

    Affine2 transform;
    float alpha = 1;
    float highlight = 0;  ///< how far colours go toward white, 0..1

    float PixelsPerUnit() const;
    /// Upright on the screen, so that edges and letters can be laid on whole pixels.
    bool CanSnap() const;
    /// The nearest place that lies on a pixel's corner, when that can be told.
    Vec2 Snapped(Vec2 local) const;
    Atlas& GetAtlas() const;

    void Box(const Rect& rect, float cornerRadius, Edge edge, const Gradient& gradient);
    /// Angles are degrees clockwise from straight up.
    void Arc(Vec2 center, float radius, float from, float sweep, Edge edge, Color color);
    void Picture(const SharedTexture& texture, const Rect& rect, const Rect& uv, Color color);

private:
    /// A place on a shape's edge. Going in by d from it leads to `center + normal * (radius - d)`.
    struct EdgePoint {
        Vec2 center;
        Vec2 normal;
    };

    void Band(std::span<const EdgePoint> points, float radius, Edge edge, bool closed, const Rect& rect,
              const Gradient& gradient);
    int SegmentsFor(float radius, float degrees) const;
    Color Shown(Color color) const;
    /// A shape that would not show is left out: a software rasterizer blends every pixel it covers all the same.
    bool IsClear(Color color) const;

    DrawList* list;
    float worldScale;
};

}  // namespace ll
