#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/math/Vector.h"

namespace ll {

/// Starts as no rotation. `rotation * vector` turns the vector; `a * b` turns by b first.
using Quat = glm::quat;

/// Turns about Z, then X, then Y, in degrees. Positive yaw turns right; positive pitch turns the nose down.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(const Vec3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}
inline Quat Yaw(float degrees) {
    return Euler(0, degrees, 0);
}
/// Pitch, yaw and roll, each in 0..360.
Vec3 EulerAngles(const Quat& rotation);

Quat AngleAxis(float degrees, const Vec3& axis);
/// Points Z along `forward` with Y as near to `up` as it can be; no rotation when `forward` has no length.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);

inline Quat Inverse(const Quat& rotation) {
    return glm::conjugate(rotation);
}
/// No rotation for a quaternion of length zero.
Quat Normalized(const Quat& rotation);

/// The degrees between two rotations, in 0..180.
float Angle(const Quat& a, const Quat& b);
/// Both take the short way round and clamp t to 0..1.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

}  // namespace ll
