/*
 * Builds a symbol out of thick point chains and turns it into a coverage picture by measuring
 * distances. The builder calls come down to Line, which stores points and half a width; Polygon
 * and CutOut then set a flag on the newest shape, so their order matters. Raster asks every shape
 * for its signed distance at each pixel and merges the answers in the order the shapes were added.
 */
#include "platform/ui/Icon.h"

namespace ll {
namespace {

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const float lengthSquared = glm::dot(way, way);
    // Two equal points give a length of 0; `along` is then 0 instead of a division by zero. Disc
    // relies on this.
    const float along = lengthSquared > 0 ? Clamp01(glm::dot(point - from, way) / lengthSquared) : 0;
    return Length(point - from - way * along);
}

bool CrossesRightOf(Vec2 point, Vec2 from, Vec2 to) {
    // Counting just one end as above lets a corner shared by two edges count once, and skips level
    // edges, which would divide by zero below.
    if ((from.y > point.y) == (to.y > point.y)) return false;
    return point.x < LerpUnclamped(from.x, to.x, (point.y - from.y) / (to.y - from.y));
}

}  // namespace

Icon& Icon::Line(std::vector<Vec2> points, float width) {
    shapes.push_back({std::move(points), width / 2});
    return *this;
}

Icon& Icon::Loop(std::vector<Vec2> points, float width) {
    // Needs at least one point, since the first is repeated to close the loop.
    points.push_back(points.front());
    return Line(std::move(points), width);
}

Icon& Icon::Arc(Vec2 center, float radius, float from, float to, float width) {
    constexpr float kDegreesEach = 10;
    // A quarter turn gives 9 segments and 10 points; an empty sweep still gives one segment.
    const int segments = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / kDegreesEach)));
    std::vector<Vec2> points;
    for (int i = 0; i <= segments; ++i) {
        const float angle = (from + (to - from) * i / segments) * kDegToRad;
        points.push_back(center + Vec2{std::sin(angle), std::cos(angle)} * radius);
    }
    return Line(std::move(points), width);
}

Icon& Icon::Circle(Vec2 center, float radius, float width) {
    return Arc(center, radius, 0, 360, width);
}

Icon& Icon::Disc(Vec2 center, float radius) {
    return Line({center, center}, 2 * radius);
}

Icon& Icon::Polygon(std::vector<Vec2> points, float rounding) {
    // The stroke's half width is `rounding`, so the fill grows by that much all round.
    Loop(std::move(points), 2 * rounding);
    shapes.back().filled = true;
    return *this;
}

Icon& Icon::CutOut() {
    shapes.back().erases = true;
    return *this;
}

Icon Icon::Mirrored() const {
    // Arcs are already stored as points, so flipping x is enough.
    Icon mirrored = *this;
    for (Shape& shape : mirrored.shapes) {
        for (Vec2& point : shape.points) point.x = kGrid - point.x;
    }
    return mirrored;
}

std::vector<std::uint8_t> Icon::Raster(int pixels) const {
    const float pixel = kGrid / pixels;
    std::vector<std::uint8_t> coverage(pixels * pixels);
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            // Samples the pixel's centre, with y turned over because row 0 is the top: at 24
            // pixels, the first sample is (0.5, 23.5).
            const Vec2 point{(x + 0.5f) * pixel, kGrid - (y + 0.5f) * pixel};
            float distance = kGrid;
            for (const Shape& shape : shapes) {
                const float own = shape.DistanceTo(point);
                // The smaller distance joins two shapes; the larger of the distance and the
                // negated one cuts the shape away.
                distance = shape.erases ? std::max(distance, -own) : std::min(distance, own);
            }
            // An edge through the centre gives half coverage, 128; half a pixel further in gives
            // 255, half a pixel out 0.
            coverage[y * pixels + x] = static_cast<std::uint8_t>(std::lround(Clamp01(0.5f - distance / pixel) * 255));
        }
    }
    return coverage;
}

/// Negative inside.
float Icon::Shape::DistanceTo(Vec2 point) const {
    float nearest = kGrid;
    bool inside = false;
    for (std::size_t i = 1; i < points.size(); ++i) {
        nearest = std::min(nearest, DistanceToSegment(point, points[i - 1], points[i]));
        // Each edge crossed to the right flips the answer: an odd number means inside.
        if (filled && CrossesRightOf(point, points[i - 1], points[i])) inside = !inside;
    }
    return (inside ? -nearest : nearest) - radius;
}

}  // namespace ll
