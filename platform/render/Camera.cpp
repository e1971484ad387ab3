/*
 * Projects world points to pixels and picks the camera to draw. WorldToScreen divides the offset
 * in camera space by the half extents at that depth, so the view's edges land on -1 and 1 before
 * scaling to pixels.
 */
#include "platform/render/Camera.h"

#include <tuple>

#include "platform/core/Object.h"

namespace ll {
namespace {

struct SwitchOnCounter {
    std::uint64_t count = 0;
};

Vec2 HalfScreen() {
    return World::Current().ScreenSize() * 0.5f;
}

}  // namespace

Camera* Camera::Main() {
    const auto cameras = All();
    // Tuples compare priority first; switchedOnAs only breaks ties.
    const auto rank = [](const Camera* camera) { return std::tuple(camera->priority, camera->switchedOnAs); };
    return cameras.empty() ? nullptr : *std::ranges::max_element(cameras, {}, rank);
}

Vec3 Camera::WorldToScreen(const Point& place) const {
    const Vec3 seen = Owner().InverseTransformDirection(place - Owner().Position());
    const Vec2 extents = HalfExtentsAt(seen.z);
    // A perspective view has no extent at distance 0, so such a point gets the screen's centre
    // instead of a division by zero.
    const Vec2 fromCenter = extents.y == 0 ? Vec2{} : Vec2(seen) / extents;
    return {(fromCenter + 1.0f) * HalfScreen(), seen.z};
}

Vec2 Camera::HalfExtentsAt(float distanceAhead) const {
    const float halfHeight = orthographic ? orthographicSize : distanceAhead * std::tan(fieldOfView * kDegToRad / 2);
    return {halfHeight * HalfScreen().x / HalfScreen().y, halfHeight};
}

void Camera::OnEnable() {
    Listed::OnEnable();
    switchedOnAs = ++Service<SwitchOnCounter>().count;
}

}  // namespace ll
