/*
 * Answers ray casts, sphere casts and sphere overlaps, and hands the layer settings to the scene.
 * A query first brings the scene up to date, then lets the scene's search pick actors by their
 * boxes, filters their shapes and runs the exact test last. Both kinds of cast share Cast, which
 * reports hits in no order, so its callers keep the nearest or sort. Equal distances are settled
 * by shape id, which keeps results independent of the order of the search.
 */
#include "platform/physics/Physics.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/core/World.h"
#include "platform/physics/detail/Scene.h"

namespace ll::Physics {

using namespace detail;

namespace {

/// Stands in for an endless cast, m.
constexpr float kLongestCast = 1e5f;

// Kept as a service so that the list holds on to its capacity from one query to the next.
struct QueryScratch {
    std::vector<Convex> pieces;
};

// Objects moved since the last sync are only taken over here, so a query that fetched the scene
// directly could see old poses.
Scene& SyncedScene() {
    Scene& scene = Service<Scene>();
    scene.Sync();
    return scene;
}

bool Sees(const QueryFilter& filter, const Shape& shape) {
    return filter.layers.Contains(shape.layer) && (!shape.isTrigger || filter.triggers == Triggers::Hit) &&
           !(filter.ignored && shape.collider.Owner().IsWithin(*filter.ignored));
}

// The result is the shared scratch list: the next call overwrites it, so finish with one shape
// before asking for another.
const std::vector<Convex>& PiecesOf(const Shape& shape, const Aabb& box) {
    std::vector<Convex>& pieces = Service<QueryScratch>().pieces;
    pieces.clear();
    shape.Gather(box, pieces);
    return pieces;
}

// Cuts the way down, axis by axis, to the share of it that lies inside the box. With a start of 0,
// a way of 10 and a box from 4 to 6, x gives 0.4 to 0.6; if y gives 0.7 to 0.9, enter ends above
// leave and the box is missed.
bool Crosses(const btVector3& from, const btVector3& way, const Aabb& box) {
    double enter = 0;
    double leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // Without movement on this axis the divisions below would be by zero, so the start alone
        // decides.
        if (way[axis] == 0) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
            continue;
        }
        const double low = (box.min[axis] - from[axis]) / way[axis];
        const double high = (box.max[axis] - from[axis]) / way[axis];
        // Going backwards makes low the larger of the two, hence the min and max.
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave;
}

std::optional<SweepHit> SweepSphere(const Shape& shape, const btVector3& from, const btVector3& way, double radius) {
    const btSphereShape sphere(radius);
    const Convex ball = Convex::Of(sphere, PoseAt(from));
    std::optional<SweepHit> nearest;
    for (const Convex& piece : PiecesOf(shape, ball.bounds.Swept(way))) {
        // The box around a slanting sweep is much larger than the path itself, so this spares the
        // costly sweep for pieces beside it.
        if (!Crosses(from, way, piece.bounds.Grown(radius))) continue;
        const std::optional<SweepHit> hit = Sweep(ball, way, piece);
        // A fraction of 0 means the ball touches this piece from the start, and such a piece is
        // passed over.
        if (hit && hit->fraction > 0 && (!nearest || hit->fraction < nearest->fraction)) nearest = hit;
    }
    return nearest;
}

/// Reports the first hit on each collider, in no order. A radius of 0 makes it a ray.
void Cast(const Point& origin, float radius, const Vec3& direction, float maxDistance, const QueryFilter& filter,
          const auto& report) {
    // Written as a negation so that a NaN distance is refused too; an infinite one passes and is
    // cut to kLongestCast.
    if (direction == Vec3{} || !IsFinite(direction) || !IsFinite(origin) || !(maxDistance > 0)) return;
    // A hair longer, so that a surface at exactly the given distance is not lost to rounding.
    const double length = std::min(maxDistance, kLongestCast) + 1e-6;
    const btVector3 from = Wide(origin);
    // The way has the full length, so hits come back as fractions of it: 0.25 of a 10 m cast is
    // 2.5 m.
    const btVector3 way = Wide(direction).normalized() * length;
    const Aabb reach = Aabb{from, from}.Swept(way).Grown(radius);
    const auto isOnTheWay = [&](const Aabb& box) {
        return reach.Overlaps(box) && Crosses(from, way, box.Grown(radius));
    };

    SyncedScene().Search(isOnTheWay, [&](const Actor& actor) {
        for (const Shape* shape : actor.shapes) {
            if (!Sees(filter, *shape) || !isOnTheWay(shape->GetBounds())) continue;
            const auto hit = radius > 0 ? SweepSphere(*shape, from, way, radius) : shape->Raycast(from, way);
            if (!hit) continue;
            report(RaycastHit{shape->collider, ToPoint(hit->point), ToVec3(hit->normal),
                              static_cast<float>(hit->fraction * length)});
        }
    });
}

std::uint64_t AgeOf(const Collider* collider) {
    return Shape::Of(*collider)->id;
}

// Pairs compare by distance first and by id second, so of two hits at 3 m with ids 7 and 12 the
// first wins.
std::pair<float, std::uint64_t> RankOf(const RaycastHit& hit) {
    return {hit.distance, AgeOf(hit.collider)};
}

}  // namespace

std::optional<RaycastHit> Raycast(const Point& origin, const Vec3& direction, float maxDistance,
                                  const QueryFilter& filter) {
    return SphereCast(origin, 0, direction, maxDistance, filter);
}

std::optional<RaycastHit> SphereCast(const Point& origin, float radius, const Vec3& direction, float maxDistance,
                                     const QueryFilter& filter) {
    std::optional<RaycastHit> nearest;
    Cast(origin, radius, direction, maxDistance, filter, [&nearest](const RaycastHit& hit) {
        if (!nearest || RankOf(hit) < RankOf(*nearest)) nearest = hit;
    });
    return nearest;
}

// The list is emptied before the cast checks its input, so an unusable direction or distance
// leaves no old hits behind.
void SphereCastAll(std::vector<RaycastHit>& hits, const Point& origin, float radius, const Vec3& direction,
                   float maxDistance, const QueryFilter& filter) {
    hits.clear();
    Cast(origin, radius, direction, maxDistance, filter, [&hits](const RaycastHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, {}, RankOf);
}

void OverlapSphere(std::vector<Ref<Collider>>& found, const Point& center, float radius, const QueryFilter& filter) {
    found.clear();
    const btSphereShape sphere(std::max(radius, 0.0f));
    const Convex ball = Convex::Of(sphere, PoseAt(Wide(center)));
    const auto touches = [&ball](const Convex& piece) { return Closest(ball, piece, 0).has_value(); };
    SyncedScene().SearchBox(ball.bounds, [&](const Actor& actor) {
        for (const Shape* shape : actor.shapes) {
            // One touching piece is enough, so a collider of many pieces is still listed once.
            if (Sees(filter, *shape) && std::ranges::any_of(PiecesOf(*shape, ball.bounds), touches)) {
                found.emplace_back(shape->collider);
            }
        }
    });
    std::ranges::sort(found, {}, AgeOf);
}

// Layer rules do not depend on poses, so no sync is needed here.
void SetLayersCollide(Layer a, Layer b, bool collide) {
    Service<Scene>().SetLayersCollide(a, b, collide);
}

bool LayersCollide(Layer a, Layer b) {
    return Service<Scene>().LayersCollide(a, b);
}

void SyncTransforms() {
    SyncedScene();
}

}  // namespace ll::Physics
