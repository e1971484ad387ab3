#include "platform/render/detail/View.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/Camera.h"

namespace ll::render {
namespace {

constexpr float kHeldNearClip = 0.02f;
constexpr float kHeldFarClip = 20;

Mat4 Turned(const Mat4& projection, const Camera& camera) {
    return projection * glm::mat4_cast(Inverse(camera.Owner().Rotation()));
}

Mat4 Perspective(const Camera& camera, float nearClip, float farClip) {
    const Vec2 screen = World::Current().ScreenSize();
    return Turned(glm::perspectiveLH_NO(camera.fieldOfView * kDegToRad, screen.x / screen.y, nearClip, farClip),
                  camera);
}

Mat4 Projection(const Camera& camera, float nearClip, float farClip) {
    if (!camera.orthographic) return Perspective(camera, nearClip, farClip);
    const Vec2 half = camera.HalfExtentsAt(0);
    return Turned(glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip), camera);
}

}  // namespace

Box Box::Transformed(const Mat4& matrix) const {
    const Vec4 reach =
        glm::abs(matrix[0]) * extents.x + glm::abs(matrix[1]) * extents.y + glm::abs(matrix[2]) * extents.z;
    return {Vec3(matrix * Vec4(center, 1)), Vec3(reach)};
}

Frustum::Frustum(const Mat4& toClip) {
    const Mat4 rows = glm::transpose(toClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Box& box) const {
    return std::ranges::all_of(planes, [&box](const Vec4& plane) {
        const Vec3 normal(plane);
        return Dot(normal, box.center) + Dot(glm::abs(normal), box.extents) + plane.w >= 0;
    });
}

bool Frustum::Touches(const Box& box, const Vec3& sweep) const {
    // A plane has the whole sweep on its far side if it has the box there at both ends.
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        return Dot(normal, box.center) + Dot(glm::abs(normal), box.extents) + std::max(Dot(normal, sweep), 0.0f) +
                   plane.w >=
               0;
    });
}

bool ShadowReach::Casts(const Box& box, const Frustum& sight) const {
    if (!map.Touches(box)) return false;
    // The box swept away from the sun, down to the lowest ground that its shadow might reach. The map ends long before
    // ten heights, so a sun near the horizon sweeps no further than that. A box round the sweep would take in much
    // that no shadow reaches when the sun is aslant.
    constexpr float kLowestSun = 0.1f;
    const float fall = (2 * box.extents.y + fallBelow) / std::max(towardsSun.y, kLowestSun);
    return sight.Touches(box, towardsSun * -fall);
}

View::View(const Camera& viewer, float hiddenPast)
    : camera(viewer),
      heldItems(viewer.heldItems),
      eye(viewer.Owner().Position()),
      rotation(viewer.Owner().Rotation()),
      screenSize(World::Current().ScreenSize()),
      toClip(Projection(viewer, viewer.nearClip, viewer.farClip)),
      heldToClip(Projection(viewer, kHeldNearClip, kHeldFarClip)),
      skyToClip(Perspective(viewer, 0.01f, 10)),
      frustum(toClip),
      hiddenPast(hiddenPast) {}

Mat4 View::PoseOf(const Object& object) const {
    const glm::mat3 axes = glm::mat3_cast(object.Rotation());
    const Vec3& scale = object.Scale();
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(object.Position() - eye, 1)};
}

bool View::Shows(const Object& object) const {
    return camera.cullingMask.Contains(object.GetLayer());
}

}  // namespace ll::render
