#include "content/vehicles/Drivers.h"

#include "vehicle/core/VEXO_Settings.h"
#include "vehicle/extras/ai/VEXO_AI.h"
#include "vehicle/extras/ai/VEXO_AIDynamicObstacleAvoidance.h"

namespace ll::vehicles {

VEXO_AI& AddDriver(Object& car) {
    Object& seat = car.Find("Addons")->AddChild("AI");
    auto& driver = seat.Add<VEXO_AI>();
    driver.Reset();
    driver.waypointReachThreshold = 12;
    driver.raceLookAhead = 45;
    // A straight counts as a bend of 1,000 m, so this is also what holds it to 70 km/h.
    driver.roadGrip = 0.04f;
    // Any harder, and the front tyres have no grip left to steer with.
    driver.maxBrake = 0.7f;
    driver.agressiveness = 1.5f;
    driver.steerSensitivity = 2;
    driver.minLookAhead = 12;
    driver.lookAheadPerKph = 0.45f;
    driver.followTargetDistance = 7;
    driver.kp = 0.8f;
    // The integral is never limited, so any gain on it would floor the throttle for good after a few laps.
    driver.ki = 0;
    driver.kd = 0;

    auto& avoidance = seat.Add<VEXO_AIDynamicObstacleAvoidance>();
    const VEXO_Settings& settings = VEXO_Script::VEXOSettings();
    avoidance.dynamicObstacleLayers = LayerMask::Of({settings.VEXOObstacleLayer, settings.VEXOLayer});
    avoidance.detectionRadius = 36;
    avoidance.poolUpdateInterval = 0.1f;
    avoidance.safetyMargin = 1.2f;
    avoidance.maxSteerInput = 0.5f;
    return driver;
}

}  // namespace ll::vehicles
