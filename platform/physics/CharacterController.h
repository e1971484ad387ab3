#pragma once

#include "platform/physics/Collider.h"

namespace ll {

/// An upright capsule that walks where Move sends it: it slides along walls, climbs steps and follows the ground down.
/// It sets off triggers and collision calls like any collider, but carries no force: it nudges light bodies aside and
/// leaves heavy ones, such as a vehicle it stands in, alone.
class CharacterController : public CapsuleCollider {
public:
    float slopeLimit = 50;    ///< the steepest ground it stands on, degrees
    float stepOffset = 0.4f;  ///< the highest step it climbs, m

    /// Moves the object as far along `motion` as it gets. There is no gravity but what the motion holds.
    void Move(const Vec3& motion);

    /// These tell of the last Move.
    bool IsGrounded() const { return grounded; }
    bool HitCeiling() const { return hitCeiling; }
    /// What it stands on; null in the air.
    Collider* Ground() const { return ground; }

    /// Whether the capsule could grow this much taller where it stands.
    bool HasHeadroom(float extraHeight) const;

private:
    detail::Geometry Describe(const Vec3& scale) const override;

    bool grounded = false;
    bool hitCeiling = false;
    Ref<Collider> ground;
};

}  // namespace ll
