#include "platform/physics/CharacterController.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "platform/core/World.h"
#include "platform/physics/detail/Contacts.h"

namespace ll {

using namespace detail;

namespace {

const btVector3 kUpward{0, 1, 0};
/// The gap that the capsule keeps from everything, m.
constexpr double kSkin = 0.02;
/// A way shorter than this is not worth going, m.
constexpr double kNegligible = 1e-4;
constexpr int kMaxSlides = 4;
/// How far past an edge the ground is felt for, m.
constexpr double kToeLength = 0.03;
/// The least lift that gets over a step is tried first, so that a low doorway above it is no obstacle.
constexpr std::array kLiftShares{0.25, 0.55, 1.0};
constexpr double kNudgeSpeed = 1;  // m/s

struct Obstacles {
    std::vector<Convex> pieces;
    std::vector<const Shape*> owners;  ///< one for each piece
    std::vector<const Shape*> lightShapes;
};

struct Bump : SweepHit {
    const Shape* shape;
};

/// One move of a capsule among the solids near it.
class Stride {
public:
    Stride(const CharacterController& walker, const Shape& shape, const btVector3& motion);

    void LeaveOverlaps();
    void Walk(const btVector3& way, bool mayClimb);
    /// False when a ceiling is in the way.
    bool Rise(double height) { return !Travel(kUpward * height); }
    /// Drops by `depth`, or by up to `reach` if there is ground within that. Returns the ground.
    const Shape* Descend(double depth, double reach);
    /// Across `way`, so that what lies in the walker's path is cleared from it rather than driven on ahead of him.
    void NudgeLightBodies(const btVector3& way) const;

    btVector3 position;

private:
    Convex Capsule() const { return Convex::Of(capsule, PoseAt(position)); }
    std::optional<Bump> Probe(const btVector3& way) const;
    /// Goes as far as it can in a straight line.
    std::optional<Bump> Travel(const btVector3& way);
    /// False when a wall took some of the way.
    bool Slide(btVector3 way);
    bool Climb(const btVector3& way, double lift);
    bool IsGround(const Bump& bump) const;

