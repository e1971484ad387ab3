#pragma once

#include "content/kit/Model.h"

namespace ll {
class BoxCollider;
class Object;
}  // namespace ll

/// Level ground and what is painted on it. Places are {x, z}.
namespace ll::kit {

/// A level rectangle of ground, by {x, z}.
struct Area {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) / 2.0f; }
    Vec2 Size() const { return max - min; }
    bool Contains(const Vec2& place, float margin = 0) const {
        return place.x > min.x - margin && place.x < max.x + margin && place.y > min.y - margin &&
               place.y < max.y + margin;
    }
};

Vec3 OnGround(const Vec2& place, float y = 0);

/// A level sheet of cells about `cell` metres wide, coloured at each corner.
Model Sheet(const Area& area, float y, float cell, Color (*colorAt)(const Vec2&));
Color AsphaltColor(const Vec2& place);
Model Stripe(const Vec2& from, const Vec2& to, float width, const Color& color, float y = 0);
Model Dashes(const Vec2& from, const Vec2& to, float dash, float gap, float width, const Color& color);

BoxCollider& AddSlab(Object& object, const Area& area, float top);
/// Unseen walls that keep every car within the area.
void AddBoundary(Object& root, const Area& area);

}  // namespace ll::kit
