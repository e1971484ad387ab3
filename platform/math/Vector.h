#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/math/Scalar.h"

namespace ll {

// X is right, Y up and Z forward (left-handed), in metres. Vectors start as zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// A place in the world. The road is endless, so places are doubles; the way between two of them is a Vec3.
struct Point {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Point() = default;
    constexpr Point(double px, double py, double pz) : x(px), y(py), z(pz) {}
    Point(const Vec3& fromOrigin) : x(fromOrigin.x), y(fromOrigin.y), z(fromOrigin.z) {}

    /// Loses precision far from the origin: prefer the difference of two points.
    Vec3 ToVec3() const { return {x, y, z}; }

    Point operator+(const Vec3& way) const { return {x + way.x, y + way.y, z + way.z}; }
    Point operator-(const Vec3& way) const { return *this + -way; }
    Vec3 operator-(const Point& from) const { return {x - from.x, y - from.y, z - from.z}; }
    Point& operator+=(const Vec3& way) { return *this = *this + way; }
    Point& operator-=(const Vec3& way) { return *this = *this - way; }
    bool operator==(const Point&) const = default;
};

inline float Dot(const Vec3& a, const Vec3& b) {
    return glm::dot(a, b);
}

inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return glm::cross(a, b);
}

inline float LengthSquared(const Vec3& v) {
    return Dot(v, v);
}

inline float Length(const Vec3& v) {
    return glm::length(v);
}

inline float Length(const Vec2& v) {
    return glm::length(v);
}

inline float Distance(const Point& a, const Point& b) {
    return Length(a - b);
}

/// The part of v that lies in the horizontal plane.
inline Vec3 Flat(const Vec3& v) {
    return {v.x, 0, v.z};
}

inline Vec2 Lerp(const Vec2& from, const Vec2& to, float t) {
    return from + (to - from) * Clamp01(t);
}

inline Vec3 Lerp(const Vec3& from, const Vec3& to, float t) {
    return from + (to - from) * Clamp01(t);
}

inline Point Lerp(const Point& from, const Point& to, float t) {
    return t >= 1 ? to : from + (to - from) * Clamp01(t);
}

/// Zero for a vector too short to have a direction.
Vec2 Normalized(const Vec2& v);
Vec3 Normalized(const Vec3& v);
Vec2 ClampLength(const Vec2& v, float maxLength);
Vec3 ClampLength(const Vec3& v, float maxLength);
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal);

/// In 0..180 degrees; 0 when either vector has no length.
float Angle(const Vec3& from, const Vec3& to);
/// In -180..180 degrees; about kUp, a turn to the right is positive.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep);
Point MoveTowards(const Point& current, const Point& target, float maxStep);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime);
Point SmoothDamp(const Point& current, const Point& target, Vec3& velocity, float smoothTime, float deltaTime);

bool IsFinite(const Vec3& v);
bool IsFinite(const Point& p);

}  // namespace ll
