/*
 * Computes the friction impulses of one tyre and the spin of its wheel, one sub-step at a time.
 * SetDrive, Aim and SetGrip prepare a step; Roll then solves both axes against the velocity it is
 * given, changes that velocity, and passes the forward impulse on to Spin. Impulses carry over
 * from one sub-step to the next as a first guess, while the totals add up over the step.
 */
#include "platform/physics/detail/Tyre.h"

namespace ll::detail {

namespace {

/// Slip is measured against at least this speed, m/s.
constexpr double kMinReferenceSpeed = 2;
/// Between these speeds the tyre goes from sticking to following its curves, m/s.
constexpr double kStickSpeed = 0.1;
constexpr double kRollSpeed = 1;
constexpr double kSidewaysSlipScale = 2;
/// Stands in for zero wherever that would be divided by.
constexpr double kTiny = 1e-9;

}  // namespace

void Tyre::Axis::Aim(const btVector3& along, const btVector3& arm, double mass, const btMatrix3x3& inverseInertia) {
    direction = along;
    leverage = arm.cross(along);
    response = {along / mass, inverseInertia * leverage};
    inverseMass = 1 / mass + leverage.dot(response.angular);
}

// Set the impulse before calling this, since it is clamped to the new load's limit. With slips of
// 0.4 and 0.8 and values of 1 and 0.5, fadeRate is 1 and fadeDepth 0.5: grip has fallen by half at
// twice the extremum slip.
void Tyre::Axis::SetGrip(const WheelFrictionCurve& curve, double loadImpulse) {
    const double extremumSlip = std::max<double>(curve.extremumSlip, kTiny);
    maxImpulse = std::max(loadImpulse * curve.extremumValue * curve.stiffness, kTiny);
    inverseMaxImpulse = 1 / maxImpulse;
    inverseExtremumSlip = 1 / extremumSlip;
    fadeRate = extremumSlip / std::max(curve.asymptoteSlip - extremumSlip, kTiny);
    fadeDepth = std::min(1 - curve.asymptoteValue / std::max<double>(curve.extremumValue, kTiny), 1 - kTiny);
    impulse = std::clamp(impulse, -maxImpulse, maxImpulse);
}

double Tyre::Axis::SpeedOf(const Twist& body) const {
    return body.linear.dot(direction) + body.angular.dot(leverage) - groundSpeed;
}

// Slip divided by the impulse it yields. Below the extremum the curve is s * (2 - s), with the s
// cancelled so that zero slip is no special case; beyond it a smooth step fades the grip. Both
// branches give 1 / stiffness at a slip of 1.
double Tyre::Axis::Compliance(double combinedSlip) const {
    const double stiffness = maxImpulse * inverseExtremumSlip;
    if (combinedSlip < 1) return 1 / (stiffness * (2 - combinedSlip));
    const double t = std::min((combinedSlip - 1) * fadeRate, 1.0);
    return combinedSlip / (stiffness * (1 - fadeDepth * t * t * (3 - 2 * t)));
}

void Tyre::SetDrive(const WheelCollider& wheel, double substep) {
    radius = wheel.radius;
    inertia = std::max(wheel.mass * radius * radius / 2, kTiny);
    inverseDampedInertia = 1 / (inertia + substep * std::max(wheel.wheelDampingRate, 0.0f));
    // An infinite brake torque works, being only compared and clamped with, but an infinite motor
    // torque would spoil the sums.
    motorImpulse = std::isfinite(wheel.motorTorque) ? substep * wheel.motorTorque : 0;
    brakeImpulse = wheel.brakeTorque > 0 ? substep * wheel.brakeTorque : 0;
    along.total = across.total = 0;
}

Twist Tyre::Push() const {
    Twist push = along.response * along.impulse;
    return push += across.response * across.impulse;
}

// The velocity passed in must already contain this tyre's latest impulses, as Push gives them.
void Tyre::Roll(Twist& body) {
    const double vx = along.SpeedOf(body);
    const double vy = across.SpeedOf(body);
    const double rimSpeed = spin * radius;
    const double reference = std::max(std::abs(vx), kMinReferenceSpeed);
    const double perReference = 1 / reference;
    along.slip = (rimSpeed - vx) * perReference;
    across.slip = kSidewaysSlipScale * vy * perReference;
    const double px = along.slip * along.inverseExtremumSlip;
    const double py = across.slip * across.inverseExtremumSlip;
    const double combinedSlip = std::sqrt(px * px + py * py);

    const double paceSquared = std::max(vx * vx + vy * vy, rimSpeed * rimSpeed);
    // Zero up to 0.1 m/s, where the yields shrink to plain inverse mass and the tyre stops all
    // sliding; at 0.55 m/s it is 0.5.
    const double rolling = paceSquared >= kRollSpeed * kRollSpeed
                               ? 1
                               : std::max(std::sqrt(paceSquared) - kStickSpeed, 0.0) / (kRollSpeed - kStickSpeed);
    const double yieldX = along.inverseMass + rolling * reference * along.Compliance(combinedSlip);
    const double yieldY =
        across.inverseMass + rolling * reference / kSidewaysSlipScale * across.Compliance(combinedSlip);

    // The speeds that the contact would have without this tyre.
    const double ux = vx - along.inverseMass * along.impulse;
    const double uy = vy - across.inverseMass * across.impulse;

    // First as if the wheel were locked; if the brake cannot hold that, with the wheel giving way too.
    const double momentum = inertia * spin + motorImpulse;
    double jx = brakeImpulse > 0 ? std::clamp(-ux / yieldX, -along.maxImpulse, along.maxImpulse) : 0;
    const double unbalanced = momentum - jx * radius;
    // Without a brake jx starts at zero and this holds for any momentum, so the wheel is solved as
    // turning.
    if (std::abs(unbalanced) >= brakeImpulse) {
        const double freeRimSpeed =
            radius * (momentum - std::copysign(brakeImpulse, unbalanced)) * inverseDampedInertia;
        jx = (freeRimSpeed - ux) / (yieldX + radius * radius * inverseDampedInertia);
    }
    double jy = -uy / yieldY;

    const double useX = jx * along.inverseMaxImpulse;
    const double useY = jy * across.inverseMaxImpulse;
    // Both axes share one grip: uses of 1.2 and 0.9 make 1.5 together and are scaled to 0.8 and
    // 0.6.
    if (const double useSquared = useX * useX + useY * useY; useSquared > 1) {
        const double scale = 1 / std::sqrt(useSquared);
        jx *= scale;
        jy *= scale;
    }

    // The old impulse is already in the velocity, so only the difference is added.
    body += along.response * (jx - std::exchange(along.impulse, jx));
    body += across.response * (jy - std::exchange(across.impulse, jy));
    along.total += jx;
    across.total += jy;
    Spin(jx);
}

void Tyre::Spin(double groundImpulse) {
    // A brake stops a wheel and never reverses it.
    const double momentum = inertia * spin + motorImpulse - groundImpulse * radius;
    // With a brake impulse of 5, a momentum of 3 ends at zero and one of 8 at 3. Dividing by the
    // damped inertia keeps damping from reversing the spin too.
    spin = (momentum - std::clamp(momentum, -brakeImpulse, brakeImpulse)) * inverseDampedInertia;
}

}  // namespace ll::detail
