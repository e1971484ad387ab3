// How likely the AI's car is to hit an obstacle, and how soon.

#include <limits>

#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/extras/ai/PathWalk.h"
#include "vehicle/extras/ai/VEXO_AIDynamicObstacleAvoidance.h"

namespace ll {
namespace {

constexpr float kLeastHorizon = 3;        // s
// Over 3 s this makes about 75 samples. At a relative speed of 20 m/s they lie 0.8 m apart.
constexpr float kTrajectoryStep = 0.04f;  // s
constexpr float kFrighteningSpeed = 20;   // m/s
constexpr float kSafeRisk = 0.2f;
constexpr float kNegligibleRisk = 0.01f;
/// A collision this many seconds off, or fewer, is as urgent as it gets.
constexpr float kUrgentSeconds = 5;
constexpr float kCarHalfHeight = 1;  // m

Vec3 VelocityOf(const Object& object) {
    // An obstacle without a rigid body counts as standing still.
    const RigidBody* body = object.Get<RigidBody>();
    return body ? body->Velocity() : Vec3{};
}

WorldBounds Shifted(const WorldBounds& box, const Vec3& way) {
    return {box.min + way, box.max + way};
}

/// Negative along an axis on which the boxes are apart.
Vec3 OverlapOf(const WorldBounds& a, const WorldBounds& b) {
    // On one axis, a from 0 to 4 and b from 3 to 6 give min(4, 6) - max(0, 3) = 1. With b from 5
    // to 6 the result is 4 - 5 = -1.
    return glm::min(a.max - a.min, b.max - a.min) - glm::max(Vec3{}, b.min - a.min);
}

bool Touch(const WorldBounds& a, const WorldBounds& b) {
    const Vec3 overlap = OverlapOf(a, b);
    // Zero counts, so boxes whose faces just meet do touch.
    return overlap.x >= 0 && overlap.y >= 0 && overlap.z >= 0;
}

/// 1 when the centres coincide, falling to 0 where spheres round the two boxes part.
float Nearness(const Point& center, const Point& otherCenter, const WorldBounds& a, const WorldBounds& b) {
    return 1 - InverseLerp(0, Length(a.Extents()) + Length(b.Extents()), Distance(center, otherCenter));
}

float VolumeOf(const Vec3& size) {
    return size.x * size.y * size.z;
}

Point GetClosestPointOnLineSegment(const Point& a, const Point& b, const Point& p) {
    const Vec3 leg = b - a;
    // A repeated corner makes a leg without length, which would divide zero by zero.
    return leg == Vec3{} ? a : Lerp(a, b, Dot(p - a, leg) / LengthSquared(leg));
}

float CalculateTimeToCollision(const Point& position, const Vec3& velocity, const Object& obstacle) {
    const Vec3 relative = velocity - VelocityOf(obstacle);
    const float closing = Dot(relative, obstacle.Position() - position);
    // The time of the closest approach, not of first contact: 30 m behind a standing obstacle at
    // 10 m/s it is 300 / 100 = 3 s. A positive closing value also means that the relative velocity
    // is not zero, so the division holds.
    return closing > 0 ? closing / LengthSquared(relative) : std::numeric_limits<float>::max();
}

float CalculateIntersectionRisk(const WorldBounds& car, const WorldBounds& obstacle, float speed) {
    const float volume = VolumeOf(glm::max(OverlapOf(car, obstacle), 0.0f));
    // The caller asks only when the boxes touch, so this covers faces that meet without sharing
    // any volume.
    if (volume <= 0) return Nearness(car.Center(), obstacle.Center(), car, obstacle) * 0.8f;
    // Any shared volume starts at 0.7. At 10 m/s with a tenth of the car's box covered, the risk
    // is 0.1 + 0.03 + 0.7 = 0.83.
    return Clamp01(Clamp01(speed / kFrighteningSpeed) * 0.2f + volume / VolumeOf(car.Size()) * 0.3f + 0.7f);
}

float CalculateAvoidanceUrgency(float risk, float seconds, float speed) {
    if (risk <= kNegligibleRisk) return 0;
    // Half a second away, a risk of 0.6 becomes 1.5 * 0.6 = 0.9. Taking short times here also
    // keeps zero out of the division below.
    if (seconds < 1) return Clamp01((2 - seconds) * risk);
    // At 10 m/s, 10 s away and with a risk of 0.4 this gives 1.5 * 0.5 * 0.4 = 0.3. An obstacle
    // that is not getting closer has a huge time, which brings the urgency to practically zero.
    return Clamp01((1 + Clamp01(speed / kFrighteningSpeed)) * Clamp01(kUrgentSeconds / seconds) * risk);
}

}  // namespace

RiskAssessment VEXO_AIDynamicObstacleAvoidance::AssessCollisionRisk(const Object& obstacle, const Collider& collider,
                                                                    float speed) {
    const Point position = Car().Position();
    const Point carSoon = PredictAgentFuturePosition();
    const Vec3 obstacleWay = VelocityOf(obstacle) * predictionTime;
    const WorldBounds carBox = CreateVehicleBounds(carSoon, Car().Rotation());
    const WorldBounds obstacleBox = Shifted(collider.GetBounds(), obstacleWay);

    const float seconds = CalculateTimeToCollision(position, rb->Velocity(), obstacle);
    const bool willTouch = Touch(carBox, obstacleBox);
    // Two forecasts are combined and the worse one counts: this one moves the car straight on at
    // its present velocity, while carBox stands where the planned path leads. Passing needs both
    // to be harmless.
    float risk = CalculateTrajectoryRisk(position, rb->Velocity(), obstacle, collider);
    if (willTouch) risk = std::max(risk, CalculateIntersectionRisk(carBox, obstacleBox, speed));
    return {.collisionRisk = risk,
            .timeToCollision = seconds,
            .collisionPoint = Lerp(carSoon, obstacle.Position() + obstacleWay, 0.5f),
            .safeAvoidanceDirection = FindSafestDirection(position, obstacle),
            .avoidanceUrgency = CalculateAvoidanceUrgency(risk, seconds, speed),
            .canSafelyPass = !willTouch && risk < kSafeRisk};
}

Point VEXO_AIDynamicObstacleAvoidance::PredictAgentFuturePosition() {
    const Point position = Car().Position();
    // Without a path the car is taken to go straight on.
    if (!agent || !agent->HasPath()) return position + rb->Velocity() * predictionTime;

    const std::span<const Point> corners = agent->PathCorners();
    Point onPath = corners.front();
    std::size_t nextCorner = 1;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Point closest = GetClosestPointOnLineSegment(corners[i - 1], corners[i], position);
        // Strictly nearer legs win, so on a tie the earlier one stays.
        if (Distance(closest, position) >= Distance(onPath, position)) continue;
        onPath = closest;
        nextCorner = i;
    }
    // Walks on from the nearest point on the path, beginning with the corner that ends its leg. At
    // 15 m/s and a predictionTime of 2 s that is 30 m. With a single corner the rest is empty and
    // that corner is the answer.
    return PathWalk(onPath, Length(rb->Velocity()) * predictionTime).Follow(corners.subspan(nextCorner));
}

