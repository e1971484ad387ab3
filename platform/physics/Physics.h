#pragma once

#include <optional>
#include <vector>

#include "platform/physics/Collider.h"

namespace ll {

inline const Vec3 kGravity{0, -9.81f, 0};

/// Every layer but "Ignore Raycast".
inline constexpr LayerMask kDefaultRaycastLayers = LayerMask::All().Without(kIgnoreRaycastLayer);

enum class Triggers : bool { Ignore, Hit };

/// Which colliders a query sees. A plain LayerMask converts to one.
struct QueryFilter {
    QueryFilter(LayerMask mask = kDefaultRaycastLayers, Triggers triggerRule = Triggers::Hit,
                const Object* ignoredTree = nullptr)
        : layers(mask), triggers(triggerRule), ignored(ignoredTree) {}

    LayerMask layers;
    Triggers triggers;
    const Object* ignored;  ///< colliders on and below this object are passed over
};

struct RaycastHit {
    Ref<Collider> collider;
    Point point;
    Vec3 normal;
    float distance = 0;  ///< how far the ray, or the sphere's centre, travelled
};

/// Queries see every change made so far. Directions need not be normalised. A cast ignores a collider it starts inside;
/// a mesh that is not convex has no inside.
namespace Physics {

std::optional<RaycastHit> Raycast(const Point& origin, const Vec3& direction, float maxDistance,
                                  const QueryFilter& filter = {});
std::optional<RaycastHit> SphereCast(const Point& origin, float radius, const Vec3& direction, float maxDistance,
                                     const QueryFilter& filter = {});

/// These two replace the contents of a list that the caller keeps, so that they need not allocate.
/// The cast gives one hit a collider, nearest first; the overlap gives the longest enabled first.
void SphereCastAll(std::vector<RaycastHit>& hits, const Point& origin, float radius, const Vec3& direction,
                   float maxDistance, const QueryFilter& filter = {});
void OverlapSphere(std::vector<Ref<Collider>>& found, const Point& center, float radius,
                   const QueryFilter& filter = {});

/// The layer matrix, for contacts, triggers, wheels and characters. At first every layer meets every other.
void SetLayersCollide(Layer a, Layer b, bool collide);
bool LayersCollide(Layer a, Layer b);

/// Takes over every moved object now. Steps and queries do so by themselves.
void SyncTransforms();

}  // namespace Physics

}  // namespace ll
