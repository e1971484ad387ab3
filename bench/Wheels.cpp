/*
 * Times the wheel work of one step, in the project's own solver and in Bullet's ray-cast vehicle,
 * for the same car on the same mesh. Each benchmark builds a Road, which drives a cart for a
 * second, and then repeats the wheel calculation from the state that leaves. Neither loop steps a
 * world, so the car does not travel, and its gain or velocity is set afresh in each round.
 */
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/detail/MeshShapes.h"
#include "platform/physics/detail/WheelSolver.h"
#include "tests/support/TestPhysics.h"

namespace ll {
namespace {

using namespace solids;

constexpr double kStep = 0.02;
constexpr float kSpeed = 20;  // m/s
constexpr float kSteer = 2;   // degrees

/// A car under way on a mesh road, in a gentle turn under power.
struct Road {
    Road() {
        cart.Launch(world, kSpeed);
        cart.wheels[0]->steerAngle = cart.wheels[1]->steerAngle = kSteer;
        cart.wheels[2]->motorTorque = cart.wheels[3]->motorTorque = 100;
        world.RunSeconds(1);
    }

    TestWorld world;
    MeshCollider& ground = Sheet(Grid(120, 400, 4));
    Cart cart;
    // Members are built in this order, and this one refers to the cart's rigid body, so it has to
    // follow the cart.
    detail::Body& body = detail::Body::Of(*cart.body);
};

void OurWheels(benchmark::State& state) {
    Road road;
    auto& solver = Service<detail::WheelSolver>();
    for ([[maybe_unused]] auto round : state) {
        // Starts each round from one step of gravity, -9.81 * 0.02 = -0.196 m/s, so nothing piles
        // up from the round before.
        road.body.gain = {btVector3(0, -9.81 * kStep, 0), detail::kZero};
        solver.Solve(kStep);
    }
    if (!road.cart.wheels[0]->IsGrounded()) state.SkipWithError("The wheels are off the ground.");
}

/// Bullet's own vehicle in the same place, on the very same collision mesh.
void BulletWheels(benchmark::State& state) {
    Road road;
    // A mass of 0 makes a body static in Bullet.
    btRigidBody groundBody(0, nullptr, road.ground.SharedMesh()->Shapes().Tree());
    btBoxShape hull({0.85, 0.25, 2.1});
    btRigidBody chassis(Cart::kMass, nullptr, &hull, road.body.inertia);
    chassis.setCenterOfMassTransform(road.body.CenterPose());

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    // This world is never stepped. It is there for the raycaster to search, so it is given no
    // constraint solver.
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, nullptr, &configuration);
    world.addRigidBody(&groundBody);
    world.addRigidBody(&chassis);

    const btRaycastVehicle::btVehicleTuning tuning;
    btDefaultVehicleRaycaster raycaster(&world);
    btRaycastVehicle vehicle(tuning, &chassis, &raycaster);
    vehicle.setCoordinateSystem(0, 1, 2);
    for (const WheelCollider* wheel : road.cart.wheels) {
        // Bullet measures a wheel's mount from the centre of mass, but the wheel's position is
        // relative to its parent, hence the subtraction.
        const btVector3 top = detail::Wide(wheel->Owner().LocalPosition()) - road.body.localCenter;
        // Road steers the front pair alone, so an angle other than 0 tells Bullet which wheels are
        // the front ones.
        btWheelInfo& added = vehicle.addWheel(top, {0, -1, 0}, {-1, 0, 0}, wheel->suspensionDistance, wheel->radius,
                                              tuning, wheel->steerAngle != 0);
        // Bullet wants radians, and a force where the cart has a torque: 100 N m on a wheel of
        // radius 0.4 m would be 250 N.
        added.m_steering = wheel->steerAngle * kDegToRad;
        added.m_engineForce = wheel->motorTorque / wheel->radius;
    }

    for ([[maybe_unused]] auto round : state) {
        // updateVehicle applies its impulses to the chassis at once, so without this the speed
        // would drift from round to round.
        chassis.setLinearVelocity(road.body.velocity.linear);
        chassis.setAngularVelocity(road.body.velocity.angular);
        vehicle.updateVehicle(kStep);
    }
    if (!vehicle.getWheelInfo(0).m_raycastInfo.m_isInContact) state.SkipWithError("The wheels are off the ground.");
}

BENCHMARK(OurWheels)->Name("Wheels/Ours");
BENCHMARK(BulletWheels)->Name("Wheels/BulletRaycast");

}  // namespace
}  // namespace ll
