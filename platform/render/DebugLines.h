#pragma once

#include <span>

#include "platform/math/Color.h"
#include "platform/math/Rotation.h"

/// Lines for the authoring overlays, drawn over the world for one frame. Call from Component::OnDrawOverlay.
namespace ll::DebugLines {

struct Segment {
    Point from;
    Point to;
    Color color;
};

void Line(const Point& from, const Point& to, const Color& color);
void WireSphere(const Point& center, float radius, const Color& color);
void WireBox(const Point& center, const Vec3& size, const Quat& rotation, const Color& color);

/// What the latest frame asked for.
std::span<const Segment> Segments();

}  // namespace ll::DebugLines
