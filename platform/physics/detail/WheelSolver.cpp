/*
 * Carries vehicles on their wheels: it finds the ground under each wheel by a ray, loads the
 * suspension, and runs the tyres through sub-steps on a copy of the body's velocity. The outcome
 * goes into the body's gain, not its velocity, so Solve must run before gains are applied. Wheels
 * are grouped by body and regrouped when the layout or the set of colliders changes. What must
 * last between steps, such as spin, impulses and the last hit, is kept on the collider, so
 * regrouping loses none of it.
 */
#include "platform/physics/detail/WheelSolver.h"

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/detail/Contacts.h"

namespace ll::detail {

namespace {

constexpr double kGravityStrength = 9.81;
/// A grounded wheel that finds nothing looks again this far ahead, in case it is over a crack, m.
constexpr double kCrackWidth = 0.05;
/// A body lighter than this share of the vehicle's mass does not carry a wheel.
constexpr double kMinGroundMassShare = 0.05;
/// The bump stop takes this share of the closing speed, and of the overrun, in a step.
constexpr double kBumpDamping = 0.5;
constexpr double kBumpRecovery = 0.1;
/// What a trailer or a load did last step is expected again; a crash, which is far more than this, is not. In m/s^2.
constexpr double kMaxSteadyReaction = 10;

// Static ground is never too light. Under a vehicle of 1500 kg, a dynamic body must have at least
// 75 kg.
bool IsTooLight(const Actor& ground, const Body& vehicle) {
    return IsDynamic(ground) && ground.body->mass < vehicle.mass * kMinGroundMassShare;
}

// At a step of 0.02 s the limit is 0.2 m/s; a larger change is dropped whole, its angular part
// included.
Twist SteadyReaction(const Body& body, double step) {
    const double limit = kMaxSteadyReaction * step;
    return body.lastReaction.linear.length2() < limit * limit ? body.lastReaction : Twist{};
}

}  // namespace

WheelSolver::WheelSolver() : scene(Service<Scene>()) {}

void WheelSolver::Add(WheelCollider& wheel) {
    colliders.push_back(&wheel);
    groupedVersion = 0;
}

void WheelSolver::Remove(WheelCollider& wheel) {
    std::erase(colliders, &wheel);
    // The groups still point to this collider, so they must be rebuilt before they are used again.
    groupedVersion = 0;
}

void WheelSolver::Solve(double step) {
    if (std::exchange(groupedVersion, scene.LayoutVersion()) != scene.LayoutVersion()) Regroup();
    for (Vehicle& vehicle : vehicles) {
        // Keeps Integrate from putting the body to sleep, however long it stands still.
        vehicle.body->restTime = 0;
        if (vehicle.body->IsAwake()) {
            SolveVehicle(vehicle, step);
        } else if (!vehicle.body->IsDynamic()) {
            StopWheels(vehicle);
        }
    }
}

void WheelSolver::Regroup() {
    vehicles.clear();
    for (WheelCollider* collider : colliders) {
        Body* body = BodyAbove(collider->Owner());
        // A wheel without an enabled body above it joins no vehicle and is not simulated.
        if (!body) continue;
        auto vehicle = std::ranges::find(vehicles, body, &Vehicle::body);
        if (vehicle == vehicles.end()) vehicle = vehicles.insert(vehicle, {body, {}});
        vehicle->wheels.push_back({collider});
    }
}

void WheelSolver::SolveVehicle(Vehicle& vehicle, double step) const {
    Body& body = *vehicle.body;
    const int substeps = SubstepsOf(vehicle);
    const btMatrix3x3 inverseInertia = body.InverseInertia();
    for (Wheel& wheel : vehicle.wheels)
        wheel.top = Wide(wheel.collider->Owner().TransformPoint(wheel.collider->center));
    // Needs every wheel's top, and sets the sprungMass that Suspend reads for the load.
    ShareOutMass(vehicle);
    for (Wheel& wheel : vehicle.wheels) Suspend(body, wheel, inverseInertia, step, step / substeps);

    // The tyres must see every other force as it builds up, or a parked car creeps down a slope.
    const Twist reaction = SteadyReaction(body, step);
    // Read after all wheels are suspended, so the gain already holds every suspension push.
    Twist otherForces = body.gain;
    otherForces += reaction;
    otherForces = otherForces * (1.0 / substeps);

    Twist velocity = body.velocity;
    for (int substep = 0; substep < substeps; ++substep) {
        velocity += otherForces;
        // All tyres' last impulses go in before any tyre is solved, so each sees what the others
        // are likely to do. Roll then replaces its own share.
        for (const Wheel& wheel : vehicle.wheels) {
            if (wheel.tyre.isGrounded) velocity += wheel.tyre.Push();
        }
        for (Wheel& wheel : vehicle.wheels) {
            if (wheel.tyre.isGrounded) {
                wheel.tyre.Roll(velocity);
            } else {
                wheel.tyre.SpinFreely();
            }
        }
    }
    // The reaction was only a forecast, and the constraint solver will deliver the real one, so it
    // is taken out again. A velocity going from 10 to 10.3 m/s with 0.1 expected leaves a gain of
    // 0.2.
    body.gain = velocity - body.velocity - reaction;
    for (Wheel& wheel : vehicle.wheels) Publish(wheel, step);
}

void WheelSolver::StopWheels(Vehicle& vehicle) {
    // A body held still holds its wheels still too, so that a car set down somewhere new does not drive off on the
    // spin it had before.
    for (Wheel& wheel : vehicle.wheels) {
        wheel.collider->spin = 0;
        wheel.collider->forwardImpulse = 0;
        wheel.collider->sidewaysImpulse = 0;
    }
}

void WheelSolver::ShareOutMass(Vehicle& vehicle) {
    // The evenest shares that balance about the centre of mass: a plane fitted over the wheels' places.
    const Body& body = *vehicle.body;
    const auto count = static_cast<double>(vehicle.wheels.size());
    const auto place = [&body](const Wheel& wheel) { return body.Pose().invXform(wheel.top); };
    btVector3 mean = kZero;
    for (const Wheel& wheel : vehicle.wheels) mean += place(wheel);
    mean /= count;

    constexpr double kLeastSpread = 0.01;  // m^2; keeps a single axle solvable
    double xx = kLeastSpread;
    double zz = kLeastSpread;
    double xz = 0;
    for (const Wheel& wheel : vehicle.wheels) {
        const btVector3 offset = place(wheel) - mean;
        xx += offset.x() * offset.x();
        zz += offset.z() * offset.z();
        xz += offset.x() * offset.z();
    }
    const btVector3 lean = body.localCenter - mean;
    // Solves the two-by-two system of the fit. For four wheels 1 m before and behind their middle,
    // and a centre of mass 0.5 m forward, the slope is about 0.125 per metre: front wheels carry
    // 0.375 each, rear ones 0.125.
    const btVector3 slope =
        btVector3(zz * lean.x() - xz * lean.z(), 0, xx * lean.z() - xz * lean.x()) / (xx * zz - xz * xz);
    for (Wheel& wheel : vehicle.wheels) {
        // With the centre of mass outside the wheels a share could turn negative; once clamped,
        // the shares need not add up to the whole mass.
        const double share = std::clamp(1 / count + slope.dot(place(wheel) - mean), 0.0, 1.0);
        wheel.collider->sprungMass = static_cast<float>(body.mass * share);
    }
}

// All wheels of a vehicle run in step, so the most demanding one sets the count. Starting at one
// keeps the division by it valid.
int WheelSolver::SubstepsOf(const Vehicle& vehicle) {
    const double speed = vehicle.body->velocity.linear.length();
    int substeps = 1;
    for (const Wheel& wheel : vehicle.wheels) {
        const WheelCollider& collider = *wheel.collider;
        substeps = std::max(substeps, speed < collider.substepSpeed ? collider.substepsBelow : collider.substepsAbove);
    }
    return substeps;
}

std::optional<WheelSolver::GroundHit> WheelSolver::FindGround(const Body& body, const WheelCollider& wheel,
                                                              const btVector3& from, const btVector3& way) const {
    const Layer layer = wheel.Owner().GetLayer();
    const Aabb reach = Aabb{from, from}.Swept(way);
    std::optional<GroundHit> nearest;
    scene.SearchBox(reach, [&](const Actor& actor) {
        if (&actor == &body || IsTooLight(actor, body) || !CanPush(body, actor)) return;
        for (const Shape* shape : actor.shapes) {
            if (shape->isTrigger || shape->IsCharacter() || !scene.LayersCollide(layer, shape->layer)) continue;
            // Either collider can exclude the other's layer.
            if (shape->collider.ExcludedLayers().Contains(layer) || wheel.ExcludedLayers().Contains(shape->layer)) {
                continue;
            }
            const std::optional<SweepHit> hit = shape->Raycast(from, way);
            if (hit && (!nearest || hit->fraction < nearest->fraction)) nearest = {*hit, shape};
        }
    });
    return nearest;
}

void WheelSolver::Suspend(Body& body, Wheel& wheel, const btMatrix3x3& inverseInertia, double step,
                          double substep) const {
    WheelCollider& collider = *wheel.collider;
    Tyre& tyre = wheel.tyre;
    tyre.SetDrive(collider, substep);
    tyre.spin = collider.spin;

    const Quat& rotation = collider.Owner().Rotation();
    const btVector3 up = Wide(rotation * kUp);
    const float steer = collider.steerAngle * kDegToRad;
    const btVector3 heading = Wide(rotation * Vec3{std::sin(steer), 0, std::cos(steer)});
    const double reach = collider.suspensionDistance + collider.radius;
    std::optional<GroundHit> hit = FindGround(body, collider, wheel.top, up * -reach);
    // Only a wheel that had ground in the last step gets the second try, ahead and to the side.
    // Its fraction is then used as if the hit lay straight below the top.
    if (!hit && collider.hit) {
        hit = FindGround(body, collider, wheel.top + (heading + up.cross(heading)) * kCrackWidth, up * -reach);
    }
    tyre.isGrounded = hit.has_value();
    if (!hit) {
        collider.hit.reset();
        collider.extension = collider.suspensionDistance;
        // Publish stores these, so a wheel that lands again starts without an old impulse.
        tyre.along.impulse = tyre.across.impulse = 0;
        return;
    }

    Body* ground = hit->shape->GetBody();
    const btVector3 contact = wheel.top - up * (reach * hit->fraction);
    const btVector3 groundVelocity = ground ? ground->PointVelocity(contact) : kZero;
    // With a radius of 0.35 m and a reach of 0.65 m, a hit at 0.8 gives 0.17 m. A hit nearer than
    // the radius gives a negative extension, which brings in the bump stop.
    const double extension = reach * hit->fraction - collider.radius;
    // Turns speed along the normal into speed along the suspension. The floor of 0.5 limits the
    // increase to double on ground steeper than 60 degrees.
    const double closingSpeed =
        (groundVelocity - body.PointVelocity(contact)).dot(hit->normal) / std::max(hit->normal.dot(up), 0.5);
    const double load = Load(collider, extension, closingSpeed, step);
    wheel.ground = ground && ground->IsDynamic() ? ground : nullptr;
    wheel.forcePoint = contact + up * collider.forceAppPointDistance;
    wheel.suspensionImpulse = hit->normal * (load * step);
    const btVector3 arm = wheel.forcePoint - body.Center();
    body.gain += {wheel.suspensionImpulse / body.mass, inverseInertia * arm.cross(wheel.suspensionImpulse)};

    const btVector3 across = hit->normal.cross(heading).safeNormalize();
    // Both directions lie in the ground's plane, so tyre forces add nothing to the load.
    const btVector3 along = across.cross(hit->normal);
    tyre.along.Aim(along, arm, body.mass, inverseInertia);
    tyre.across.Aim(across, arm, body.mass, inverseInertia);
    tyre.along.groundSpeed = groundVelocity.dot(along);
    tyre.across.groundSpeed = groundVelocity.dot(across);
    // Last step's impulses must be in place before SetGrip, which clamps them to the present load.
    tyre.along.impulse = collider.forwardImpulse;
    tyre.across.impulse = collider.sidewaysImpulse;
    tyre.along.SetGrip(collider.forwardFriction, load * substep);
    tyre.across.SetGrip(collider.sidewaysFriction, load * substep);

    collider.extension = static_cast<float>(extension);
    collider.hit = {hit->shape->collider, ToPoint(contact), ToVec3(hit->normal), static_cast<float>(load)};
}

double WheelSolver::Load(const WheelCollider& wheel, double extension, double closingSpeed, double step) {
    const SuspensionSpring& spring = wheel.suspensionSpring;
    // The weight term makes the spring rest at its target position, where the spring term is zero.
    double load = wheel.sprungMass * kGravityStrength + spring.damper * closingSpeed +
                  spring.spring * (spring.targetPosition * wheel.suspensionDistance - extension);
    if (extension < 0) {
        // For 300 kg closing at 1 m/s, 0.01 m past the stop and with a step of 0.02 s, the speed
        // to remove is 0.5 + 0.05 m/s, which adds 8250 N.
        load += wheel.sprungMass * std::max(0.0, kBumpDamping * closingSpeed - kBumpRecovery * extension / step) / step;
    }
    // The ground can push a wheel but not pull it.
    return std::max(load, 0.0);
}

void WheelSolver::Publish(Wheel& wheel, double step) {
    WheelCollider& collider = *wheel.collider;
    const Tyre& tyre = wheel.tyre;
    collider.spin = tyre.spin;
    collider.spinAngle += tyre.spin * step;
    if (std::abs(collider.spinAngle) > SIMD_2_PI) collider.spinAngle = std::fmod(collider.spinAngle, SIMD_2_PI);
    collider.forwardImpulse = tyre.along.impulse;
    collider.sidewaysImpulse = tyre.across.impulse;
    // A wheel in the air has no hit to write to.
    if (!tyre.isGrounded) return;

    collider.hit->forwardSlip = static_cast<float>(std::clamp(tyre.along.slip, -1.0, 1.0));
    collider.hit->sidewaysSlip = static_cast<float>(std::clamp(tyre.across.slip, -1.0, 1.0));
    if (!wheel.ground) return;
    // Suspension and tyre totals both cover the whole step, so the ground body receives the exact
    // opposite of what the vehicle got.
    const btVector3 impulse =
        wheel.suspensionImpulse + tyre.along.direction * tyre.along.total + tyre.across.direction * tyre.across.total;
    wheel.ground->WakeUp();
    wheel.ground->gain += wheel.ground->ResponseTo(-impulse, wheel.forcePoint);
}

}  // namespace ll::detail
