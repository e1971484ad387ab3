// One physics step of a world with N moving cars: ours, and Bullet's own ray-cast vehicle to compare it with.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "content/Content.h"
#include "content/vehicles/RunningGear.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/input/VEXO_Input.h"

namespace ll {
namespace {

constexpr double kStep = 0.02;
// 500 steps of 0.02 s are 10 s of driving before the timing starts.
constexpr int kWarmUpSteps = 500;
constexpr float kGroundSize = 4000;

// Every car drives round a circle of its own, so it never stops and meets nothing however long the run is.
constexpr float kSpacing = 150;

// Cars stand in rows of ten: car 0 at (-750, -750) and car 99 at (600, 600), well inside the
// ground, whose edges lie 2000 from the middle.
Point PlaceOf(int car) {
    return {(car % 10 - 5) * kSpacing, 0, (car / 10 - 5) * kSpacing};
}

// Takes the step and the speed as callables, so both engines go through the same warm-up and
// timing.
void Measure(benchmark::State& state, auto step, auto speedOfLastCar) {
    for (int i = 0; i < kWarmUpSteps; ++i) step();
    for ([[maybe_unused]] auto iteration : state) step();
    // An item is one car moved by one step, which makes the rates for 1, 10 and 100 cars
    // comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Read once, after the timed steps, this shows whether the cars were really moving.
    state.counters["kmh"] = speedOfLastCar();
}

/// The saloon's running gear. Each step is a whole frame, so the input stage and the wheels' models count too.
void Ours(benchmark::State& state) {
    World world;
    InstallContent();
    VEXO_SceneManager::Instance();
    // The box is 2 thick with its centre 1 below the origin, so its top lies at height 0, where
    // PlaceOf puts the cars.
    Object::Create("Ground").Add<BoxCollider>().SetCenter(-kUp).SetSize({kGroundSize, 2, kGroundSize});

    const Template<VEXO_CarController> saloon(
        "Saloon", [](Object& root) { vehicles::AddRunningGear(root, models::SaloonBody(), {}); });
    std::vector<Ref<VEXO_CarController>> cars;
    for (int i = 0; i < state.range(0); ++i) cars.emplace_back(saloon.Instantiate(PlaceOf(i)));

    // The behaviour preset resets the inputs after the first step.
    for (int i = 0; i < 3; ++i) world.RunFrame(kStep);
    // One set of inputs serves all the cars. The constant throttle and steering keep each on its
    // circle.
    const auto driver = std::make_shared<VEXO_Inputs>();
    driver->throttleInput = 0.3f;
    driver->steerInput = 0.4f;
    for (VEXO_CarController* car : cars) car->Inputs()->OverrideInputs(driver);

    Measure(
        state, [&] { world.RunFrame(kStep); }, [&] { return cars.back()->speed; });
}

// A car made from Bullet's ray-cast vehicle, which adds itself to the world when built and takes
// itself out when destroyed, so the world must outlive it. Bullet keeps pointers to its members,
// so it must stay at one address; BulletRaycast therefore holds each car through a unique_ptr.
class BulletCar {
public:
    BulletCar(btDiscreteDynamicsWorld& dynamics, const Point& place)
        : world(dynamics), body(kMass, nullptr, &shape, Inertia()), rays(&world), vehicle(tuning, &body, &rays) {
        // The wheels are mounted at 0.6 - 0.1 = 0.5 m, and their rays of 0.2 + 0.34 = 0.54 m
        // already meet the ground from there.
        body.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), {place.x, 0.6, place.z}));
        // Otherwise Bullet could put a slow body to sleep and leave it out of the later steps.
        body.setActivationState(DISABLE_DEACTIVATION);
        body.setDamping(0.1, 0.1);
        world.addRigidBody(&body);
        world.addVehicle(&vehicle);

        // addWheel copies these values into the wheel, so they have to be set before the loop.
        tuning.m_suspensionStiffness = 37;
        tuning.m_suspensionCompression = tuning.m_suspensionDamping = 2.6;
        vehicle.setCoordinateSystem(0, 1, 2);
        // The front axle comes first, which makes wheels 0 and 1 the steered pair and 2 and 3 the
        // driven pair below.
        for (const double z : {1.275, -1.275}) {
            for (const double x : {-0.75, 0.75}) {
                vehicle.addWheel({x, -0.1, z}, {0, -1, 0}, {-1, 0, 0}, 0.2, 0.34, tuning, z > 0);
            }
        }
        // Bullet keeps the steering and the engine force on each wheel until they are changed, so
        // setting them once lasts the whole run.
        for (const int front : {0, 1}) vehicle.setSteeringValue(0.12, front);
        for (const int rear : {2, 3}) vehicle.applyEngineForce(800, rear);
    }

    ~BulletCar() {
        world.removeVehicle(&vehicle);
        world.removeRigidBody(&body);
    }

    double Speed() const { return vehicle.getCurrentSpeedKmHour(); }

private:
    static constexpr double kMass = 1350;

    btVector3 Inertia() const {
        btVector3 inertia;
        shape.calculateLocalInertia(kMass, inertia);
        return inertia;
    }

    // Members are initialised in this order: the shape must exist before Inertia() measures it for
    // the body, and the body and the rays before the vehicle that is given them.
    btDiscreteDynamicsWorld& world;
    btBoxShape shape{{0.9, 0.3, 2.2}};
    btRigidBody body;
    btRaycastVehicle::btVehicleTuning tuning;
    btDefaultVehicleRaycaster rays;
    btRaycastVehicle vehicle;
};

void BulletRaycast(benchmark::State& state) {
    btBoxShape groundShape({kGroundSize / 2, 1, kGroundSize / 2});
    btRigidBody ground(0, nullptr, &groundShape);
    ground.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), {0, -1, 0}));

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.addRigidBody(&ground);

    // Declared after the world, so that the cars are destroyed first and can still remove
    // themselves from it.
    std::vector<std::unique_ptr<BulletCar>> cars;
    for (int i = 0; i < state.range(0); ++i) cars.push_back(std::make_unique<BulletCar>(world, PlaceOf(i)));
    // With 0 substeps Bullet takes the whole 0.02 s as a single step instead of cutting it into
    // its fixed steps of 1/60 s.
    Measure(
        state, [&] { world.stepSimulation(kStep, 0); }, [&] { return cars.back()->Speed(); });
}

BENCHMARK(Ours)->Name("Cars/Ours")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BulletRaycast)->Name("Cars/BulletRaycast")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ll