float VEXO_AIDynamicObstacleAvoidance::CalculateTrajectoryRisk(const Point& position, const Vec3& velocity,
                                                               const Object& obstacle, const Collider& collider) {
    const float horizon = std::max(predictionTime, kLeastHorizon);
    const WorldBounds carBox = CreateVehicleBounds(position, Car().Rotation());
    const WorldBounds obstacleBox = WorldBounds::Around(obstacle.Position(), collider.GetBounds().Size());
    // Moving the car by the relative velocity lets the obstacle's box stay put for the whole scan.
    const Vec3 relative = velocity - VelocityOf(obstacle);

    float highest = 0;
    for (float time = kTrajectoryStep; time <= horizon; time += kTrajectoryStep) {
        const Vec3 way = relative * time;
        const float soonness = 1 - time / horizon;
        // Contact halfway through the horizon scores 0.5 * 0.9 + 0.1 = 0.55. A miss stays at or
        // below 0.7 and fades with time, so a close pass soon can outrank a contact far off.
        const float risk = Touch(Shifted(carBox, way), obstacleBox)
                               ? soonness * 0.9f + 0.1f
                               : soonness * Nearness(position + way, obstacle.Position(), carBox, obstacleBox) * 0.7f;
        highest = std::max(highest, risk);
    }
    return highest;
}

WorldBounds VEXO_AIDynamicObstacleAvoidance::CreateVehicleBounds(const Point& position, const Quat& rotation) const {
    // The upright box that encloses the turned car. At 45 degrees, a car of 2 by 4 m with the
    // margin included needs (2 + 4) * 0.71 = 4.2 m both ways. The margin is added once to each
    // dimension, so half of it lies on each side.
    const Vec3 footprint = glm::abs(rotation * kRight) * (vehicleWidth + safetyMargin) +
                           glm::abs(rotation * kForward) * (vehicleLength + safetyMargin);
    return WorldBounds::Around(position, {footprint.x, 2 * kCarHalfHeight, footprint.z});
}

Vec3 VEXO_AIDynamicObstacleAvoidance::FindSafestDirection(const Point& position, const Object& obstacle) {
    const Vec3 toObstacle = Normalized(obstacle.Position() - position);
    const auto score = [&](const Vec3& side) {
        // Free room counts for less the more a side points at the obstacle: a dot product of 0.6
        // leaves 40 percent of it. Pointing away earns no bonus, and a tie goes to the left.
        return GetDirectionalClearance(position, side, detectionRadius) * (1 - std::max(Dot(side, toObstacle), 0.0f));
    };
    const Vec3 right = Car().Right();
    return score(right) > score(-right) ? right : -right;
}

}  // namespace ll
