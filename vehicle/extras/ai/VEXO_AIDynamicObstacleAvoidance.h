#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Bounds.h"

namespace ll {

class NavAgent;
class RigidBody;
class VEXO_CarController;

struct RiskAssessment {
    float collisionRisk = 0;    ///< 0..1
    float timeToCollision = 0;  ///< s; the largest float when the obstacle is not being approached
    Point collisionPoint;
    Vec3 safeAvoidanceDirection;  ///< the car's right or its left
    float avoidanceUrgency = 0;   ///< 0..1
    bool canSafelyPass = false;
};

struct ObstacleAnalysis {
    bool isValid = false;
    float distance = 0;  ///< m
    Vec3 avoidanceDirection;
    float brakeIntensity = 0;  ///< 0..1
};

/// Sits beside a VEXO_AI and, a few times a second, judges the solid things ahead of the car. The nearest says which
/// way to swerve and the riskiest how hard. The driver takes the steering from it and does its own braking.
class VEXO_AIDynamicObstacleAvoidance : public Component {
public:
    std::vector<Ref<Object>> possibleObstacles;
    bool autoDetectObstacles = true;  ///< refill `possibleObstacles` at every update
    LayerMask dynamicObstacleLayers;  ///< with none it sees nothing
    float detectionRadius = 10;       ///< m
    float predictionTime = 1;         ///< s
    float poolUpdateInterval = 0.2f;  ///< s
    float sampleSpacing = 1;          ///< m between the points at which an obstacle is probed
    float maxSteerInput = 1;
    float maxBrakeInput = 1;
    float emergencyBrakeDistance = 2;  ///< m
    float steerSensitivity = 2;
    float minSpeedThreshold = 0.5f;  ///< m/s
    float riskThreshold = 0.3f;      ///< a risk up to this is ignored
    float vehicleWidth = 2;          ///< m
    float vehicleLength = 4;         ///< m
    float safetyMargin = 0.5f;       ///< m

    // The results of the last update.
    float steerInput = 0;
    float brakeInput = 0;
    std::vector<RiskAssessment> risks;
    RiskAssessment highestRisk;

    VEXO_CarController* CarController();

    /// Ignores triggers, the car's own parts and what is listed already.
    void AddObstacle(Object* obstacle);
    void RemoveObstacle(Object* obstacle);

    void CalculateAvoidanceInputs();
    /// Scales the steering by the risk's urgency, and sets the brake.
    void ApplyRiskBasedInputs(const RiskAssessment& risk, float currentSpeed);

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    const Object& Car();
    void RefreshPool();
    float AvoidanceDistance(float speed);
    float CalculateSteerInput(const Vec3& direction, float distance, float avoidanceDistance);

    ObstacleAnalysis AnalyzeObstacle(const Collider& collider, const Point& position, float avoidanceDistance);
    const std::vector<Point>& SampleObstacleBounds(const Collider& collider, const Point& position, float maxDistance);
    float GetDirectionalClearance(const Point& from, const Vec3& direction, float maxDistance) const;

    // In VEXO_AICollisionRisk.cpp.
    RiskAssessment AssessCollisionRisk(const Object& obstacle, const Collider& collider, float speed);
    Point PredictAgentFuturePosition();
    float CalculateTrajectoryRisk(const Point& position, const Vec3& velocity, const Object& obstacle,
                                  const Collider& collider);
    WorldBounds CreateVehicleBounds(const Point& position, const Quat& rotation) const;
    Vec3 FindSafestDirection(const Point& position, const Object& obstacle);

    Ref<VEXO_CarController> carController;
    Ref<NavAgent> agent;
    Ref<RigidBody> rb;
    float updateTimer = 0;
    std::vector<Ref<Collider>> nearby;
    std::vector<Point> samples;
};

}  // namespace ll
