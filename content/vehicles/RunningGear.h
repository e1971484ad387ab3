#pragma once

#include "content/models/CarBody.h"
#include "platform/core/Object.h"

namespace ll {
class VEXO_CarController;
}

namespace ll::vehicles {

/// What sets one car's driving apart from another's. The defaults are the saloon's.
struct Tuning {
    float mass = 1350;                ///< kg
    float centreOfMassHeight = 0.5f;  ///< m; from half the track on, the car can roll over
    float drag = 0.01f;               ///< share of the speed lost a second
    float torque = 200;               ///< N m
    float revLimit = 7000;            ///< RPM
    float topSpeed = 240;             ///< km/h that the gearing allows
    int gears = 6;                    ///< 1..8
    bool frontWheelDrive = false;     ///< instead of rear
    float steeringLock = 40;          ///< degrees
    float frontBrakeTorque = 4000;    ///< N m an axle
    float rearBrakeTorque = 2600;     ///< N m an axle
    float suspensionTravel = 0.2f;    ///< m
    float spring = 50000;             ///< N/m
    float damper = 3500;              ///< N s/m
    float antiRoll = 3000;            ///< N; above 5,000 it lifts wheels
};

/// Makes `root` a car that drives: body, colliders, input stage, drivetrain, aids, aerodynamics and wheels, each main
/// part on a child of its own. Of the looks it adds only the wheels. The parts are added upstream first, so that
/// the engine's torque reaches the road within one step.
VEXO_CarController& AddRunningGear(Object& root, const models::CarBody& body, const Tuning& tuning);

}  // namespace ll::vehicles
