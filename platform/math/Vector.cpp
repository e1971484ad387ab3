/*
 * Implements vector and point helpers, with two templates shared by the 2D and 3D versions. Work
 * on points is done on their difference, which is small enough for floats even where the
 * coordinates are large. The Vec3 forms of MoveTowards and IsFinite go through Point.
 */
#include "platform/math/Vector.h"

namespace ll {

namespace {

constexpr float kShortest = 1e-5f;

template <class Vector>
Vector Direction(const Vector& v) {
    const float length = Length(v);
    return length > kShortest ? v / length : Vector{};
}

template <class Vector>
Vector Shortened(const Vector& v, float maxLength) {
    const float length = Length(v);
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

}  // namespace

Vec2 Normalized(const Vec2& v) {
    return Direction(v);
}

Vec3 Normalized(const Vec3& v) {
    return Direction(v);
}

Vec2 ClampLength(const Vec2& v, float maxLength) {
    return Shortened(v, maxLength);
}

Vec3 ClampLength(const Vec3& v, float maxLength) {
    return Shortened(v, maxLength);
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) {
    const Vec3 unit = Normalized(normal);
    // A normal without direction becomes zero here, which leaves v unchanged.
    return v - unit * Dot(v, unit);
}

float Angle(const Vec3& from, const Vec3& to) {
    if (LengthSquared(from) * LengthSquared(to) < 1e-30f) return 0;
    // The arctangent stays accurate near 0 and 180 degrees, where an arccosine loses digits, and
    // needs no unit vectors.
    return std::atan2(Length(Cross(from, to)), Dot(from, to)) * kRadToDeg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    // Opposite vectors have a zero cross product, and Sign makes that +180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep) {
    return MoveTowards(Point(current), Point(target), maxStep).ToVec3();
}

Point MoveTowards(const Point& current, const Point& target, float maxStep) {
    const Vec3 way = target - current;
    // Returning the target itself makes arrival exact, so it can be tested with ==.
    return Length(way) <= maxStep ? target : current + Shortened(way, maxStep);
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime) {
    Vec3 next;
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis is damped by itself, with its own part of the velocity.
        next[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    }
    return next;
}

Point SmoothDamp(const Point& current, const Point& target, Vec3& velocity, float smoothTime, float deltaTime) {
    // Damps the offset towards zero, then adds the target back in doubles.
    return target + SmoothDamp(current - target, Vec3{}, velocity, smoothTime, deltaTime);
}

bool IsFinite(const Vec3& v) {
    return IsFinite(Point(v));
}

bool IsFinite(const Point& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

}  // namespace ll
