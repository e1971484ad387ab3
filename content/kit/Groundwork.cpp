/*
 * Makes flat ground meshes, painted lines and the box colliders that go with them. Input is given
 * as {x, z} pairs, and `OnGround` lifts them into space, so the `y` of a `Vec2` here means z.
 */
#include "content/kit/Groundwork.h"

#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "content/kit/Solids.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace ll::kit {
namespace {

constexpr float kSlabThickness = 2;
constexpr float kWallThickness = 4;
constexpr float kWallHeight = 100;

}  // namespace

Vec3 OnGround(const Vec2& place, float y) {
    return {place.x, y, place.y};
}

Model Sheet(const Area& area, float y, float cell, Color (*colorAt)(const Vec2&)) {
    // Rounds down but keeps at least one cell each way, then stretches the cells to fill the area.
    // An area of 10 by 3 with cells of 4 gets 2 by 1 cells of 5 by 3.
    const glm::ivec2 count = glm::max(glm::ivec2(area.Size() / cell), 1);
    Model sheet;
    const auto addTriangle = [&](std::array<glm::ivec2, 3> corners) {
        Face& face = sheet.faces.emplace_back();
        for (int i = 0; i < 3; ++i) {
            // Worked out from the whole-numbered corner, so neighbouring cells get exactly the
            // same points and no cracks open between them.
            const Vec2 place = area.min + area.Size() * Vec2(corners[i]) / Vec2(count);
            face.corners[i] = OnGround(place, y);
            face.colors[i] = colorAt(place);
        }
    };
    for (int z = 0; z < count.y; ++z) {
        for (int x = 0; x < count.x; ++x) {
            addTriangle({{{x, z}, {x, z + 1}, {x + 1, z + 1}}});
            addTriangle({{{x, z}, {x + 1, z + 1}, {x + 1, z}}});
        }
    }
    return sheet;
}

Color AsphaltColor(const Vec2& place) {
    return palette::kAsphalt.Shaded(Lerp(0.92f, 1.3f, PerlinNoise(place.x / 23, place.y / 31)));
}

Model Stripe(const Vec2& from, const Vec2& to, float width, const Color& color, float y) {
    const Vec3 a = OnGround(from, y), b = OnGround(to, y);
    // `from` and `to` must differ, or there is no direction to take the side from.
    const Vec3 right = Normalized(Cross(kUp, b - a)) * (width / 2);
    return Quad(a - right, b - right, b + right, a + right, color);
}

Model Dashes(const Vec2& from, const Vec2& to, float dash, float gap, float width, const Color& color) {
    const Vec2 along = Normalized(to - from);
    Model dashes;
    // Lays whole dashes only. Over 10 m with dashes of 3 and gaps of 2 they start at 0 and 5; one
    // at 10 would overrun.
    for (float at = 0; at + dash <= Length(to - from); at += dash + gap) {
        dashes += Stripe(from + along * at, from + along * (at + dash), width, color);
    }
    return dashes;
}

BoxCollider& AddSlab(Object& object, const Area& area, float top) {
    // `top` is the surface to drive on; the thickness goes below it.
    return AddBoxCollider(object, {{area.min.x, top - kSlabThickness, area.min.y}, {area.max.x, top, area.max.y}});
}

void AddBoundary(Object& root, const Area& area) {
    Object& walls = root.AddChild("Boundary");
    walls.SetLayer(kIgnoreRaycastLayer);
    const Vec2 low = area.min, high = area.max;
    for (const Area& side : {Area{low, {low.x, high.y}}, Area{{high.x, low.y}, high}, Area{low, {high.x, low.y}},
                             Area{{low.x, high.y}, high}}) {
        // Each side is a line without width, grown both ways: the wall is 8 thick, half of it
        // inside the area, and overlaps its neighbours at the corners.
        const Vec2 from = side.min - kWallThickness, to = side.max + kWallThickness;
        AddBoxCollider(walls, {{from.x, -kSlabThickness, from.y}, {to.x, kWallHeight, to.y}});
    }
}

}  // namespace ll::kit
