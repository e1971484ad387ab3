/*
 * Converts between the engine's vectors, points and rotations and Bullet's, and provides the
 * axis-aligned boxes used for cheap rejection before exact tests.
 */
#pragma once

#include <LinearMath/btAabbUtil2.h>
#include <LinearMath/btTransform.h>

#include "platform/core/Object.h"

/// Bullet's algebra does not depend on handedness, so values pass to and fro unchanged.
namespace ll::detail {

inline const btVector3 kZero{0, 0, 0};

inline btVector3 Wide(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline btVector3 Wide(const Point& p) {
    return {p.x, p.y, p.z};
}

inline btQuaternion Wide(const Quat& q) {
    // Bullet takes w last and gets a unit quaternion even if the stored one has drifted from
    // length one.
    return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}

inline Vec3 ToVec3(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Point ToPoint(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat ToQuat(const btQuaternion& q) {
    // glm's constructor takes w first, unlike Bullet's.
    return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z()));
}

inline btTransform PoseOf(const Object& object) {
    return btTransform(Wide(object.Rotation()), Wide(object.Position()));
}

inline btTransform PoseAt(const btVector3& position) {
    return btTransform(btMatrix3x3::getIdentity(), position);
}

inline btVector3 ClampLength(const btVector3& v, double maxLength) {
    // Comparing squares spares a root, and a zero vector is returned before any division. With a
    // limit of 2, (3, 4, 0) is scaled by 0.4 to (1.2, 1.6, 0).
    return v.length2() > maxLength * maxLength ? v * (maxLength / v.length()) : v;
}

/// An axis-aligned box; empty at first.
struct Aabb {
    // Inverted bounds, so the first Include simply takes over what it is given.
    btVector3 min{BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
    btVector3 max{-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT};

    void Include(const Aabb& other) {
        min.setMin(other.min);
        max.setMax(other.max);
    }

    void Include(const btVector3& point) { Include({point, point}); }

    Aabb Grown(double margin) const {
        const btVector3 all(margin, margin, margin);
        return {min - all, max + all};
    }

    Aabb Swept(const btVector3& motion) const {
        Aabb swept = *this;
        // The box around start and end covers the straight path between them: 0 to 1 moved by 3
        // gives 0 to 4.
        swept.Include({min + motion, max + motion});
        return swept;
    }

    Aabb Transformed(const btTransform& pose) const {
        Aabb moved;
        // The result encloses the turned box, so it may be larger than the content needs.
        btTransformAabb(min, max, 0, pose, moved.min, moved.max);
        return moved;
    }

    bool Overlaps(const Aabb& other) const {
        // Boxes that merely share a face count as overlapping.
        return min.y() <= other.max.y() && max.y() >= other.min.y() && min.z() <= other.max.z() &&
               max.z() >= other.min.z() && min.x() <= other.max.x() && max.x() >= other.min.x();
    }
};

}  // namespace ll::detail
