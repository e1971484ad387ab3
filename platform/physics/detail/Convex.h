#pragma once

#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "platform/physics/detail/Convert.h"

namespace ll::detail {

/// Solids nearer than this touch, m.
inline constexpr double kContactOffset = 0.02;
/// Boxes and hulls are this round at their edges, which keeps shallow contacts off the slow path, m.
inline constexpr double kEdgeRounding = 0.005;

/// One convex piece in the world: a whole shape, or one triangle of a mesh.
struct Convex {
    const btConvexShape* shape = nullptr;  ///< null for a triangle
    btTransform pose;                      ///< a triangle's is unrotated, at its first corner
    btVector3 edges[2];                    ///< from there to a triangle's other corners
    Aabb bounds;

    static Convex Of(const btConvexShape& shape, const btTransform& pose);
    static Convex Triangle(const btVector3& a, const btVector3& b, const btVector3& c);

    bool IsTriangle() const { return shape == nullptr; }
    /// A triangle's normal on the side where the point lies.
    btVector3 NormalFacing(const btVector3& point) const;
};

/// Where two pieces are nearest, or overlap most.
struct Proximity {
    btVector3 point;   ///< on the second
    btVector3 normal;  ///< from the second to the first
    double distance;   ///< negative when they overlap
};

struct SweepHit : Proximity {
    double fraction;  ///< of the motion
};

// Only the second piece may be a triangle.

std::optional<Proximity> Closest(const Convex& a, const Convex& b, double maxDistance);

/// Moves `a` until it is `clearance` from `b`. Moving along or away from `b` is never a hit, however near it is.
std::optional<SweepHit> Sweep(Convex a, const btVector3& motion, const Convex& b, double clearance = 0);

/// Appends enough points to rest one piece on the other; none when they are more than kContactOffset apart.
void FindContacts(const Convex& a, const Convex& b, std::vector<Proximity>& contacts);

}  // namespace ll::detail