    const btCapsuleShape& capsule;
    Obstacles& obstacles = Service<Obstacles>();
    double minGroundNormal;
    double stepOffset;
};

btVector3 Level(const btVector3& v) {
    return {v.x(), 0, v.z()};
}

Stride::Stride(const CharacterController& walker, const Shape& shape, const btVector3& motion)
    : position(shape.Whole().pose.getOrigin()),
      capsule(static_cast<const btCapsuleShape&>(*shape.Whole().shape)),
      minGroundNormal(std::cos(walker.slopeLimit * kDegToRad)),
      stepOffset(walker.stepOffset) {
    obstacles.pieces.clear();
    obstacles.owners.clear();
    obstacles.lightShapes.clear();
    const Scene& scene = Service<Scene>();
    const Aabb reach = Capsule().bounds.Grown(motion.length() + stepOffset + kSkin);
    scene.SearchBox(reach, [&](const Actor& actor) {
        for (const Shape* other : actor.shapes) {
            if (other->isTrigger || !scene.CanMeet(shape, *other)) continue;
            if (IsLight(actor)) {
                obstacles.lightShapes.push_back(other);
            } else if (!other->collider.Owner().IsWithin(walker.Owner())) {
                other->Gather(reach, obstacles.pieces);
                obstacles.owners.resize(obstacles.pieces.size(), other);
            }
        }
    });
}

void Stride::LeaveOverlaps() {
    for (int round = 0; round < kMaxSlides; ++round) {
        const Convex body = Capsule();
        const Aabb near = body.bounds.Grown(kSkin);
        std::optional<Proximity> deepest;
        for (const Convex& piece : obstacles.pieces) {
            if (!near.Overlaps(piece.bounds)) continue;
            const std::optional<Proximity> overlap = Closest(body, piece, kSkin / 2);
            if (overlap && (!deepest || overlap->distance < deepest->distance)) deepest = overlap;
        }
        if (!deepest) return;
        position += deepest->normal * (kSkin - deepest->distance);
    }
}

std::optional<Bump> Stride::Probe(const btVector3& way) const {
    const Convex body = Capsule();
    const Aabb path = body.bounds.Swept(way).Grown(kSkin);
    std::optional<Bump> first;
    for (std::size_t i = 0; i < obstacles.pieces.size(); ++i) {
        if (!path.Overlaps(obstacles.pieces[i].bounds)) continue;
        const std::optional<SweepHit> hit = Sweep(body, way, obstacles.pieces[i], kSkin);
        if (!hit) continue;
        // Of two things met at once, the one met more squarely is what stops the capsule.
        const auto rank = [&way](const SweepHit& h) { return std::pair(h.fraction, h.normal.dot(way)); };
        if (!first || rank(*hit) < rank(*first)) first = {*hit, obstacles.owners[i]};
    }
    return first;
}

std::optional<Bump> Stride::Travel(const btVector3& way) {
    const std::optional<Bump> bump = Probe(way);
    position += way * (bump ? bump->fraction : 1);
    return bump;
}

bool Stride::IsGround(const Bump& bump) const {
    if (bump.normal.y() <= 0) return false;
    // Whatever the round foot touches, something walkable must lie right there or just past the edge it meets: a
    // knife edge, such as the top of a thin fence, only ever tips the capsule off.
    const auto isWalkableAt = [&](const btVector3& spot) {
        const std::optional<SweepHit> surface =
            bump.shape->Raycast(spot + kUpward * (2 * kToeLength), kUpward * (-4 * kToeLength));
        return surface && surface->normal.y() >= minGroundNormal;
    };
    const btVector3 outward = Level(bump.normal);
    if (bump.normal.y() >= minGroundNormal && isWalkableAt(bump.point)) return true;
    return outward.length2() > kNegligible * kNegligible &&
           isWalkableAt(bump.point - outward.normalized() * kToeLength);
}

bool Stride::Slide(btVector3 way) {
    const btVector3 wish = way;
    bool isFree = true;
    for (int slide = 0; slide < kMaxSlides && way.length2() > kNegligible * kNegligible; ++slide) {
        const std::optional<Bump> bump = Travel(way);
        if (!bump) break;
        way *= 1 - bump->fraction;
        if (bump->normal.y() >= minGroundNormal) {
            way.setY(-Level(way).dot(bump->normal) / bump->normal.y());
            continue;
        }
        isFree = false;
        const btVector3 wall = Level(bump->normal).safeNormalize();
        way -= wall * std::min(way.dot(wall), 0.0);
        if (bump->normal.y() < 0) way.setY(std::min(way.y(), 0.0));
        if (way.dot(wish) <= 0) break;
    }
    return isFree;
}

bool Stride::Climb(const btVector3& way, double lift) {
    const btVector3 start = position;
    Rise(lift);
    Slide(way);
    const std::optional<Bump> landing = Travel(kUpward * (start.y() - position.y() - kSkin));
    const double feet = start.y() - capsule.getHalfHeight() - capsule.getRadius();
    return landing && IsGround(*landing) && landing->point.y() - feet <= stepOffset;
}

void Stride::Walk(const btVector3& way, bool mayClimb) {
    const btVector3 start = position;
    if (Slide(way) || !mayClimb) return;

    btVector3 best = position;
    for (const double share : kLiftShares) {
        position = start;
        const bool isFarther =
            Climb(way, stepOffset * share) && (position - best).dot(way) > kNegligible * way.length();
        if (isFarther) best = position;
        if (Level(best - start).distance2(way) < kNegligible * kNegligible) break;
    }
    position = best;
}

const Shape* Stride::Descend(double depth, double reach) {
    const std::optional<Bump> below = Probe(kUpward * -reach);
    if (below && IsGround(*below)) {
        position -= kUpward * (reach * below->fraction);
        return below->shape;
    }

    const double startHeight = position.y();
    btVector3 way = kUpward * -depth;
    std::optional<Bump> bump;
    for (int slide = 0; slide < kMaxSlides && (bump = Travel(way)); ++slide) {
        if (IsGround(*bump)) return bump->shape;
        way *= 1 - bump->fraction;
        way -= bump->normal * way.dot(bump->normal);
    }
    const bool isWedged = bump && startHeight - position.y() < kNegligible;
    return isWedged ? bump->shape : nullptr;
}

void Stride::NudgeLightBodies(const btVector3& way) const {
    const btVector3 ahead = Level(way).safeNormalize();
    for (const Shape* shape : obstacles.lightShapes) {
        if (!Closest(Capsule(), shape->Whole(), 0)) continue;
        Body& body = *shape->GetBody();
        const btVector3 off = Level(body.Center() - position);
        btVector3 aside = off - ahead * off.dot(ahead);
        // Dead ahead, to the walker's right.
        if (aside.length2() < kNegligible * kNegligible) aside = {ahead.z(), 0, -ahead.x()};
        aside.safeNormalize();
        body.velocity.linear += aside * std::max(0.0, kNudgeSpeed - body.velocity.linear.dot(aside));
        body.WakeUp();
    }
}

/// Null while the collider is disabled.
const Shape* SyncedShape(const Collider& collider) {
    Service<Scene>().Sync();
    const Shape* shape = Shape::Of(collider);
    return shape && shape->actor ? shape : nullptr;
}

}  // namespace

void CharacterController::Move(const Vec3& motion) {
    const Shape* shape = SyncedShape(*this);
    if (!shape || !IsFinite(motion)) return;

    Stride stride(*this, *shape, Wide(motion));
    const btVector3 start = stride.position;
    stride.LeaveOverlaps();
    if (const Vec3 way = Flat(motion); way != Vec3{}) {
        stride.Walk(Wide(way), grounded);
        stride.NudgeLightBodies(Wide(way));
    }

    const Shape* below = nullptr;
    hitCeiling = motion.y > 0 && !stride.Rise(motion.y);
    if (motion.y <= 0) below = stride.Descend(-motion.y, -motion.y + (grounded ? stepOffset : kSkin / 2));
    grounded = below != nullptr;
    ground = below ? &below->collider : nullptr;

    const btVector3 shift = stride.position - start;
    if (shift.length2() > kNegligible * kNegligible) Owner().SetPosition(Owner().Position() + ToVec3(shift));
}

bool CharacterController::HasHeadroom(float extraHeight) const {
    const Shape* shape = SyncedShape(*this);
    return !shape || Stride(*this, *shape, kUpward * extraHeight).Rise(extraHeight);
}

Geometry CharacterController::Describe(const Vec3& scale) const {
    Geometry geometry = CapsuleCollider::Describe(scale);
    geometry.isCharacter = true;
    return geometry;
}

}  // namespace ll
