/*
 * Signs a wheel on and off with the WheelSolver and derives its visible pose, bounds and turning
 * rate from the spin and suspension state. It describes no collision geometry.
 */
#include "platform/physics/WheelCollider.h"

#include "platform/core/World.h"
#include "platform/physics/detail/WheelSolver.h"

namespace ll {

float WheelCollider::Rpm() const {
    return static_cast<float>(spin * 60 / kTwoPi);
}

float WheelCollider::Drop() const {
    // Before the first step the spring's rest position stands in: 0.5 of 0.3 m hangs the wheel
    // 0.15 m down.
    return Clamp(extension.value_or(suspensionSpring.targetPosition * suspensionDistance), 0, suspensionDistance);
}

WheelPose WheelCollider::WorldPose() const {
    return {Owner().TransformPoint(center) - Owner().Up() * Drop(),
            Owner().Rotation() * Euler(static_cast<float>(spinAngle) * kRadToDeg, steerAngle, 0)};
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove) {
    substepSpeed = speedThreshold;
    substepsBelow = stepsBelow;
    substepsAbove = stepsAbove;
}

Bounds WheelCollider::LocalBounds() const {
    return Bounds::Around(center - kUp * Drop(), {0, 2 * radius, 2 * radius});
}

void WheelCollider::OnEnable() {
    Service<detail::WheelSolver>().Add(*this);
}

void WheelCollider::OnDisable() {
    Service<detail::WheelSolver>().Remove(*this);
    // Contact, suspension and tyre state start afresh when the wheel is enabled again; only the
    // angle of the spin is kept.
    hit.reset();
    extension.reset();
    spin = forwardImpulse = sidewaysImpulse = 0;
}

void WheelCollider::OnParentChanged() {
    Service<detail::WheelSolver>().NoteReparented();
}

detail::Geometry WheelCollider::Describe(const Vec3& /*scale*/) const {
    return {};
}

}  // namespace ll
