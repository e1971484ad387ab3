#include "platform/physics/detail/TravelLimiter.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/core/World.h"
#include "platform/physics/detail/Contacts.h"

namespace ll::detail {

namespace {

/// A step shorter than this cannot cross the gap within which contacts are found, m.
constexpr double kSafeTravel = kContactOffset;
/// Sinking in this far is left to the solver, m.
constexpr double kHarmlessDepth = 0.03;

bool IsSolid(const Shape& shape) {
    return !shape.isTrigger && !shape.IsCharacter();
}

}  // namespace

TravelLimiter::TravelLimiter() : scene(Service<Scene>()) {}

void TravelLimiter::PlanTravel(double step) {
    for (Body* body : scene.Bodies()) body->travel = body->velocity.linear * step;
    for (Body* body : scene.Bodies()) {
        if (!body->IsAwake() || body->shapes.empty() || body->travel.length2() < kSafeTravel * kSafeTravel) continue;
        scene.SearchBox(body->bounds.Swept(body->travel), [&](Actor& other) {
            if (&other != body && CanPush(*body, other)) Limit(*body, other);
        });
    }
}

void TravelLimiter::Limit(Body& body, Actor& other) {
    const btVector3 motion = body.travel - (other.body ? other.body->travel : kZero);
    if (motion.length2() < kSafeTravel * kSafeTravel) return;

    double share = 1;
    for (const Shape* theirs : other.shapes) {
        if (!IsSolid(*theirs)) continue;
        pieces.clear();
        theirs->Gather(body.bounds.Swept(motion), pieces);
        if (pieces.empty()) continue;
        for (const Shape* ours : body.shapes) {
            if (IsSolid(*ours) && scene.CanMeet(*ours, *theirs)) share = std::min(share, FreeShare(*ours, motion));
        }
    }
    if (share == 1) return;

    // The lighter gives way, so that a tin can never holds up a car.
    const btVector3 excess = motion * (1 - share);
    if (other.body && other.body->IsDynamic() && other.body->mass < body.mass) {
        other.body->WakeUp();
        other.body->travel += excess;
    } else {
        body.travel -= excess;
    }
}

double TravelLimiter::FreeShare(const Shape& shape, const btVector3& motion) const {
    const Aabb path = shape.GetBounds().Swept(motion);
    const double coreRadius = shape.InnerRadius() / 2;
    double share = 1;
    for (const Convex& piece : pieces) {
        if (!path.Overlaps(piece.bounds)) continue;
        std::optional<SweepHit> hit = Sweep(shape.Whole(), motion, piece, kContactOffset);
        const bool isTouching = hit && hit->fraction == 0;
        const btVector3 middle = shape.GetBounds().min.lerp(shape.GetBounds().max, 0.5);
        if (isTouching) {
            // The solver has dealt with the surface, but a body that swings about a corner could still dive through.
            const btSphereShape core(coreRadius);
            hit = Sweep(Convex::Of(core, PoseAt(middle)), motion, piece);
        } else if (hit) {
            hit = Sweep(shape.Whole(), motion, piece);
        }
        if (!hit) continue;
        const btVector3 normal = piece.IsTriangle() ? piece.NormalFacing(middle) : hit->normal;
        const double depth = -motion.dot(normal) * (1 - hit->fraction);
        if (depth > std::min(kHarmlessDepth, coreRadius)) share = std::min(share, hit->fraction);
    }
    return share;
}

}  // namespace ll::detail
