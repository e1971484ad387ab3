// Where the AI driver is going: waypoints, targets and the way ahead.

#include "platform/navigation/NavAgent.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/extras/ai/PathWalk.h"
#include "vehicle/extras/ai/VEXO_AI.h"
#include "vehicle/extras/ai/VEXO_AIWaypointsContainer.h"

namespace ll {
namespace {

constexpr float kStraightRadius = 1000;  // m
constexpr float kLeastRadius = 5;        // m
constexpr float kShortestLeg = 0.1f;     // m
// Below this the sine in the radius formula nears zero and the radius grows without bound.
constexpr float kSlightestTurn = 0.01f;  // rad

}  // namespace

bool VEXO_AI::UsesWaypoints() const {
    return behaviour == BehaviourType::FollowWaypoints || behaviour == BehaviourType::RaceWaypoints;
}

int VEXO_AI::WaypointCount() const {
    return waypointsContainer ? static_cast<int>(waypointsContainer->waypoints.size()) : 0;
}

std::optional<Point> VEXO_AI::WaypointAt(int index) const {
    // Indices past the end wrap round, which lets AlongLoop simply add legs to the current index.
    // A negative index or an empty slot gives nothing.
    if (WaypointCount() == 0 || index < 0) return {};
    const VEXO_Waypoint* waypoint = waypointsContainer->waypoints[index % WaypointCount()];
    return waypoint ? std::optional(waypoint->Owner().Position()) : std::nullopt;
}

int VEXO_AI::GetClosestWaypoint() {
    const Object& car = CarController()->Owner();
    int closest = 0;
    std::optional<std::pair<bool, float>> best;
    for (int index = 0; index < WaypointCount(); ++index) {
        const std::optional<Point> place = WaypointAt(index);
        if (!place) continue;
        const Vec3 way = *place - car.Position();
        // Pairs compare by their first member first, so a waypoint ahead beats one behind at any
        // distance: 50 m ahead wins over 3 m behind. On a tie the earlier index stays.
        const std::pair rank{Dot(car.Forward(), way) <= 0, Length(way)};
        if (best && rank >= *best) continue;
        best = rank;
        closest = index;
    }
    return closest;
}

void VEXO_AI::AdvanceWaypoint() {
    const int count = WaypointCount();
    if (currentWaypointIndex < 0 || currentWaypointIndex >= count) currentWaypointIndex = GetClosestWaypoint();
    // Limited to one lap, so a loop lying wholly within the threshold ends the search at the index
    // it began with. Empty slots are passed over, and with no waypoints the modulo is not reached.
    for (int passed = 0; passed < count; ++passed) {
        const std::optional<Point> place = WaypointAt(currentWaypointIndex);
        if (place && Distance(*place, CarController()->Owner().Position()) >= waypointReachThreshold) return;
        currentWaypointIndex = (currentWaypointIndex + 1) % count;
    }
}

// Finds the point `distance` metres further on, going first from `start` to the current waypoint
// and then round the loop from corner to corner.
Point VEXO_AI::AlongLoop(const Point& start, float distance) const {
    const std::optional<Point> current = WaypointAt(currentWaypointIndex);
    if (distance <= 0 || !current) return start;
    const auto walkOneLap = [this](PathWalk& walk) {
        for (int leg = 1; leg <= WaypointCount(); ++leg) {
            const std::optional<Point> corner = WaypointAt(currentWaypointIndex + leg);
            if (corner && walk.Reaches(*corner)) return true;
        }
        return false;
    };

    PathWalk walk(start, distance);
    if (walk.Reaches(*current)) return walk.Position();
    const float fromCurrent = walk.Left();
    if (walkOneLap(walk)) return walk.Position();

    // Whole laps change nothing, however small the loop is.
    const float lap = fromCurrent - walk.Left();
    // Waypoints that all share one place make a lap of zero length, which fmod cannot divide by.
    if (lap <= 0) return *current;
    PathWalk rest(*current, std::fmod(fromCurrent, lap));
    walkOneLap(rest);
    return rest.Position();
}

void VEXO_AI::UpdateDestination() {
    const std::optional<Point> destination = waypointsContainer ? ChooseDestination() : std::nullopt;
    // With nothing to aim at, the agent keeps the destination it had.
    if (!destination) return;
    Agent().SetDestination(*destination);
    Agent().SetNextPosition(Owner().Position());
}

std::optional<Point> VEXO_AI::ChooseDestination() {
    if (UsesWaypoints()) {
        AdvanceWaypoint();
        const std::optional<Point> current = WaypointAt(currentWaypointIndex);
        const bool races = current && behaviour == BehaviourType::RaceWaypoints;
        return races ? AlongLoop(Owner().Position(), raceLookAhead) : current;
    }
    if (!target) return {};

    if (behaviour == BehaviourType::FollowTarget) {
        const Point behind = target->Position() - target->Forward() * followTargetDistance;
        // The same distance serves twice: as the gap behind the target and as how near to that
        // spot the car must be to stop.
        stopNow = Distance(CarController()->Owner().Position(), behind) < followTargetDistance;
        return behind;
    }
    const RigidBody* body = target->Get<RigidBody>();
    // Aims where the target will be. At 30 m and an agent speed of 15 m/s the lead is 2 s, cut to
    // chasePredictionTime if that is shorter. A standing agent gets no lead, which also avoids
    // dividing by zero.
    const float catchTime = Agent().speed > 0 ? Distance(Owner().Position(), target->Position()) / Agent().speed : 0;
    return target->Position() + (body ? body->Velocity() : Vec3{}) * Clamp(catchTime, 0, chasePredictionTime);
}

float VEXO_AI::SteeringLookAhead() {
    // Reversing gives a negative speed, which counts as standing still.
    return std::max(minLookAhead, lookAheadPerKph * std::max(CarController()->speed, 0.0f));
}

Point VEXO_AI::SteeringPoint() {
    return UsesWaypoints() ? GetWaypointLookAheadPoint(SteeringLookAhead()) : GetLookAheadPoint(SteeringLookAhead());
}

float VEXO_AI::CurveScanDistance() {
    const bool hurries = behaviour == BehaviourType::RaceWaypoints || behaviour == BehaviourType::ChaseTarget;
    return hurries ? raceLookAhead : SteeringLookAhead();
}

Point VEXO_AI::GetLookAheadPoint(float dist) {
    const std::span<const Point> corners = Agent().PathCorners();
    if (corners.empty()) return CarController()->Owner().Position();
    // The distance is measured from the path's first corner, not from the car.
    PathWalk walk(corners.front(), dist);
    return walk.Follow(corners);
}

Point VEXO_AI::GetWaypointLookAheadPoint(float lookAheadDist) {
    return AlongLoop(CarController()->Owner().Position(), lookAheadDist);
}

float VEXO_AI::GetTightestRadiusAhead(float scanDist) {
    const std::span<const Point> corners = Agent().PathCorners();
    std::optional<float> tightest;
    float scanned = 0;
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec3 in = corners[i] - corners[i - 1];
        const Vec3 out = corners[i + 1] - corners[i];
        scanned += Length(in);
        // Corners are measured along the path, so the first one beyond the scan distance ends the
        // search.
        if (scanned > scanDist) break;
        const float turn = Angle(in, out) * kDegToRad;
        // A tiny sum of both legs means that the path doubles back on itself, which describes no
        // usable curve.
        if (std::min({Length(in), Length(out), Length(in + out)}) <= kShortestLeg || turn <= kSlightestTurn) continue;
        // Treats the incoming leg as a chord of a circle that turns by this angle: 10 m with a
        // turn of 60 degrees gives 10 / (2 * 0.5) = 10 m.
        const float radius = Length(in) / (2 * std::sin(turn / 2));
        tightest = std::min(radius, tightest.value_or(radius));
    }
    return tightest ? std::max(*tightest, kLeastRadius) : kStraightRadius;
}

}  // namespace ll
