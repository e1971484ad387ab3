/*
 * Steers an agent along a path of corners over the navigation mesh. SetDestination and
 * SetNextPosition only record what has changed; the next Advance settles the position on the mesh,
 * plans if needed, walks, adds the push from other agents and places the object. A change of mesh
 * layout also forces a new plan. The first corner is kept at the agent's position, so the
 * remaining distance is simply the sum of the legs.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/detail/NavWorld.h"
#include "platform/physics/Physics.h"

namespace ll {

using detail::NavWorld;

namespace {

/// A destination that has moved less than this keeps its path, m.
constexpr float kSameDestination = 0.15f;
/// How far from the mesh an agent still finds it, m.
const Vec3 kFooting{2, 3, 2};
/// One that only plans, as for a car that has left the road, finds it from this far, m.
const Vec3 kPlannerReach{30, 10, 30};
/// The mesh only roughly follows the ground, which is looked for this far above and below it, m.
constexpr float kGroundRange = 0.6f;
/// Aiming this far inside the stopping distance makes sure that it is reached, m.
constexpr float kOvershoot = 0.01f;
constexpr float kSidestepSpeed = 1.5f;  // m/s

float LevelDistance(const Point& a, const Point& b) {
    return Length(Flat(a - b));
}

}  // namespace

void NavAgent::SetDestination(const Point& target) {
    destination = target;
    // Compares with the planned destination, not the last one set, so slow drift adds up: four
    // steps of 0.05 m make 0.2 and trigger a plan. A plan already pending stays pending.
    pathPending |= !plannedDestination || Distance(target, *plannedDestination) > kSameDestination;
}

Point NavAgent::Destination() const {
    return destination.value_or(position);
}

float NavAgent::RemainingDistance() const {
    float distance = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) distance += LevelDistance(corners[i - 1], corners[i]);
    return distance;
}

void NavAgent::SetNextPosition(const Point& point) {
    position = point;
    displaced = true;
    if (HasPath()) corners.front() = point;
}

void NavAgent::OnEnable() {
    Service<NavWorld>().agents.push_back(this);
    placedAt = Owner().Position();
    SetNextPosition(placedAt);
}

void NavAgent::OnDisable() {
    std::erase(Service<NavWorld>().agents, this);
    corners.clear();
    destination = plannedDestination = std::nullopt;
    pathPending = false;
    velocity = {};
}

void NavAgent::Advance(float delta) {
    // An object that is not where PlaceObject left it was moved from outside, so the agent follows
    // it.
    if (updatePosition && Owner().Position() != placedAt) SetNextPosition(placedAt = Owner().Position());
    const unsigned layout = Service<NavWorld>().Layout();
    // The single | runs both exchanges; with || a layout change would leave `displaced` set for
    // another frame.
    const bool isStale = (std::exchange(plannedLayout, layout) != layout) | std::exchange(displaced, false);
    const bool isOnMesh = !isStale || Settle();
    if (isStale || pathPending) Plan();
    if (!isOnMesh) corners.clear();

    const Point start = position;
    Walk(delta);
    if (const Vec3 push = Separation(); push != Vec3{}) position += push * delta;
    // Where no mesh is found after the step and the push, both are undone.
    if (position != start && !Settle()) position = start;
    if (HasPath()) corners.front() = position;
    if (isOnMesh && (isStale || position != start)) PlaceObject(delta);
}

void NavAgent::Plan() {
    pathPending = false;
    plannedDestination = destination;
    if (destination) NavMesh::CalculatePath(corners, position, *destination);
    // A path needs a start and an end; a lone corner would make HasPath true with nowhere to go.
    if (corners.size() < 2) corners.clear();
}

void NavAgent::Walk(float delta) {
    const float remaining = RemainingDistance();
    if (!HasPath() || (stoppingDistance > 0 && remaining <= stoppingDistance)) {
        velocity = {};
        return;
    }

    const float toGo = remaining - stoppingDistance + kOvershoot;
    // Speed is also capped so that braking fits the distance left: at 8 m/s^2, 1 m to go allows 4
    // m/s.
    const float pace = std::min(MoveTowards(Length(velocity), std::max(speed, 0.0f), acceleration * delta),
                                std::sqrt(2 * acceleration * toGo));
    float stride = std::min(pace * delta, toGo);
    while (corners.size() > 1) {
        const Vec3 leg = corners[1] - position;
        const float length = Length(Flat(leg));
        if (length > stride) {
            // The leg is scaled by its level length, so height changes in step while the stride is
            // measured on the flat.
            position += leg * (stride / length);
            velocity = Flat(leg) * (pace / length);
            return;
        }
        // What is left of the stride carries over to the next leg, so short legs do not slow the
        // agent.
        stride -= length;
        position = corners[1];
        corners.erase(corners.begin());
    }
    // The path is used up, so the remaining distance becomes exactly 0.
    corners.clear();
    velocity = {};
}

Vec3 NavAgent::Separation() const {
    Vec3 push;
    if (obstacleAvoidance == ObstacleAvoidance::None || !updatePosition || speed <= 0) return push;
    for (const NavAgent* other : Service<NavWorld>().agents) {
        const Vec3 away = position - other->position;
        const float overlap = 1 - Length(Flat(away)) / (radius + other->radius);
        // Written as a negation, the test also skips the NaN that two zero radii at one spot would
        // give.
        if (other == this || !(overlap > 0) || std::abs(away.y) > height) continue;
        // Leaning to one side lets two that meet head-on pass each other.
        const Vec3 direction = Normalized(Flat(away));
        // Radii of 0.5 at 0.75 m apart overlap by 0.25, which pushes 0.375 m/s outwards and as
        // much sideways.
        push += (direction + Cross(direction, kUp)) * (overlap * kSidestepSpeed);
    }
    return push;
}

bool NavAgent::Settle() {
    std::optional<Point> onMesh = Service<NavWorld>().Sample(position, kFooting);
    // An agent that does not move its object may be far off the mesh, so it gets the wider search.
    if (!onMesh && !updatePosition) onMesh = Service<NavWorld>().Sample(position, kPlannerReach);
    if (onMesh) position = *onMesh;
    return onMesh.has_value();
}

void NavAgent::PlaceObject(float delta) {
    Object& object = Owner();
    if (updateRotation && velocity != Vec3{}) {
        object.SetRotation(RotateTowards(object.Rotation(), LookRotation(velocity), angularSpeed * delta));
    }
    if (!updatePosition) return;
    const auto ground = Physics::Raycast(position + kUp * kGroundRange, -kUp, 2 * kGroundRange,
                                         {kDefaultRaycastLayers, Triggers::Ignore, &object});
    // Colliders attached to a body do not count as ground; the mesh height is used instead.
    object.SetPosition(ground && !ground->collider->AttachedBody() ? ground->point : position);
    // Reads back what the object holds, so the next Advance does not take this move for one from
    // outside.
    placedAt = object.Position();
}

}  // namespace ll
