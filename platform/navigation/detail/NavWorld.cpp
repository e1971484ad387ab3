/*
 * Finds paths over separately baked tiles by going greedily from tile to tile. FindPath snaps both
 * ends to walkable spots, repeats NextTile and Cross until it is on the goal's tile or stuck, and
 * then adds one last leg. Locations point into `placements`, so they hold only until a tile is
 * placed or removed and are not kept between calls. The Navigate phase advances the agents from
 * here as well.
 */
#include "platform/navigation/detail/NavWorld.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace ll::detail {

namespace {

/// Tiles no farther apart than this are joined, m.
constexpr float kSeamWidth = 0.5f;
/// A seam's height is not known beforehand, m.
constexpr float kSeamHeightRange = 100;
/// Other places on a seam are tried this far apart when the straight way across is shut, m.
constexpr float kCrossingSpacing = 2;
constexpr int kMaxCrossingsTried = 8;
constexpr std::array kSearchRadii{1.0f, 5.0f, 30.0f};  // m

/// The strip where two areas meet; nothing when they do not.
std::optional<Bounds> SeamOf(const Bounds& a, const Bounds& b) {
    const Vec3 low = glm::max(a.min, b.min);
    const Vec3 high = glm::min(a.max, b.max);
    // Height plays no part, and a small gap is allowed: areas that end at x = 10 and start at 10.3
    // give low 10.3 and high 10, which the next line sorts into a strip from 10 to 10.3.
    if (low.x > high.x + kSeamWidth || low.z > high.z + kSeamWidth) return {};
    return Bounds{glm::min(low, high), glm::max(low, high)};
}

/// 0, 1, -1, 2, -2 and so on.
int Outward(int index) {
    // Index 3 gives 4 / 2 = 2, and index 4 gives 5 / 2 = 2, negated.
    return (index + 1) / 2 * (index % 2 == 1 ? 1 : -1);
}

}  // namespace

float NavWorld::Placement::DistanceTo(const Point& point) const {
    const Vec3 local = point - origin;
    return Length(Flat(local - glm::clamp(local, tile->Area().min, tile->Area().max)));
}

Bounds NavWorld::Placement::AreaFrom(const Point& base) const {
    return {tile->Area().min + (origin - base), tile->Area().max + (origin - base)};
}

NavWorld::NavWorld() {
    World::Current().Schedule(Phase::Navigate, [this] {
        for (NavAgent* agent : agents) agent->Advance(Time::Delta());
    });
}

void NavWorld::Place(const NavSurface& surface) {
    // Every placement thus has a query, which the other methods use without a check.
    if (!surface.tile || !surface.tile->Query()) return;
    // The position is taken once, so a surface that moves while enabled leaves its tile behind.
    placements.push_back({&surface, surface.tile, surface.Owner().Position()});
    ++layout;
}

void NavWorld::Remove(const NavSurface& surface) {
    std::erase_if(placements, [&surface](const Placement& placement) { return placement.surface == &surface; });
    ++layout;
}

std::optional<NavWorld::Location> NavWorld::LocateOn(const Placement& placement, const Point& point,
                                                     const Vec3& reach) {
    const std::optional<NavQuery::Spot> spot = placement.tile->Query()->Nearest(point - placement.origin, reach);
    return spot ? std::optional(Location{&placement, *spot}) : std::nullopt;
}

std::optional<NavWorld::Location> NavWorld::Locate(const Point& point, const Vec3& reach) const {
    std::optional<Location> nearest;
    for (const Placement& placement : placements) {
        // Written as a negation so that a NaN distance is rejected too.
        if (!(placement.DistanceTo(point) <= reach.x)) continue;
        const std::optional<Location> found = LocateOn(placement, point, reach);
        // Detour looks at polygons that touch the search box, and the nearest spot on one of them
        // can lie outside it.
        if (!found || Length(Flat(found->Position() - point)) > reach.x) continue;
        if (!nearest || Distance(found->Position(), point) < Distance(nearest->Position(), point)) nearest = found;
    }
    return nearest;
}

std::optional<NavWorld::Location> NavWorld::LocateNear(const Point& point) const {
    for (const float radius : kSearchRadii) {
        if (const std::optional<Location> found = Locate(point, Vec3(radius))) return found;
    }
    return {};
}

std::optional<Point> NavWorld::Sample(const Point& point, const Vec3& reach) const {
    const std::optional<Location> found = Locate(point, reach);
    return found ? std::optional(found->Position()) : std::nullopt;
}

