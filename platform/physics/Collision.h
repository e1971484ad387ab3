#pragma once

#include <span>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace ll {

struct ContactPoint {
    Point point;
    Vec3 normal;  ///< away from the other collider
};

/// One step's contact with another body or a static collider, seen from the side that is told.
/// A body's object hears once for all its colliders together; a collider on a child object hears of its own share.
struct Collision {
    Ref<Collider> collider;  ///< the other side's
    Ref<RigidBody> body;     ///< the other side's; null when that is static
    /// The hardest pressed first; empty on exit. Valid only during the call.
    std::span<const ContactPoint> contacts;
    Vec3 impulse;           ///< what this side received, N s
    Vec3 relativeVelocity;  ///< the other side's velocity less this side's, before the impact, m/s

    /// The object of the other body, or of the other collider when it has none.
    Object& OtherObject() const { return body ? body->Owner() : collider->Owner(); }
};

}  // namespace ll
