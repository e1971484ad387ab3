/*
 * Assembles the physical car out of a body description and a tuning. The hull comes first, then
 * controller, input and drivetrain, and then the axles with their wheels. Drive passes from engine
 * to clutch to gearbox to differential through events, and from there to the one axle that is
 * linked as driven. The wheels come last because they hang on the axle objects and are stored in
 * them.
 */
#include "content/vehicles/RunningGear.h"

#include "content/kit/Meshes.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/chassis/VEXO_AeroDynamics.h"
#include "vehicle/chassis/VEXO_Axle.h"
#include "vehicle/chassis/VEXO_Axles.h"
#include "vehicle/chassis/VEXO_Stability.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_Settings.h"
#include "vehicle/drivetrain/VEXO_Clutch.h"
#include "vehicle/drivetrain/VEXO_Differential.h"
#include "vehicle/drivetrain/VEXO_Engine.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"
#include "vehicle/input/VEXO_Input.h"

namespace ll::vehicles {
namespace {

// Shares of the rev limit. Shift points any closer together make the gearbox hunt.
constexpr float kPeakTorqueShare = 4.0f / 7;
// With the default limit of 7000 RPM torque peaks at 4000, the box shifts up at 5495 and down at
// 2730. An upshift may thus cut the revs almost by half before it would call for a downshift. Keep
// that in mind when changing either share or the gear count.
constexpr float kShiftUpShare = 0.785f;
constexpr float kShiftDownShare = 0.39f;

// Turns the root into one rigid body whose shape is the sum of the body's boxes. A body without
// boxes gets no hull collider.
void AddHull(Object& root, const models::CarBody& body, const Tuning& tuning) {
    const VEXO_Settings& settings = VEXO_Script::VEXOSettings();
    root.SetLayer(Layer::Named(settings.VEXOLayer));
    RigidBody& rigid = root.Add<RigidBody>().SetMass(tuning.mass);
    rigid.linearDamping = tuning.drag;
    // Physics moves in fixed steps, and interpolation smooths the motion for the frames drawn in
    // between.
    rigid.interpolate = true;
    for (const models::BodyBox& box : body.colliders) {
        root.Add<BoxCollider>().SetCenter(box.center).SetSize(box.size).SetMaterial(settings.vehicleColliderMaterial);
    }
}

// Returns the differential without an axle, since none exists yet. AddRunningGear links it later.
VEXO_Differential& AddDrivetrain(Object& root, const Tuning& tuning) {
    auto& engine = root.AddChild("Engine").Add<VEXO_Engine>();
    engine.maximumTorqueAsNM = tuning.torque;
    engine.maxEngineRPM = tuning.revLimit;
    engine.peakRPM = kPeakTorqueShare * tuning.revLimit;
    engine.maximumSpeed = tuning.topSpeed;

    auto& clutch = root.AddChild("Clutch").Add<VEXO_Clutch>();

    auto& gearbox = root.AddChild("Gearbox").Add<VEXO_Gearbox>();
    gearbox.InitGears(tuning.gears);
    gearbox.shiftUpRPM = kShiftUpShare * tuning.revLimit;
    gearbox.shiftDownRPM = kShiftDownShare * tuning.revLimit;

    auto& differential = root.AddChild("Differential").Add<VEXO_Differential>();
    // Each part passes its output to the next one only through these links. Leave one out and
    // everything downstream of it gets no drive.
    engine.outputEvent.Add(&clutch, &VEXO_Clutch::ReceiveOutput);
    clutch.outputEvent.Add(&gearbox, &VEXO_Gearbox::ReceiveOutput);
    gearbox.outputEvent.Add(&differential, &VEXO_Differential::ReceiveOutput);
    return differential;
}

// Prepares what both axles share. The steering lock is set on either, but the caller decides which
// one steers, is driven or takes the handbrake.
VEXO_Axle& AddAxle(Object& axles, std::string name, float brakeTorque, const Tuning& tuning) {
    auto& axle = axles.AddChild(std::move(name)).Add<VEXO_Axle>();
    axle.isBrake = true;
    axle.maxBrakeTorque = brakeTorque;
    axle.maxSteerAngle = tuning.steeringLock;
    axle.antirollForce = tuning.antiRoll;
    return axle;
}

/// The axle's object stays at the car's origin, so a wheel's local place is also its place in the car.
VEXO_WheelCollider& AddWheel(VEXO_Axle& axle, const Vec3& hub, const models::BodyWheels& wheels, const Tuning& tuning) {
    const std::string name = hub.x < 0 ? "Left Wheel" : "Right Wheel";
    // At rest a wheel hangs half way down its travel.
    auto& wheel = axle.Owner().AddChild(name, hub + kUp * (tuning.suspensionTravel / 2)).Add<VEXO_WheelCollider>();
    // Runs before the collider is tuned below, so that the radius, travel and spring from the
    // tuning have the last word.
    wheel.SetUpWheelCollider();
    wheel.width = wheels.width;
    wheel.wheelbase = wheels.wheelbase;
    wheel.trackWidth = wheels.track;
    // The model goes to the hub itself, the collider half the travel higher. With 0.2 m of travel
    // that is 0.1 m.
    wheel.wheelModel = axle.Owner().AddChild(name + " Model", hub);
    models::AddWheel(*wheel.wheelModel, wheels, hub);

    WheelCollider& collider = wheel.GetWheelCollider();
    collider.radius = wheels.radius;
    collider.suspensionDistance = tuning.suspensionTravel;
    collider.suspensionSpring = {tuning.spring, tuning.damper};
    return wheel;
}

// A hub is one wheel radius above the origin, so the tyres touch the ground at the height of the
// car's origin. Left is negative X.
void AddWheels(VEXO_Axle& axle, float z, const models::BodyWheels& wheels, const Tuning& tuning) {
    axle.leftWheelCollider = AddWheel(axle, {-wheels.track / 2, wheels.radius, z}, wheels, tuning);
    axle.rightWheelCollider = AddWheel(axle, {wheels.track / 2, wheels.radius, z}, wheels, tuning);
    // The axle keeps its own references to the models, so these must follow the two assignments
    // above.
    axle.leftWheelModel = axle.leftWheelCollider->wheelModel;
    axle.rightWheelModel = axle.rightWheelCollider->wheelModel;
}

}  // namespace

VEXO_CarController& AddRunningGear(Object& root, const models::CarBody& body, const Tuning& tuning) {
    AddHull(root, body, tuning);
    auto& car = root.Add<VEXO_CarController>();
    root.AddChild("Inputs").Add<VEXO_Input>();
    VEXO_Differential& differential = AddDrivetrain(root, tuning);

    Object& axles = root.AddChild("Axles");
    axles.Add<VEXO_Axles>();
    // The default torques put about 61 per cent of the braking in front: 4000 of 6600 N m.
    VEXO_Axle& front = AddAxle(axles, "Front Axle", tuning.frontBrakeTorque, tuning);
    VEXO_Axle& rear = AddAxle(axles, "Rear Axle", tuning.rearBrakeTorque, tuning);
    front.isSteer = true;
    rear.isHandbrake = true;
    // The handbrake locks the wheels that the pedal only slows.
    rear.handbrakeMultiplier = 2;
    // The driven axle is chosen once, and the flag is set through the link, so the two cannot
    // disagree.
    differential.connectedAxle = tuning.frontWheelDrive ? front : rear;
    differential.connectedAxle->isPower = true;

    // No preset touches the limiter. It is what lets a drift be held with keys, and keeps a handbrake turn from a spin.
    root.AddChild("Stability").Add<VEXO_Stability>().driftAngleLimiter = true;
    Object& aerodynamics = root.AddChild("Aerodynamics");
    aerodynamics.Add<VEXO_AeroDynamics>().com = aerodynamics.AddChild("COM", kUp * tuning.centreOfMassHeight);

    // The origin lies midway between the axles, with the front towards positive Z: a wheelbase of
    // 2.6 m gives 1.3 and -1.3.
    AddWheels(front, body.wheels.wheelbase / 2, body.wheels, tuning);
    AddWheels(rear, -body.wheels.wheelbase / 2, body.wheels, tuning);
    return car;
}

}  // namespace ll::vehicles
