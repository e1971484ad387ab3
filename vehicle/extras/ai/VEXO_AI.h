#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "vehicle/core/VEXO_Component.h"
#include "vehicle/input/VEXO_Inputs.h"

namespace ll {

class NavAgent;
class VEXO_AIDynamicObstacleAvoidance;
class VEXO_AIWaypointsContainer;

/// Drives a car. In every physics step it picks a destination, has an agent plan the way there, and hands steering and
/// pedals to the car's input stage. The agent only plans; the car moves by its own drivetrain.
class VEXO_AI : public VEXO_Addon {
public:
    enum class BehaviourType { FollowWaypoints, RaceWaypoints, FollowTarget, ChaseTarget };

    struct FutureState {
        Point position;
        Quat rotation;
        Vec3 velocity;
        Vec3 angularVelocity;
    };

    Ref<VEXO_AIDynamicObstacleAvoidance> obstacleAvoidance;  ///< the one on this object when unset
    BehaviourType behaviour = BehaviourType::RaceWaypoints;  ///< may be changed at any time
    BehaviourType oldBehavior = BehaviourType::RaceWaypoints;
    /// The scene's first when unset. The target behaviours need one too.
    Ref<VEXO_AIWaypointsContainer> waypointsContainer;
    Ref<Object> target;

    float waypointReachThreshold = 25;  ///< m
    float raceLookAhead = 36;           ///< m
    float roadGrip = 1.1f;              ///< the g it dares to corner with
    float maxThrottle = 1;              ///< 0..1
    float maxBrake = 1;                 ///< 0..1
    float agressiveness = 2;            ///< 0..3
    float steerSensitivity = 3;         ///< steering for each radian off course
    float minLookAhead = 5;             ///< m
    float lookAheadPerKph = 0.25f;      ///< m
    // The speed controller's gains. Its integral has no limit, so on a long run `ki` has to be tiny.
    float kp = 0.2f;
    float ki = 0.01f;
    float kd = 0.02f;
    float brakeFeedForwardFactor = 0.25f;
    float followTargetDistance = 5;  ///< m
    float chasePredictionTime = 1;   ///< s

    bool stopNow = false;
    bool reverseNow = false;
    bool checkStuck = true;
    int currentWaypointIndex = 0;
    float stuckTimer = 0;      ///< s
    float pidIntegral = 0;     ///< km/h s
    float lastSpeedError = 0;  ///< km/h
    std::shared_ptr<VEXO_Inputs> inputs = std::make_shared<VEXO_Inputs>();

    /// The first agent below this object, made when there is none. Reading it switches its object on.
    NavAgent& Agent();

    /// The nearest waypoint ahead of the car, else the nearest of all; 0 when there is none.
    int GetClosestWaypoint();
    void BehaviorChanged();

    // The stages of a physics step.
    void UpdateDestination();
    void ComputeControls();
    void HandleStuckVehicle();
    void CheckOverridedInputs();

    FutureState PredictFutureState(float dt);
    /// Along the agent's path.
    Point GetLookAheadPoint(float dist);
    /// From the car to the current waypoint, and on round the loop.
    Point GetWaypointLookAheadPoint(float lookAheadDist);
    /// In m, of the corners of the agent's path.
    float GetTightestRadiusAhead(float scanDist);
    /// Backs away for a moment.
    Routine FixStuck();

    /// For builders: makes the agent.
    void Reset() { Agent(); }

    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDrawOverlay() override;
    void OnDisable() override;

private:
    void TakeAddonSlot(VEXO_OtherAddons& addons) override;

    void TakeOverCar(VEXO_CarController& car);
    void HandBackCar(VEXO_CarController& car);

    bool UsesWaypoints() const;
    int WaypointCount() const;
    /// Counts round the loop; nothing for a waypoint that has been destroyed.
    std::optional<Point> WaypointAt(int index) const;
    void AdvanceWaypoint();
    Point AlongLoop(const Point& start, float distance) const;
    std::optional<Point> ChooseDestination();

    float SteeringLookAhead();
    Point SteeringPoint();
    float CurveScanDistance();
    /// `headingError` is in degrees.
    void WorkPedals(float speed, float targetSpeed, float headingError);

    Ref<NavAgent> agent;
    std::vector<float> defaultSteerSpeedOfAxle;
    std::optional<std::array<bool, 4>> defaultInputStates;
    bool isInControl = false;
    JobId reversing{};
};

}  // namespace ll