NavPathStatus NavWorld::FindPath(std::vector<Point>& corners, const Point& from, const Point& to) const {
    corners.clear();
    std::optional<Location> here = LocateNear(from);
    // A `from` that is not finite has already failed in LocateNear, but `to` is used below even
    // when no goal is found.
    if (!here || !IsFinite(to)) return NavPathStatus::Invalid;
    corners.push_back(here->Position());

    const std::optional<Location> goal = LocateNear(to);
    // This ends because each next tile is strictly nearer to the goal than the one before.
    while (goal && here->placement != goal->placement) {
        const Placement* next = NextTile(*here->placement, goal->Position());
        const std::optional<Location> beyond = next ? Cross(*here, *next, *goal, corners) : std::nullopt;
        if (!beyond) break;
        here = beyond;
    }
    if (goal && here->placement == goal->placement) {
        return AppendLeg(*here, *goal, corners) ? NavPathStatus::Complete : NavPathStatus::Partial;
    }

    const Placement& last = *here->placement;
    // With no way on, head for the point of this tile's area that is nearest to `to`.
    const Point edge = last.origin + glm::clamp(to - last.origin, last.tile->Area().min, last.tile->Area().max);
    if (const auto nearest = LocateOn(last, edge, Vec3(kSearchRadii.back()))) AppendLeg(*here, *nearest, corners);
    return NavPathStatus::Partial;
}

const NavWorld::Placement* NavWorld::NextTile(const Placement& from, const Point& goal) const {
    const Placement* best = &from;
    for (const Placement& other : placements) {
        // Take tiles over x = 0 to 20, 20 to 40 and 40 to 60, and a goal at x = 50. From the
        // first, 30 m short, only the second is joined, and at 10 m it is nearer, so it is chosen.
        const bool isJoined = SeamOf(from.tile->Area(), other.AreaFrom(from.origin)).has_value();
        if (isJoined && other.DistanceTo(goal) < best->DistanceTo(goal)) best = &other;
    }
    return best == &from ? nullptr : best;
}

std::optional<NavWorld::Location> NavWorld::Cross(const Location& from, const Placement& next, const Location& goal,
                                                  std::vector<Point>& corners) {
    const Placement& tile = *from.placement;
    // There is a seam, since NextTile returns only joined tiles.
    const Bounds seam = *SeamOf(tile.tile->Area(), next.AreaFrom(tile.origin));
    const int along = seam.Size().x >= seam.Size().z ? 0 : 2;
    const int across = 2 - along;
    const Vec3 start = from.spot.position;
    const Vec3 end = goal.Position() - tile.origin;
    // Where the straight line meets the seam's middle: from x = 12, z = 5 to x = 32, z = 15 with
    // the seam at x = 20, the share is 0.4 and z is 9.
    Vec3 straight = Lerp(start, end, InverseLerp(start[across], end[across], seam.Center()[across]));
    straight[across] = seam.Center()[across];
    straight[along] = Clamp(straight[along], seam.min[along], seam.max[along]);

    const std::size_t before = corners.size();
    // A seam of 20 m gives 21 places, up to 20 m either way, so both its ends are covered wherever
    // the straight line falls.
    const int places = 2 * static_cast<int>(seam.Size()[along] / kCrossingSpacing) + 1;
    std::optional<std::pair<Location, Location>> firstOpen;
    for (int place = 0, tried = 0; place < places && tried < kMaxCrossingsTried; ++place) {
        Vec3 crossing = straight;
        crossing[along] += static_cast<float>(Outward(place)) * kCrossingSpacing;
        const auto exit = LocateOn(tile, tile.origin + crossing, {kSeamWidth, kSeamHeightRange, kSeamWidth});
        const auto entry = exit ? LocateOn(next, exit->Position(), Vec3(2 * kSeamWidth)) : std::nullopt;
        if (!entry || Length(Flat(entry->Position() - exit->Position())) > kSeamWidth) continue;

        // Only places with ground on both sides count towards the limit.
        ++tried;
        const bool isOpen = AppendLeg(from, *exit, corners);
        const std::size_t atSeam = corners.size();
        // If the next tile is the goal's, the last leg is tried too, as the entry may be cut off
        // from the goal. The resize drops that trial again, because FindPath appends the leg
        // itself.
        const bool leadsOn = isOpen && (goal.placement != &next || AppendLeg(*entry, goal, corners));
        corners.resize(leadsOn ? atSeam : before);
        if (leadsOn) return entry;
        if (isOpen && !firstOpen) firstOpen = {*exit, *entry};
    }
    // No place led on to the goal, so settle for the first exit that could be reached. Its leg was
    // cut off above and is appended again.
    if (!firstOpen) return {};
    AppendLeg(from, firstOpen->first, corners);
    return firstOpen->second;
}

// Both locations must be on the same placement, since only the tile and origin of `from` are used.
bool NavWorld::AppendLeg(const Location& from, const Location& to, std::vector<Point>& corners) {
    return from.placement->tile->Query()->AppendPath(from.spot, to.spot, from.placement->origin, corners);
}

}  // namespace ll::detail
