#pragma once

#include <optional>

#include "platform/physics/Collider.h"

namespace ll {

namespace detail {
class WheelSolver;
}

/// A tyre's grip over its slip: it rises to the extremum, then eases to the asymptote and stays there.
/// Grip is a share of the wheel's load, times `stiffness`.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;

    bool operator==(const WheelFrictionCurve&) const = default;
};

struct SuspensionSpring {
    float spring = 35000;         ///< N/m
    float damper = 4500;          ///< N s/m
    float targetPosition = 0.5f;  ///< the share of the travel by which the wheel hangs out at rest, 0..1
};

struct WheelHit {
    Ref<Collider> collider;
    Point point;
    Vec3 normal;
    float force = 0;         ///< the load on the tyre, N
    float forwardSlip = 0;   ///< -1..1; positive when the rim outruns the ground going forwards
    float sidewaysSlip = 0;  ///< -1..1; positive when the contact slides to the wheel's right
};

struct WheelPose {
    Point position;
    Quat rotation;  ///< with steering and spin
};

/// A sprung wheel that carries the RigidBody above it. Its object marks the top of the travel, from where a ray looks
/// down for the ground; rays and other colliders do not hit the wheel. It rolls on whatever solid its layer meets,
/// but for its own vehicle, characters and bodies too light to carry it. All fields may be changed at any time.
class WheelCollider : public Collider {
public:
    Vec3 center;                      ///< the top of the travel in the object's space
    float radius = 0.5f;              ///< m
    float mass = 20;                  ///< kg; gives the wheel's inertia
    float wheelDampingRate = 0.25f;   ///< N m for each rad/s
    float suspensionDistance = 0.3f;  ///< travel, m
    float forceAppPointDistance = 0;  ///< how far above the contact the forces act, m
    SuspensionSpring suspensionSpring;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f, 1};

    float motorTorque = 0;  ///< N m; like the next two, it holds until changed
    float brakeTorque = 0;  ///< N m, 0 or more
    float steerAngle = 0;   ///< degrees, positive to the right

    /// Positive when rolling forwards.
    float Rpm() const;
    bool IsGrounded() const { return hit.has_value(); }
    /// As of the last step; nothing in the air or while disabled.
    const std::optional<WheelHit>& GroundHit() const { return hit; }
    /// Where the wheel itself is; follows an interpolated body smoothly.
    WheelPose WorldPose() const;

    /// How many tyre sub-steps a step has below and above a speed in m/s. A body takes the most that its wheels ask.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove);

    Bounds LocalBounds() const override;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class detail::WheelSolver;

    detail::Geometry Describe(const Vec3& scale) const override;
    /// How far the wheel hangs below the top of the travel, m.
    float Drop() const;

    float substepSpeed = 1000;
    int substepsBelow = 10;
    int substepsAbove = 10;

    std::optional<WheelHit> hit;
    std::optional<float> extension;  ///< m; unknown before the first step
    float sprungMass = 0;
    double spin = 0;       ///< rad/s
    double spinAngle = 0;  ///< rad
    /// The tyre's last impulses along and across it, carried between steps so that a parked car does not creep.
    double forwardImpulse = 0;
    double sidewaysImpulse = 0;
};

}  // namespace ll
