/*
 * Turns the obstacles in front of a moving car into one steering and one braking value. Physics
 * steps feed a timer; when it runs out, the obstacle list is refilled if wanted and then judged.
 * Obstacles get two independent looks: a collision risk, which decides whether to act and how
 * strongly, and a geometric analysis by raycasts, which finds the side to swerve to. The results
 * stay in public fields until the next update overwrites them.
 */
#include "vehicle/extras/ai/VEXO_AIDynamicObstacleAvoidance.h"

#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/core/Units.h"
#include "vehicle/core/VEXO_CarController.h"

namespace ll {
namespace {

// How far ahead of the car a thing must lie, as a cosine, to be listed and to be analysed.
constexpr float kListedAhead = 0.2f;
constexpr float kAnalysedAhead = 0.1f;
constexpr float kSampledDegrees = 30;
constexpr float kSampleOvershoot = 0.5f;  // m
constexpr float kSampleSoftening = 0.1f;  // m

constexpr float kFullBrakeForce = 1000;  // N
constexpr float kLeastDeceleration = 2;  // m/s^2
constexpr float kMostDeceleration = 15;  // m/s^2
constexpr float kStoppingReserve = 1.2f;

/// The far side is taken when the near one has less than this share of its room.
constexpr float kCrampedShare = 0.5f;
constexpr float kEmergencyBrake = 0.8f;
constexpr float kEarlyBrakeShare = 0.3f;
constexpr float kProximityExponent = 0.7f;

float Proximity(float distance, float avoidanceDistance) {
    // Runs from 0 at the avoidance distance or beyond to 1 at contact: 2.5 m of 10 m gives 0.75.
    return Clamp01(QuotientOrZero(avoidanceDistance - distance, avoidanceDistance));
}

int CellsAcross(float size, float spacing) {
    // A spacing of zero makes the quotient infinite or not a number, and both fall back to one
    // cell. A size of 2.5 m at 1 m spacing gives 3 cells.
    const float cells = std::ceil(size / spacing);
    return std::isfinite(cells) && cells > 1 ? static_cast<int>(cells) : 1;
}

}  // namespace

VEXO_CarController* VEXO_AIDynamicObstacleAvoidance::CarController() {
    if (!carController) carController = Owner().GetInParents<VEXO_CarController>(Inactive::Include);
    return carController;
}

const Object& VEXO_AIDynamicObstacleAvoidance::Car() {
    return CarController() ? carController->Owner() : Owner();
}

void VEXO_AIDynamicObstacleAvoidance::AddObstacle(Object* obstacle) {
    if (!obstacle || obstacle->IsWithin(Car()) ||
        std::ranges::count(possibleObstacles, obstacle, &Ref<Object>::Get) > 0)
        return;
    const Collider* collider = obstacle->Get<Collider>();
    // An object without a collider is accepted here, but CalculateAvoidanceInputs skips it.
    if (!collider || !collider->IsTrigger()) possibleObstacles.emplace_back(obstacle);
}

void VEXO_AIDynamicObstacleAvoidance::RemoveObstacle(Object* obstacle) {
    std::erase(possibleObstacles, obstacle);
}

void VEXO_AIDynamicObstacleAvoidance::OnCreate() {
    agent = Owner().GetInChildren<NavAgent>(Inactive::Include);
    if (CarController()) rb = carController->Rigid();
}

void VEXO_AIDynamicObstacleAvoidance::OnPhysicsStep() {
    updateTimer += Time::StepSize();
    // The timer restarts from zero rather than keeping the excess, so the interval is rounded up
    // to whole physics steps: 0.2 s with steps of 0.03 s means an update every 0.21 s.
    if (updateTimer < poolUpdateInterval || !rb) return;
    updateTimer = 0;
    if (autoDetectObstacles) RefreshPool();
    CalculateAvoidanceInputs();
}

void VEXO_AIDynamicObstacleAvoidance::RefreshPool() {
    const Object& car = Car();
    Physics::OverlapSphere(nearby, car.Position(), detectionRadius, {dynamicObstacleLayers, Triggers::Ignore, &car});
    // Obstacles added by hand are lost here too, so they last only while autoDetectObstacles is
    // off. An object with several colliders turns up several times in `nearby`, and AddObstacle
    // drops the repeats.
    possibleObstacles.clear();
    for (const Collider* collider : nearby) {
        Object& object = collider->Owner();
        if (Dot(Normalized(object.Position() - car.Position()), car.Forward()) > kListedAhead) AddObstacle(&object);
    }
}

void VEXO_AIDynamicObstacleAvoidance::CalculateAvoidanceInputs() {
    // Cleared before any early return, so that a slow car or an empty list yields no input instead
    // of the last one.
    steerInput = brakeInput = 0;
    risks.clear();
    highestRisk = {};
    const float speed = rb ? Length(rb->Velocity()) : 0;
    if (!rb || possibleObstacles.empty() || speed < minSpeedThreshold) return;

    const float avoidanceDistance = AvoidanceDistance(speed);
    ObstacleAnalysis nearest;
    for (const Object* obstacle : possibleObstacles) {
        const Collider* collider = obstacle && !obstacle->IsWithin(Car()) ? obstacle->Get<Collider>() : nullptr;
        if (!collider) continue;
        const RiskAssessment risk = AssessCollisionRisk(*obstacle, *collider, speed);
        if (risk.collisionRisk > riskThreshold) risks.push_back(risk);
        const ObstacleAnalysis analysis = AnalyzeObstacle(*collider, Car().Position(), avoidanceDistance);
        // The nearest is picked from all valid analyses, whether or not that obstacle passed the
        // risk threshold. The steering can thus come from one obstacle and the urgency from
        // another.
        if (analysis.isValid && (!nearest.isValid || analysis.distance < nearest.distance)) nearest = analysis;
    }
    if (risks.empty()) return;

    if (nearest.isValid)
        steerInput = CalculateSteerInput(nearest.avoidanceDirection, nearest.distance, avoidanceDistance);
    highestRisk = std::ranges::max(risks, {}, &RiskAssessment::collisionRisk);
    // Must come after the steering is set, because it scales steerInput in place.
    ApplyRiskBasedInputs(highestRisk, speed);
}

void VEXO_AIDynamicObstacleAvoidance::ApplyRiskBasedInputs(const RiskAssessment& risk, float currentSpeed) {
    steerInput = Clamp(risk.avoidanceUrgency * steerInput, -maxSteerInput, maxSteerInput);
    // Time to collision times speed is the distance left: 0.15 s at 10 m/s is 1.5 m, an emergency
    // under the default 2 m. Otherwise an urgency of 0.5 and a risk of 0.8 brake with just 0.5 *
    // 0.3 * 0.8 = 0.12.
    const bool isEmergency = risk.timeToCollision * currentSpeed < emergencyBrakeDistance;
    const float share = isEmergency ? 1 : risk.avoidanceUrgency * kEarlyBrakeShare;
    brakeInput = Clamp01(share * risk.collisionRisk * maxBrakeInput);
}

float VEXO_AIDynamicObstacleAvoidance::AvoidanceDistance(float speed) {
    const float deceleration =
        Clamp(CarController()->brakeInput_V * kFullBrakeForce / rb->Mass(), kLeastDeceleration, kMostDeceleration);
    // Distance covered during the prediction time plus the braking distance v²/2a with a fifth in
    // reserve. At 3 m/s and 2 m/s² that is 3 + 2.7 = 5.7 m; at 5 m/s it is 12.5 m, which the
    // default detection radius cuts to 10.
    const float needed = speed * predictionTime + kStoppingReserve * speed * speed / (2 * deceleration);
    return Clamp(needed, emergencyBrakeDistance, detectionRadius);
}

float VEXO_AIDynamicObstacleAvoidance::CalculateSteerInput(const Vec3& direction, float distance,
                                                           float avoidanceDistance) {
    const float lateral = Dot(direction, Car().Right());
    // An exponent below one strengthens the response at middle distances: a proximity of 0.5
    // steers with about 0.62.
    const float steer = std::pow(Proximity(distance, avoidanceDistance), kProximityExponent) *
                        Clamp01(steerSensitivity * std::abs(lateral));
    return Clamp(Sign(lateral) * steer, -maxSteerInput, maxSteerInput);
}

ObstacleAnalysis VEXO_AIDynamicObstacleAvoidance::AnalyzeObstacle(const Collider& collider, const Point& position,
                                                                  float avoidanceDistance) {
    const Vec3 way = collider.ClosestPointOnBounds(position) - position;
    const float distance = Length(way);
    if (Dot(Normalized(way), Car().Forward()) <= kAnalysedAhead || distance > avoidanceDistance) return {};
    // When no ray confirms the obstacle there is no side to choose, so it gives no steering.
    if (SampleObstacleBounds(collider, position, avoidanceDistance).empty()) return {};

    // Only the side on which the weighted directions fall matters, so their sum does for their mean.
    Vec3 bulk;
    for (const Point& sample : samples) {
        // Near points weigh more, about 0.91 at 1 m against 0.24 at 4 m. The softening keeps the
        // divisor above zero.
        bulk += Normalized(sample - position) / (Distance(sample, position) + kSampleSoftening);
    }
    // Away from the bulk; a perfectly centred obstacle sends the car to the right.
    Vec3 side = Dot(bulk, Car().Right()) > 0 ? -Car().Right() : Car().Right();
    const float room = GetDirectionalClearance(position, side, avoidanceDistance);
    // With 3 m on the chosen side and 8 m on the other, 3 is less than half of 8 and the car goes
    // towards the obstacle's bulk after all.
    if (room < kCrampedShare * GetDirectionalClearance(position, -side, avoidanceDistance)) side = -side;

    float brake = Proximity(distance, avoidanceDistance) * Clamp01(1 - Angle(Car().Forward(), way) / 90);
    if (distance < emergencyBrakeDistance) brake = std::max(brake, kEmergencyBrake);
    return {true, distance, side, brake};
}

const std::vector<Point>& VEXO_AIDynamicObstacleAvoidance::SampleObstacleBounds(const Collider& collider,
                                                                                const Point& position,
                                                                                float maxDistance) {
    const Vec3 forward = Car().Forward();
    const auto probe = [&](const Point& gridPoint) {
        const Vec3 way = gridPoint - position;
        const float distance = Length(way);
        if (distance > maxDistance || Dot(Normalized(way), forward) <= kAnalysedAhead) return;
        if (Angle(way, forward) > kSampledDegrees) return;
        const auto hit = Physics::Raycast(position, way, distance + kSampleOvershoot, dynamicObstacleLayers);
        // Something else standing in front of the grid point counts as well, since it blocks the
        // same way. The point struck is kept, not the grid point.
        if (hit && (&hit->collider->Owner() == &collider.Owner() || hit->distance < distance)) {
            samples.push_back(hit->point);
        }
    };

    // The buffer is shared between calls, so the returned reference holds these points only until
    // the next call.
    samples.clear();
    const WorldBounds box = collider.GetBounds();
    const Vec3 size = box.Size();
    const glm::ivec3 cells{CellsAcross(size.x, sampleSpacing), CellsAcross(size.y, sampleSpacing),
                           CellsAcross(size.z, sampleSpacing)};
    // The bounds are inclusive so that both faces of the box are probed: 4 by 2 by 2 cells make 5
    // * 3 * 3 = 45 points, with up to one ray for each.
    for (int x = 0; x <= cells.x; ++x) {
        for (int z = 0; z <= cells.z; ++z) {
            for (int y = 0; y <= cells.y; ++y) probe(box.min + size * Vec3(x, y, z) / Vec3(cells));
        }
    }
    return samples;
}

float VEXO_AIDynamicObstacleAvoidance::GetDirectionalClearance(const Point& from, const Vec3& direction,
                                                               float maxDistance) const {
    const auto hit = Physics::Raycast(from, direction, maxDistance, dynamicObstacleLayers);
    // An open side counts as having the full distance free, which keeps the two sides comparable.
    return hit ? hit->distance : maxDistance;
}

}  // namespace ll
