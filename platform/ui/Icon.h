#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector.h"

namespace ll {

/// A one-colour symbol made of strokes and fills, rastered anew for each size it is shown at. It is drawn on a square
/// grid with Y up; angles are degrees, clockwise from straight up.
class Icon {
public:
    static constexpr float kGrid = 24;
    static constexpr float kStroke = 2;

    /// Strokes have round ends and corners.
    Icon& Line(std::vector<Vec2> points, float width = kStroke);
    Icon& Loop(std::vector<Vec2> points, float width = kStroke);
    Icon& Arc(Vec2 center, float radius, float from, float to, float width = kStroke);
    Icon& Circle(Vec2 center, float radius, float width = kStroke);
    Icon& Disc(Vec2 center, float radius);
    /// `rounding` grows the shape by that much, with round corners.
    Icon& Polygon(std::vector<Vec2> points, float rounding = 0);
    /// Makes the latest shape erase those before it.
    Icon& CutOut();
    /// Left for right.
    Icon Mirrored() const;

    /// Coverage of a square picture, top row first.
    std::vector<std::uint8_t> Raster(int pixels) const;

private:
    struct Shape {
        std::vector<Vec2> points;
        float radius = 0;
        bool filled = false;
        bool erases = false;

        float DistanceTo(Vec2 point) const;
    };

    std::vector<Shape> shapes;
};

}  // namespace ll
