#pragma once

#include "platform/physics/Collider.h"

namespace ll::detail {

/// What a collider looks like in its object's axes, with the object's scale applied.
struct Geometry {
    enum class Kind { None, Box, Sphere, Capsule, Mesh, Hull };

    Kind kind = Kind::None;
    Vec3 center;
    Vec3 halfSize;       ///< of a box
    float radius = 0;    ///< of a sphere or a capsule
    float straight = 0;  ///< the length between a capsule's caps
    CapsuleAxis axis = CapsuleAxis::Y;
    std::shared_ptr<const CollisionMesh> mesh;
    bool isCharacter = false;
};

}  // namespace ll::detail
