/*
 * Checks how torque travels from the engine through clutch, gearbox and differential to the
 * wheels, and how these stages behave at their limits. The fixture builds a world with one car and
 * keeps references to that car's parts. Some tests drive the car and let the world run, so that
 * the stages feed one another; others write a stage's inputs and step it directly, so that no
 * frame replaces them. Expected values are plain numbers that depend on the test car's tuning.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/playtest/TestCars.h"
#include "vehicle/drivetrain/VEXO_Clutch.h"
#include "vehicle/drivetrain/VEXO_Differential.h"
#include "vehicle/drivetrain/VEXO_Engine.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"
#include "vehicle/extras/customization/UpgradeParts.h"

namespace ll {
namespace {

/// Tests of one stage set its inputs and call its hook by hand.
class Drivetrain : public testing::Test {
protected:
    TestCars world;
    VEXO_CarController& car = world.AddCar();
    VEXO_Engine& engine = *car.Engine();
    VEXO_Clutch& clutch = *car.Clutch();
    VEXO_Gearbox& gearbox = *car.Gearbox();
    VEXO_Differential& differential = *car.Differentials()[0];

    GearState State() const { return gearbox.currentGearState.gearState; }
};

TEST_F(Drivetrain, TorqueReachesTheWheelsWithinOneStep) {
    engine.OverrideRPM(4000);
    engine.fuelInput = 1;
    clutch.OverrideInput(0.25f);
    world.RunFrames();
    // A clutch input of 0.25 lets three quarters of the engine's 200 Nm through, and the gear
    // multiplies that by 4.35: 652.5 Nm before the final drive.
    const float atTheAxle = 200 * 0.75f * 4.35f * differential.finalDriveRatio;
    for (VEXO_WheelCollider* wheel : car.RearAxle()->Wheels()) {
        EXPECT_NEAR(wheel->GetWheelCollider().motorTorque, atTheAxle / 2, 0.25f * atTheAxle);
    }
    EXPECT_NEAR(differential.producedTorqueAsNM, atTheAxle, 0.1f);
}

TEST_F(Drivetrain, EngineIdlesWindsDownAndCranksForASecond) {
    world.RunSeconds(3);
    EXPECT_NEAR(engine.engineRPM, 790, 40);
    engine.StopEngine();
    world.RunSeconds(1);
    EXPECT_NEAR(engine.engineRPM, 0, 1);
    engine.StartEngine();
    world.RunSeconds(0.9);
    EXPECT_TRUE(car.engineStarting && !car.engineRunning);
    world.RunSeconds(0.2);
    EXPECT_TRUE(!car.engineStarting && car.engineRunning);
}

TEST_F(Drivetrain, EngineTorqueIsTheProductOfItsFactors) {
    // Each row changes one factor of the 200 Nm that the engine gives at 4000 rpm and full fuel.
    // Idle leaves 0.7 of it, the turbo makes it 1.25, and a multiplier of 9 is held to 1.8, hence
    // 360.
    const struct {
        const char* name;
        void (*change)(VEXO_Engine&);
        float torque;
    } cases[] = {
        {"peak", [](VEXO_Engine&) {}, 200},
        {"idle", [](VEXO_Engine& e) { e.engineRPM = 750; }, 140},
        {"valve timing", [](VEXO_Engine& e) { e.enableVVT = true; }, 220},
        {"knock", [](VEXO_Engine& e) { e.knockFactor = 0.5f; }, 170},
        {"cold", [](VEXO_Engine& e) { e.simulateEngineTemperature = true, e.engineTemperature = 20; }, 170},
        {"overheated", [](VEXO_Engine& e) { e.simulateEngineTemperature = true, e.engineTemperature = 150; }, 140},
        {"turbo", [](VEXO_Engine& e) { e.turboCharged = true, e.turboChargePsi = 12.4f; }, 250},
        {"boosted", [](VEXO_Engine& e) { e.SetTorqueMultiplier(1.5f); }, 300},
        {"capped", [](VEXO_Engine& e) { e.Multiply(9); }, 360},
        {"stopped", [](VEXO_Engine& e) { e.StopEngine(); }, 0},
    };
    for (const auto& row : cases) {
        // A new car for each row keeps one change from reaching the next, and the index sets the
        // cars 10 apart.
        VEXO_Engine& tested = *world.AddCar({}, {10.0 * (&row - cases + 1), 0, 0}).Engine();
        tested.OverrideRPM(4000);
        tested.fuelInput = 1;
        // The change comes after the common inputs, so that the idle row can replace the 4000 rpm.
        row.change(tested);
        tested.OnPhysicsStep();
        EXPECT_NEAR(tested.output.NM, row.torque, 0.2f) << row.name;
        // A multiplier lasts for one step, which puts it back to 1; a lasting boost has to be set
        // again before each step.
        EXPECT_EQ(tested.multiplier, 1) << row.name;
    }
}

TEST_F(Drivetrain, EngineBouncesOffItsLimiterAndBlowsOffWhenLifted) {
    engine.turboCharged = gearbox.forceToNGear = clutch.forceToPressClutch = true;
    TestCars::Drive(car, {.throttleInput = 1});
    world.RunSeconds(3);
    int cuts = 0;
    for (int frame = 0; frame < 100; ++frame) {
        world.RunFrames();
        cuts += engine.cutFuel;
        EXPECT_NEAR(engine.engineRPM, 6800, 300);
    }
    EXPECT_GT(cuts, 3);

    // The pedal is lifted from a moment with full fuel, so that the lift is a real drop from 1 to
    // 0. During a cut the fuel could already be gone.
    ASSERT_TRUE(world.RunUntil([&] { return engine.lastFuelInput == 1 && !engine.cutFuel; }, 1));
    TestCars::Drive(car, {});
    EXPECT_TRUE(world.RunUntil([&] { return engine.turboBlowOut; }, 0.1));
}

TEST_F(Drivetrain, FinalDriveFollowsTheWantedTopSpeedBothWays) {
    engine.maximumSpeed = 120;
    world.RunFrames(2);
    // Final drive and top speed vary inversely: 4.40 belongs to 240, so 120 needs 8.80. Dividing
    // that by 1.5 then gives 120 * 1.5 = 180.
    EXPECT_NEAR(car.differentialRatio, 8.80f, 0.01f);
    differential.finalDriveRatio /= 1.5f;
    engine.DeriveMaximumSpeed();
    EXPECT_NEAR(engine.maximumSpeed, 180, 0.01f);
}

TEST_F(Drivetrain, ASpeedUpgradeLearnsOnlyTheFirstTopSpeed) {
    const auto& upgrade = car.Owner().AddChild("Speed").Add<VEXO_VehicleUpgrade_Speed>();
    for (const float speed : {200.0f, 150.0f}) {
        engine.maximumSpeed = speed;
        world.RunFrames();
        EXPECT_EQ(upgrade.defMaxSpeed, 200);
    }
}

TEST_F(Drivetrain, AutomaticClutchSettlesWhereTheCarAsks) {
    const struct {
        // A pedal of 1 is fully pressed and 0 fully engaged. At rest, more throttle and more rpm
        // let it out, from 1 down to 0, while a handbrake of 0.75 presses it fully even at speed
        // 30.
        float speed, throttle, rpm, handbrake, pedal;
    } cases[] = {{0, 0, 800, 0, 1},  {0, 0.05f, 800, 0, 0.5f}, {0, 1, 800, 0, 0.25f},
                 {0, 1, 2000, 0, 0}, {30, 0, 2000, 0, 0},      {30, 1, 2000, 0.75f, 1}};
    for (const auto& row : cases) {
        car.speed = row.speed;
        car.throttleInput_P = row.throttle;
        car.engineRPM = row.rpm;
        car.handbrakeInput_V = row.handbrake;
        // The input approaches its goal gradually and starts from where the previous row left it,
        // so it gets 50 steps to settle.
        for (int step = 0; step < 50; ++step) clutch.OnPhysicsStep();
        EXPECT_NEAR(clutch.clutchInput, row.pedal, 1e-4) << "row " << &row - cases;
    }
}

TEST_F(Drivetrain, AChangeTakesItsTimeInNeutralAndIgnoresOthersMeanwhile) {
    gearbox.transmissionType = TransmissionType::Manual;
    // Gear 99 is beyond the last one and ends up as 5. The reverse request after it is dropped,
    // because a change is already running.
    gearbox.ShiftToGear(99);
    gearbox.ShiftReverse();
    world.RunSeconds(0.1);
    EXPECT_TRUE(State() == GearState::Neutral && gearbox.gearInput == 0);
    world.RunSeconds(0.16);
    EXPECT_TRUE(State() == GearState::InForwardGear && gearbox.currentGear == 5);

    gearbox.ShiftDown();
    gearbox.SetEnabled(false);
    world.RunSeconds(0.3);
    EXPECT_EQ(gearbox.currentGear, 0) << "a reload ends the change";
}

TEST_F(Drivetrain, ReverseIsRefusedAbove20AndTurnsTheTorqueRound) {
    gearbox.transmissionType = TransmissionType::Manual;
    // The two speeds lie on either side of the limit, with 20 itself still allowed. No frame runs
    // in between that could replace them.
    car.speed = 20.1f;
    gearbox.ShiftDown();
    EXPECT_FALSE(gearbox.shiftingNow);
    car.speed = 20;
    gearbox.ShiftDown();
    TestCars::Drive(car, {.throttleInput = 1});
    world.RunSeconds(3);
    EXPECT_TRUE(car.reversingNow && car.direction == -1);
    EXPECT_LT(car.speed, -15);
}

TEST_F(Drivetrain, SelectorCutsTheDriveAndParksTheCar) {
    gearbox.transmissionType = TransmissionType::Automatic_DNRP;
    TestCars::Drive(car, {.throttleInput = 1});
    // P has to come last, because the brake check after the loop needs it still selected.
    for (const auto selector : {SemiAutomaticDNRPGear::N, SemiAutomaticDNRPGear::P}) {
        gearbox.automaticGearSelector = selector;
        gearbox.ShiftUp();
        gearbox.ShiftReverse();
        EXPECT_FALSE(gearbox.shiftingNow);
        world.RunSeconds(1);
        EXPECT_NEAR(car.speed, 0, 0.1f);
    }
    EXPECT_EQ(car.FrontAxle()->leftWheelCollider->GetWheelCollider().brakeTorque, car.FrontAxle()->maxBrakeTorque / 2);
}

TEST_F(Drivetrain, AutomaticGoesUpOneByOneAndComesBackDown) {
    std::vector<int> gears{0};
    const auto note = [&] {
        if (car.currentGear != gears.back()) gears.push_back(car.currentGear);
        return car.speed > 150;
    };
    TestCars::Drive(car, {.throttleInput = 1});
    ASSERT_TRUE(world.RunUntil(note, 40));
    EXPECT_THAT(gears, testing::ElementsAre(0, 1, 2, 3, 4));
    TestCars::Drive(car, {.brakeInput = 0.5f});
    world.RunSeconds(14);
    EXPECT_EQ(car.currentGear, 0);
}

TEST_F(Drivetrain, AGearboxWithoutUsableRatiosLeavesEverythingFinite) {
    gearbox.InitGears(4);
    EXPECT_THAT(gearbox.gearRatios, testing::ElementsAre(2.86f, 1.62f, 1, 0.72f));
    EXPECT_THAT(gearbox.GearRPMs(), testing::ElementsAre(7000 / 2.86f, 7000 / 1.62f, 7000, 7000 / 0.72f));
    // Nine gears have no ratios, so each is 0. Their speeds must then be 0 as well, where a plain
    // division would give infinity.
    gearbox.InitGears(9);
    EXPECT_THAT(gearbox.gearRatios, testing::Each(0));
    EXPECT_THAT(gearbox.GearRPMs(), testing::Each(0));

    TestCars::Drive(car, {.throttleInput = 1});
    for (const int gears : {9, 0}) {
        gearbox.InitGears(gears);
        engine.UpdateMaximumSpeed();
        world.RunSeconds(0.5);
        EXPECT_TRUE(std::isfinite(car.maximumSpeed + car.targetWheelSpeedForCurrentGear + car.engineRPM));
        EXPECT_NEAR(car.speed, 0, 0.1f);
    }
}

TEST_F(Drivetrain, DifferentialMovesTorqueToTheSlowerWheel) {
    TestCars::Drive(car, {.throttleInput = 1});
    world.RunSeconds(1);
    // A wheel that is switched off counts as standing still.
    car.RearAxle()->rightWheelCollider->SetEnabled(false);
    differential.finalDriveRatio = 2;
    // The left wheel is the faster one here. Of 100 Nm the open type gives it -50 and the right
    // one 150, the limited type 30 and 70; both sides together make up the whole torque.
    const std::pair<DifferentialType, float> leftShares[] = {{DifferentialType::Open, -0.5f},
                                                             {DifferentialType::Limited, 0.3f},
                                                             {DifferentialType::FullLocked, 0.5f},
                                                             {DifferentialType::Direct, 0.5f}};
    for (const auto& [type, share] : leftShares) {
        for (const float torque : {100.0f, -100.0f}) {
            differential.differentialType = type;
            differential.ReceiveOutput({torque / 2});
            differential.OnPhysicsStep();
            EXPECT_NEAR(car.RearAxle()->producedMotorTorqueNM_Left, share * torque, 1e-3);
            EXPECT_NEAR(car.RearAxle()->producedMotorTorqueNM_Right, (1 - share) * torque, 1e-3);
        }
    }

    car.RearAxle()->isPower = false;
    differential.OverrideDifferential(30, 70);
    EXPECT_TRUE(car.RearAxle()->isPower);
    // Doubling the right side reveals swapped sides: 30 + 2 * 70 is 170, but 70 + 2 * 30 would be
    // 130.
    EXPECT_EQ(car.RearAxle()->producedMotorTorqueNM_Left + 2 * car.RearAxle()->producedMotorTorqueNM_Right, 170);
    EXPECT_EQ(differential.producedTorqueAsNM, 100);
}

}  // namespace
}  // namespace ll
