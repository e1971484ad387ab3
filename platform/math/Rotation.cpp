/*
 * Builds, measures and blends rotations as quaternions, with angles in degrees at the interface
 * and radians inside. Directions pass through Normalized first, which turns one that is too short
 * into zero, and the builders test for that zero instead of dividing by it. RotateTowards measures
 * with Angle and then steps with Slerp.
 */
#include "platform/math/Rotation.h"

namespace ll {

namespace {

float ToTurn(float radians) {
    const float degrees = radians * kRadToDeg;
    // Rounding must not turn 0 into 360.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

Vec3 AnyPerpendicular(const Vec3& unit) {
    // An axis close to up would give a cross product near zero, so forward takes over there.
    return Normalized(Cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit));
}

}  // namespace

Quat Euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(yaw * kDegToRad, Vec3{0, 1, 0}) * glm::angleAxis(pitch * kDegToRad, Vec3{1, 0, 0}) *
           glm::angleAxis(roll * kDegToRad, Vec3{0, 0, 1});
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3& right = axes[0];
    const Vec3& up = axes[1];
    const Vec3& forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = ToTurn(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4f) return {pitch, ToTurn(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToTurn(std::atan2(forward.x, forward.z)), ToTurn(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    Vec3 x = Normalized(Cross(up, z));
    if (x == Vec3{}) x = AnyPerpendicular(z);
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    const Vec3 axis = Normalized(Cross(start, end));
    // Opposite directions have no cross product, so any perpendicular serves for the half turn.
    // Equal ones also have a zero axis, which AngleAxis turns into no rotation.
    if (axis == Vec3{} && Dot(start, end) < 0) return AngleAxis(180, AnyPerpendicular(start));
    return AngleAxis(Angle(start, end), axis);
}

Quat Normalized(const Quat& rotation) {
    return glm::normalize(rotation);
}

float Angle(const Quat& a, const Quat& b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute w picks the smaller angle.
    return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // The sign flips `to` when the two lie in opposite halves, which would otherwise blend the
    // long way round.
    return Normalized(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float degrees = Angle(from, to);
    // With 90 degrees to go and 30 allowed, t is 1/3.
    return degrees <= maxDegrees ? to : Slerp(from, to, maxDegrees / degrees);
}

}  // namespace ll
