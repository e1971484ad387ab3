#include "platform/physics/detail/TravelLimiter.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/core/World.h"
#include "platform/physics/detail/Contacts.h"

namespace ll::detail {

namespace {

/// A step this short is not worth checking, m.
constexpr double kSafeTravel = 0.004;
/// Sinking in this far is left to the solver, m.
constexpr double kHarmlessDepth = 0.03;
constexpr double kHarmlessCoreDepth = 0.0002;

bool IsSolid(const Shape& shape) {
    return !shape.isTrigger && !shape.IsCharacter();
}

/// The share of the motion before the mover hits the piece; all of it when it would only sink in harmlessly.
double ShareUntil(const Convex& mover, const btVector3& motion, const Convex& piece, double harmlessDepth) {
    const std::optional<SweepHit> hit = Sweep(mover, motion, piece);
    if (!hit) return 1;
    const btVector3 normal = piece.IsTriangle() ? piece.NormalFacing(mover.pose.getOrigin()) : hit->normal;
    return -motion.dot(normal) * (1 - hit->fraction) > harmlessDepth ? hit->fraction : 1;
}

}  // namespace

TravelLimiter::TravelLimiter() : scene(Service<Scene>()) {}

void TravelLimiter::PlanTravel(double step) {
    for (Body* body : scene.Bodies()) body->travel = body->velocity.linear * step;
    // Giving way to another body changes a path, so what cannot move has the last word.
    for (const bool againstDynamic : {true, false}) {
        for (Body* body : scene.Bodies()) {
            if (!body->IsAwake() || body->travel.length2() < kSafeTravel * kSafeTravel) continue;
            scene.SearchBox(body->bounds.Swept(body->travel), [&](Actor& other) {
                if (IsDynamic(other) == againstDynamic && &other != body && CanPush(*body, other)) Limit(*body, other);
            });
        }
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
    if (IsDynamic(other) && other.body->mass < body.mass) {
        other.body->WakeUp();
        other.body->travel += excess;
    } else {
        body.travel -= excess;
    }
}

double TravelLimiter::FreeShare(const Shape& shape, const btVector3& motion) const {
    const Convex& whole = shape.Whole();
    const Aabb path = whole.bounds.Swept(motion);
    const btSphereShape ball(shape.InnerRadius() / 2);
    const Convex core = Convex::Of(ball, PoseAt(whole.bounds.min.lerp(whole.bounds.max, 0.5)));
    const Aabb corePath = core.bounds.Swept(motion);
    const double harmlessDepth = std::min(kHarmlessDepth, ball.getRadius());

    double share = 1;
    for (const Convex& piece : pieces) {
        if (!path.Overlaps(piece.bounds)) continue;
        // What it touches already is the solver's business.
        if (!Closest(whole, piece, kContactOffset))
            share = std::min(share, ShareUntil(whole, motion, piece, harmlessDepth));
        // But a body that swings about a corner could still dive through, so its middle is watched in any case.
        if (corePath.Overlaps(piece.bounds))
            share = std::min(share, ShareUntil(core, motion, piece, kHarmlessCoreDepth));
    }
    return share;
}

}  // namespace ll::detail
