#include "platform/ui/detail/Brush.h"

#include "platform/ui/detail/Atlas.h"

namespace ll {
namespace {

/// A world canvas is seen from any distance, so it is drawn as if it had this many pixels to a unit.
constexpr float kWorldPixelsPerUnit = 2;

/// Kept between shapes, so that painting does not allocate.
struct Scratch {
    std::vector<DrawList::Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

struct Atlases {
    Atlas screen{false};
    Atlas world{true};
};

Vec2 Direction(float degreesFromUp) {
    return {std::sin(degreesFromUp * kDegToRad), std::cos(degreesFromUp * kDegToRad)};
}

}  // namespace

float Brush::PixelsPerUnit() const {
    const float scale = Length(transform.xAxis);
    return worldScale > 0 ? scale / worldScale * kWorldPixelsPerUnit : scale;
}

bool Brush::CanSnap() const {
    constexpr float kUprightWithin = 1e-4f;
    return worldScale == 0 && transform.xAxis.x > 0 && std::abs(transform.xAxis.y) < kUprightWithin;
}

Vec2 Brush::Snapped(Vec2 local) const {
    return CanSnap() ? transform.Inverse()(glm::round(transform(local))) : local;
}

Atlas& Brush::GetAtlas() const {
    return worldScale > 0 ? Service<Atlases>().world : Service<Atlases>().screen;
}

void Brush::Box(const Rect& rect, float cornerRadius, Edge edge, const Gradient& gradient) {
    if (IsClear(gradient.start) && IsClear(gradient.end)) return;
    const float pixel = 1 / PixelsPerUnit();
    const Vec2 min = Snapped(rect.min);
    const Rect box{min, glm::max(Snapped(rect.max), min + pixel)};
    // The fade needs room inside the corner.
    const float widest = std::min(box.Size().x, box.Size().y) / 2;
    const float radius = std::min(std::max(cornerRadius, std::max(pixel, edge.softness) / 2), widest);
    const Rect core{box.min + radius, box.max - radius};
    const Vec2 corners[] = {core.max, {core.max.x, core.min.y}, core.min, {core.min.x, core.max.y}};

    static std::vector<EdgePoint> points;
    points.clear();
    const int segments = SegmentsFor(radius + edge.softness, 90);
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= segments; ++i) {
            points.push_back({corners[corner], Direction(90.0f * (corner + static_cast<float>(i) / segments))});
        }
    }
    Band(points, radius, edge, true, box, gradient);
}

void Brush::Arc(Vec2 center, float radius, float from, float sweep, Edge edge, Color color) {
    if (IsClear(color)) return;
    static std::vector<EdgePoint> points;
    points.clear();
    const int segments = SegmentsFor(radius, std::abs(sweep));
    for (int i = 0; i <= segments; ++i) points.push_back({center, Direction(from + sweep * i / segments)});
    // A disc is a ring that reaches past its own centre.
    if (edge.thickness <= 0) edge.thickness = 2 * radius + edge.softness;
    Band(points, radius, edge, false, {}, {color, color});
}

void Brush::Picture(const SharedTexture& texture, const Rect& rect, const Rect& uv, Color color) {
    const Color shown = Shown(color);
    if (!(shown.a > 0)) return;
    const DrawList::Vertex corners[] = {
        {transform(rect.min), uv.min, shown},
        {transform({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, shown},
        {transform(rect.max), uv.max, shown},
        {transform({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}, shown},
    };
    list->AddPolygon(texture, corners);
}

/// Lays loops inside one another along the edge: clear, solid, and for an outline solid and clear again.
void Brush::Band(std::span<const EdgePoint> points, float radius, Edge edge, bool closed, const Rect& rect,
                 const Gradient& gradient) {
    struct Loop {
        float depth;
        float opacity;
    };
    const float pixel = 1 / PixelsPerUnit();
    const float fade = std::max(pixel, edge.softness) / 2;
    const float width = std::max(edge.thickness, 2 * fade);
    const Loop loops[] = {{-fade, 0}, {fade, 1}, {width - fade, 1}, {width + fade, 0}};
    const std::uint32_t loopCount = edge.thickness > 0 ? 4 : 2;

    const Atlas::Entry cover = GetAtlas().Solid();
    const Vec2 solid = cover.uv.min;
    static Scratch scratch;
    scratch.vertices.clear();
    scratch.indices.clear();
    for (const EdgePoint& point : points) {
        for (const Loop& loop : std::span(loops, loopCount)) {
            const float reach = radius - loop.depth;
            // Past its corner's centre an outline goes on as a sharp corner.
            const Vec2 inward = closed ? glm::sign(point.center - rect.Center()) * reach : Vec2{};
            const Vec2 place = point.center + (reach >= 0 ? point.normal * reach : inward);
            const float along = InverseLerp(rect.min[gradient.axis], rect.max[gradient.axis], place[gradient.axis]);
            const Color color = Shown(Lerp(gradient.start, gradient.end, along));
            scratch.vertices.push_back({transform(place), solid, color.WithAlpha(color.a * loop.opacity)});
        }
    }

    const auto count = static_cast<std::uint32_t>(points.size());
    for (std::uint32_t i = 0; i < (closed ? count : count - 1); ++i) {
        const std::uint32_t here = i * loopCount;
        const std::uint32_t next = (i + 1) % count * loopCount;
        for (std::uint32_t loop = 0; loop + 1 < loopCount; ++loop) {
            const std::uint32_t a = here + loop;
            const std::uint32_t b = next + loop;
            scratch.indices.insert(scratch.indices.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    }
    if (loopCount == 2) {
        // A filled box's inside, in bands from one side of its outline to the other, each across the box. A fan from
        // one corner would be slivers that each reach across it, and a software rasterizer pays for every tile that
        // a triangle's bounds touch.
        for (std::uint32_t right = 0, left = count - 1; right + 1 < left - 1; ++right, --left) {
            const std::uint32_t a = right * 2 + 1, b = (right + 1) * 2 + 1, c = (left - 1) * 2 + 1, d = left * 2 + 1;
            scratch.indices.insert(scratch.indices.end(), {a, b, c, a, c, d});
        }
    }
    list->AddTriangles(cover.page, scratch.vertices, scratch.indices);
}

/// Enough that no chord strays a third of a pixel from its arc, which the edge's fade over a pixel hides.
int Brush::SegmentsFor(float radius, float degrees) const {
    constexpr float kTolerance = 0.3f;
    const float radiansEach = std::sqrt(8 * kTolerance / std::max(radius * PixelsPerUnit(), 1.0f));
    return std::max(1, static_cast<int>(std::ceil(degrees * kDegToRad / radiansEach)));
}

bool Brush::IsClear(Color color) const {
    return !(Shown(color).a > 0);
}

Color Brush::Shown(Color color) const {
    return Lerp(color, kWhite, highlight).WithAlpha(Lerp(color.a, 1, highlight) * alpha);
}

}  // namespace ll
