/*
 * Computes a flare's brightness from the distance and the angle between the source's forward axis
 * and the viewer.
 */
#include "vehicle/feedback/lights/FlareBrightness.h"

#include "platform/core/Object.h"

namespace ll {
namespace {

constexpr float kReferenceDistance = 8;  // m
constexpr float kWidestAngle = 100;      // degrees
constexpr float kOffAxisShare = 1.0f / 3;

}  // namespace

float FlareBrightness(float baseBrightness, const Object& source, const Object& viewer) {
    const Vec3 toViewer = viewer.Position() - source.Position();
    const float angle = Angle(source.Forward(), toViewer);
    // At 4 m and 50 degrees the share is 8 / 4 * 0.5 / 3, a third.
    const float share = Approximately(angle, 0)
                            ? 1
                            : kReferenceDistance / Length(toViewer) * (1 - angle / kWidestAngle) * kOffAxisShare;
    // Beyond 100 degrees the share is negative.
    return std::max(0.0f, baseBrightness * share);
}

}  // namespace ll
