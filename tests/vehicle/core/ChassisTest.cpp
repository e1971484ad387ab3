/*
 * Checks steering, brakes, tyres, ground, driving aids and presets on whole cars. Some tests set
 * inputs by hand and call OnPhysicsStep on single parts, which shows one part's work without the
 * rest of the car changing the inputs first. Others run the world and look at how the car ends up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/settings/VehicleSettings.h"
#include "platform/physics/Terrain.h"
#include "tests/playtest/TestCars.h"
#include "vehicle/chassis/VEXO_AeroDynamics.h"
#include "vehicle/chassis/VEXO_Stability.h"
#include "vehicle/core/VEXO.h"
#include "vehicle/drivetrain/VEXO_Differential.h"

namespace ll {
namespace {

// Each test gets a fresh world with one car in it. The order of the members matters: the car is
// made in the world, and the references after it are taken from the car.
class Chassis : public testing::Test {
protected:
    TestCars world;
    VEXO_CarController& car = world.AddCar();
    VEXO_Axle& front = *car.FrontAxle();
    VEXO_Axle& rear = *car.RearAxle();
    VEXO_WheelCollider& wheel = *rear.leftWheelCollider;
    WheelCollider& collider = wheel.GetWheelCollider();

    /// Makes a wheel's filters read these slips until its next step.
    static void Slip(VEXO_WheelCollider& slipping, float forward, float sideways) {
        slipping.wheelHit.forwardSlip = forward;
        slipping.wheelHit.sidewaysSlip = sideways;
        // The filters move towards the new slip with each read, so many reads bring them there.
        for (int read = 0; read < 100; ++read) slipping.TotalSlip();
    }
};

TEST_F(Chassis, SteersAt150DegreesASecondWithTheInnerWheelTurnedFurther) {
    for (const float side : {1.0f, -1.0f}) {
        // Both sides start from straight ahead. Ten steps of 0.02 seconds at 150 degrees a second
        // make 30 degrees.
        front.steerAngle = 0;
        front.steerInput = side;
        for (int step = 0; step < 10; ++step) front.OnPhysicsStep();
        EXPECT_NEAR(front.steerAngle, 30 * side, 1e-3);
        const auto [left, right] = front.Wheels();
        // The cotangents of 34.82 and 26.27 degrees, 1.438 and 2.026, lie equally far from the
        // 1.732 of 30 degrees, so both wheels roll around the same centre.
        EXPECT_NEAR((side > 0 ? right : left)->GetWheelCollider().steerAngle, 34.82f * side, 0.01f);
        EXPECT_NEAR((side > 0 ? left : right)->GetWheelCollider().steerAngle, 26.27f * side, 0.01f);
    }
}

TEST_F(Chassis, HandbrakeHasFreePlayAndLoosensTheTyre) {
    rear.maxBrakeTorque = 5000;
    rear.handbrakeMultiplier = 1;
    // The torque is half of 5000 times the lever: 0.2 gives 500 and 1 gives 2500, while 0.19 is
    // still free play.
    const struct { float lever, torque, stiffness; } cases[] = {{0.19f, 0, 1}, {0.2f, 500, 0.9f}, {1, 2500, 0.8f}};
    for (const auto& row : cases) {
        rear.handbrakeInput = row.lever;
        // The axle steps first, because it hands the wheel the torque that the wheel's own step
        // then puts on the collider.
        rear.OnPhysicsStep();
        wheel.OnPhysicsStep();
        EXPECT_FLOAT_EQ(collider.brakeTorque, row.torque);
        EXPECT_FLOAT_EQ(collider.sidewaysFriction.stiffness, row.stiffness);
    }
}

TEST_F(Chassis, AWheelAppliesWhatIsLeftAfterFeedbackAndCuts) {
    const struct {
        float feedback, tcs;
        bool engineRunning;
        float applied;
    } cases[] = {{0, 0, true, 100}, {1, 0, true, -50},  {0.5f, 0, true, 25},
                 {0, 0, false, 0},  {1, 0, false, -50}, {0, 1, true, 60}};
    TestCars::Drive(car, {.throttleInput = 0.5f});
    world.RunSeconds(1.5);
    for (const auto& row : cases) {
        // Set again for each row, because the wheel's step at the end of the row before has
        // replaced the slip.
        Slip(wheel, 0.4f, 0);
        car.engineRunning = row.engineRunning;
        // The step uses up what is added here, so no row carries torque over into the next.
        wheel.AddMotorTorque(100);
        wheel.AddNegativeFeedback(row.feedback);
        wheel.CutTractionTCS(row.tcs);
        wheel.OnPhysicsStep();
        EXPECT_NEAR(collider.motorTorque, row.applied, 0.01f) << "row " << &row - cases;
    }
}

TEST_F(Chassis, AFlatTyreGetsItsRadiusBackEvenAfterAReload) {
    wheel.Deflate();
    wheel.SetEnabled(false);
    wheel.SetEnabled(true);
    // A second puncture, after the wheel was switched off and on, must not shrink the tyre again:
    // the radius stays at 0.8 * 0.34 = 0.272, and Inflate still finds the full 0.34.
    wheel.Deflate();
    world.RunFrames();
    EXPECT_FLOAT_EQ(collider.radius, 0.8f * 0.34f);
    EXPECT_FLOAT_EQ(collider.forwardFriction.stiffness, 0.25f);
    wheel.Inflate();
    world.RunFrames();
    EXPECT_FLOAT_EQ(collider.radius, 0.34f);
    EXPECT_FLOAT_EQ(collider.forwardFriction.stiffness, 1);
}

TEST_F(Chassis, ATornOffWheelRollsAwayAndARepairBringsItBack) {
    wheel.DetachWheel();
    // The loose wheel is a new root object and the last in the list, so it is fetched before
    // anything else can add one.
    const Object& loose = *RootObjects().back();
    world.RunSeconds(1);
    EXPECT_TRUE(loose.Get<RigidBody>() && loose.Position().y > 0) << "it lies on the ground";
    EXPECT_FALSE(wheel.wheelModel->IsActive() || wheel.isGrounded);
    wheel.OnRepair();
    world.RunSeconds(1);
    EXPECT_TRUE(wheel.wheelModel->IsActive() && wheel.isGrounded);
}

TEST(Wheel, WithoutAModelDisablesItself) {
    TestCars world;
    // The model is taken away while the car is being built, so the wheel starts without one. The
    // list of errors must match exactly, so the other wheels may not complain.
    world.AddCar([](VEXO_CarController& car) { car.AllWheelColliders()[0]->wheelModel = nullptr; });
    EXPECT_THAT(world.log.Errors(),
                testing::ElementsAre("Wheel model is not selected for Left Wheel. Disabling this wheelcollider."));
}

TEST(Wheel, FindsItsGroundByMaterialOrByTerrainLayer) {
    TestCars world;
    Build("Terrain",
          [](Object& root) {
              // Two cells side by side: the first is all grass, the second 0.9 grass and 0.1 sand.
              // On a terrain 40 wide that starts at x 100, they meet at 120, so x 110 tests the
              // first and x 130 the second.
              SplatMap layers(2, 1, 3);
              layers.At(0, 0, surfaces::kGrass) = 1;
              layers.At(0, 1, surfaces::kGrass) = 0.9f;
              layers.At(0, 1, surfaces::kSand) = 0.1f;
              root.Add<Terrain>().terrainData =
                  std::make_shared<TerrainData>(Vec3{40, 1, 40}, 2, std::vector<float>(4), layers);
              root.Add<TerrainCollider>().SetMaterial(surfaces::PaintedTerrain());
          },
          {100, 5, 0});
    VEXO_CarController& car = world.AddCar();
    const auto groundAt = [&](const Point& place) {
        VEXO::Transport(&car, place, {});
        // Gives the wheels a few frames to touch the new ground and look it up.
        world.RunFrames(3);
        return car.AllWheelColliders()[0]->groundIndex;
    };
    EXPECT_EQ(groundAt({}), surfaces::kAsphalt);
    EXPECT_EQ(groundAt({110, 5, 20}), surfaces::kGrass);
    EXPECT_EQ(groundAt({130, 5, 20}), surfaces::kSand) << "the last layer with any weight";
    // The checks build on each other: the car last stood on sand, so sand is what an unknown
    // material has to leave in place.
    world.ground->SetMaterial(surfaces::Bodywork());
    EXPECT_EQ(groundAt({}), surfaces::kSand) << "unknown ground keeps the last";
    world.ground->SetMaterial(surfaces::Grass());
    EXPECT_EQ(groundAt({}), surfaces::kGrass);
    // Comes last, because no ground can be told apart once the table is empty.
    VEXO_Script::VEXOGroundMaterials()->frictions.clear();
    EXPECT_EQ(groundAt({130, 5, 20}), 0) << "a table without frictions knows no ground";
}

TEST_F(Chassis, EspBrakesTheWheelThatTheAxleSlidesTowards) {
    // Both front wheels slip the same way, so the axle as a whole slides to one side and the wheel
    // on the other side stays unbraked.
    for (VEXO_WheelCollider* sliding : front.Wheels()) Slip(*sliding, 0, 0.25f);
    car.Stability()->OnPhysicsStep();
    EXPECT_TRUE(car.Stability()->ESPEngaged);
    EXPECT_EQ(front.leftWheelCollider->brakeTorque, 0);
    // Read from the wheel and not from its collider, because the wheel has not stepped since the
    // brake was asked for.
    EXPECT_NEAR(front.rightWheelCollider->brakeTorque, 0.5f * front.maxBrakeTorque * 0.1f, 0.1f);
}

TEST_F(Chassis, AbsNeedsThePedalAndTcsTheDirectionOfTravel) {
    const struct {
        float slip, pedal;
        int direction;
        bool abs, tcs;
    } cases[] = {{-0.9f, 0, 1, false, false},
                 {-0.9f, 1, 1, true, false},
                 {0.5f, 0, 1, false, true},
                 {0.5f, 0, -1, false, false},
                 {-0.5f, 0, -1, false, true}};
    for (const auto& row : cases) {
        Slip(wheel, row.slip, 0);
        rear.brakeInput = row.pedal;
        car.direction = row.direction;
        car.Stability()->OnPhysicsStep();
        EXPECT_EQ(car.Stability()->ABSEngaged, row.abs) << "row " << &row - cases;
        EXPECT_EQ(car.Stability()->TCSEngaged, row.tcs) << "row " << &row - cases;
    }
}

TEST_F(Chassis, ACarLeftOnLevelGroundWithoutBrakesStaysPut) {
    // Lets the car settle on its springs first, so that this does not count as creeping.
    world.RunSeconds(2);
    const Point parked = car.Rigid()->Position();
    world.RunSeconds(60);
    EXPECT_LT(Distance(car.Rigid()->Position(), parked), 0.001f);
}

TEST_F(Chassis, AnOverturnedCarIsRightedAfterThreeSeconds) {
    // Upside down, with a heading of 40 degrees that the car must still have once it is righted.
    VEXO::Transport(&car, {0, 1.5, 0}, Euler(0, 40, 180));
    // The two looks, at 2.9 and 3.1 seconds, enclose the moment of righting.
    world.RunSeconds(2.9);
    EXPECT_LT(car.Owner().Up().y, -0.9f);
    world.RunSeconds(0.2);
    EXPECT_LT(Angle(car.Owner().Rotation(), Yaw(40)), 3);
    // The car is also lifted clear of the ground, and a fifth of a second later at most it is
    // still high up.
    EXPECT_GT(car.Owner().Position().y, 4);
}

TEST_F(Chassis, APresetRetunesEveryCarThatAllowsIt) {
    // The flag is set while the car is being built, and the car stands 9 aside to keep clear of
    // the first.
    VEXO_CarController& exempt =
        world.AddCar([](VEXO_CarController& building) { building.ineffectiveBehavior = true; }, {9, 0, 0});
    VEXO::SetBehavior(settings::kDrift);
    EXPECT_TRUE(car.Stability()->TCS) << "not before the next step";
    world.RunFrames(2);
    EXPECT_TRUE(!car.Stability()->TCS && wheel.driftMode && !car.Inputs()->steeringLimiter);
    EXPECT_EQ(car.Differentials()[0]->differentialType, DifferentialType::FullLocked);
    // This collider belongs to a rear wheel. The preset tunes the axles apart, with 0.75 at the
    // rear and 0.8 in front.
    EXPECT_FLOAT_EQ(collider.forwardFriction.asymptoteSlip, 0.75f);
    EXPECT_FLOAT_EQ(front.leftWheelCollider->GetWheelCollider().forwardFriction.asymptoteSlip, 0.8f);
    EXPECT_TRUE(exempt.Stability()->TCS);
}

}  // namespace
}  // namespace ll
