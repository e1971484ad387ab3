#pragma once

#include <array>

#include "platform/core/Object.h"
#include "platform/math/Bounds.h"
#include "platform/render/detail/Gl.h"

namespace ll {
class Camera;
}

namespace ll::render {

/// An axis-aligned box, measured from the eye like everything that is drawn.
struct Box {
    Vec3 center;
    Vec3 extents;

    static Box Around(const Bounds& bounds) { return {bounds.Center(), bounds.Extents()}; }
    Box Transformed(const Mat4& matrix) const;
    /// 0 for a place inside.
    float DistanceTo(const Vec3& place) const { return Length(glm::max(glm::abs(place - center) - extents, 0.0f)); }
};

/// The space that a matrix maps into -1..1.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip);

    /// May say yes to a box just outside a corner.
    bool Touches(const Box& box) const;
    /// The same for all that the box passes through on its way along `sweep`.
    bool Touches(const Box& box, const Vec3& sweep) const;

private:
    std::array<Vec4, 6> planes;
};

/// What the sun's shadow map takes in. Of that, only casters whose shadows can fall in sight are worth drawing.
struct ShadowReach {
    Frustum map;
    Vec3 towardsSun;
    /// How far below its caster a shadow is still looked for, m.
    float fallBelow = 0;

    /// `box` lies in the map and may shade something that `sight` holds.
    bool Casts(const Box& box, const Frustum& sight) const;
};

/// A camera as the passes need it. Places are taken from the eye in doubles before they become floats, so the picture
/// is as steady far down the road as at the origin.
struct View {
    /// `hiddenPast`: m beyond which the fog hides whatever takes all of it.
    View(const Camera& viewer, float hiddenPast);

    Mat4 PoseOf(const Object& object) const;
    bool Holds(const Object& object) const { return heldItems && object.IsWithin(*heldItems); }
    bool Shows(const Object& object) const;
    const Mat4& ToClip(bool held) const { return held ? heldToClip : toClip; }

    const Camera& camera;
    const Object* heldItems;
    Point eye;
    Quat rotation;
    Vec2 screenSize;
    Mat4 toClip;
    Mat4 heldToClip;
    /// Always in perspective, and reaching the unit sphere on which the sky is modelled.
    Mat4 skyToClip;
    Frustum frustum;
    float hiddenPast;
};

}  // namespace ll::render
