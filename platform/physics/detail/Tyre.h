#pragma once

#include "platform/physics/WheelCollider.h"
#include "platform/physics/detail/Body.h"

namespace ll::detail {

/// One tyre through the sub-steps of one step. Each sub-step solves for its impulse implicitly, so it is stable at any
/// stiffness, and at rest the tyre sticks. It works on a copy of its body's velocity.
struct Tyre {
    /// Along the tyre, or across it.
    struct Axis {
        btVector3 direction = kZero;
        btVector3 leverage = kZero;  ///< the arm crossed with the direction
        Twist response;              ///< of the body to a unit impulse
        double inverseMass = 0;
        double groundSpeed = 0;

        double maxImpulse = 0;  ///< of a sub-step
        double inverseMaxImpulse = 0;
        double inverseExtremumSlip = 0;
        double fadeRate = 0;   ///< of the curve's fall, for each extremum slip beyond the first
        double fadeDepth = 0;  ///< the share of the grip that is lost at the asymptote

        double impulse = 0;  ///< of the latest sub-step
        double total = 0;
        double slip = 0;

        void Aim(const btVector3& along, const btVector3& arm, double mass, const btMatrix3x3& inverseInertia);
        void SetGrip(const WheelFrictionCurve& curve, double loadImpulse);
        double SpeedOf(const Twist& body) const;
        /// Sliding speed for each unit of impulse at a combined slip, over the reference speed.
        double Compliance(double combinedSlip) const;
    };

    void SetDrive(const WheelCollider& wheel, double substep);
    /// What the latest impulses do to the body.
    Twist Push() const;
    void Roll(Twist& body);
    void SpinFreely() { Spin(0); }

    Axis along;
    Axis across;
    double spin = 0;  ///< rad/s
    bool isGrounded = false;

private:
    void Spin(double groundImpulse);

    double radius = 0;
    double inertia = 0;
    double inverseDampedInertia = 0;
    double motorImpulse = 0;
    double brakeImpulse = 0;
};

}  // namespace ll::detail
