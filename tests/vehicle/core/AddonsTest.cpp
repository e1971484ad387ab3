/*
 * Puts one addon at a time on a whole car and checks what it does to the engine or the speed over
 * simulated time. AddCarWith gives the addon, and its CarController leads to the car. The tests
 * set fields directly, run frames so that the parts respond, and then read the result.
 */
#include <gtest/gtest.h>

#include "tests/playtest/TestCars.h"
#include "vehicle/addons/VEXO_FuelTank.h"
#include "vehicle/addons/VEXO_Limiter.h"
#include "vehicle/addons/VEXO_Nos.h"
#include "vehicle/drivetrain/VEXO_Engine.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"

namespace ll {
namespace {

TEST(FuelTank, BurnsByThrottleAndEngineSpeed) {
    const struct {
        float throttle, rpm, revLimit, litresAnHour;
    } cases[] = {{1, 7000, 7000, 25}, {0, 750, 7000, 1.1286f}, {1, 900, 1000, 4.6f}};
    for (const auto& row : cases) {
        TestCars world;
        auto& tank = world.AddCarWith<VEXO_FuelTank>();
        VEXO_CarController& car = *tank.CarController();
        car.Engine()->maxEngineRPM = row.revLimit;
        car.Engine()->OverrideRPM(row.rpm);
        TestCars::Drive(car, {.throttleInput = row.throttle});
        world.RunFrames(4);
        // Set after the first frames, so that what they burn does not count.
        tank.fuelTankCapacity = 1;
        // 3.6 seconds are a thousandth of an hour, so 25 litres an hour burn 0.025 litres and
        // leave 0.975.
        world.RunSeconds(3.6);
        EXPECT_NEAR(tank.fuelTankCapacity, 1 - row.litresAnHour / 1000, 2e-5);
    }
}

TEST(FuelTank, StopsTheEngineWhenEmptyAndRefillsToItsFullLevel) {
    TestCars world;
    auto& tank = world.AddCarWith<VEXO_FuelTank>();
    tank.fuelTankCapacity = 0;
    world.RunFrames(2);
    EXPECT_FALSE(tank.CarController()->engineRunning);

    // The amount is a rate per second: 50 calls of 10 * 0.02 add 10 litres to the empty tank, a
    // sixth of its 60.
    for (int frame = 0; frame < 50; ++frame) tank.Refill(10);
    world.RunFrames();
    EXPECT_NEAR(tank.fuelTankFillAmount, 10.0f / 60, 1e-4);
    // However much is added, the level stops at the full 60. Without an amount, the call further
    // down fills the tank at once.
    tank.Refill(1e6f);
    EXPECT_EQ(tank.fuelTankCapacity, 60);
    tank.fuelTankCapacity = 3;
    tank.Refill();
    EXPECT_EQ(tank.fuelTankCapacity, 60);

    // With no full level either, the fill amount would be 0 / 0, and it has to come out as 0.
    tank.fuelTankCapacity = tank.fuelTankCapacityDefault = 0;
    world.RunFrames();
    EXPECT_EQ(tank.fuelTankFillAmount, 0);
}

TEST(Limiter, HoldsItsGearsSpeedUntilTheNextGearOrUntilItIsSwitchedOff) {
    for (const bool byShifting : {true, false}) {
        TestCars world;
        auto& limiter = world.AddCarWith<VEXO_Limiter>();
        VEXO_CarController& car = *limiter.CarController();
        // First gear is held to 25. The -1 leaves second gear without a limit, which the run that
        // shifts up relies on.
        limiter.limitSpeedAtGear = {25, -1};
        TestCars::Drive(car, {.throttleInput = 1});
        world.RunSeconds(6);
        EXPECT_NEAR(car.speed, 25, 3);

        // The limiter may be letting go at the moment the six seconds end, so the test waits until
        // it limits before it looks at the fuel.
        ASSERT_TRUE(world.RunUntil([&] { return limiter.limitingNow; }, 2));
        EXPECT_EQ(car.Engine()->fuelInput, 0);
        if (byShifting) {
            car.Gearbox()->transmissionType = TransmissionType::Manual;
            car.Gearbox()->ShiftUp();
        } else {
            limiter.SetEnabled(false);
        }
        world.RunSeconds(4);
        EXPECT_GT(car.speed, 40);
    }
}

TEST(Nos, BoostsForThreeSecondsAndRefillsAfterTwoOfRest) {
    TestCars world;
    auto& nos = world.AddCarWith<VEXO_Nos>();
    VEXO_CarController& car = *nos.CarController();
    car.Gearbox()->forceToNGear = true;
    car.Engine()->engineRevLimiter = false;
    TestCars::Drive(car, {.throttleInput = 1, .nosInput = 1});
    world.RunSeconds(1.5);
    EXPECT_EQ(car.nosInput_V, 1);
    EXPECT_FLOAT_EQ(car.producedEngineTorque, 1.8f * 200);
    // Now 3.1 seconds in, just past the three of the boost. The sum checks that both the store and
    // the input are down to 0.
    world.RunSeconds(1.6);
    EXPECT_EQ(nos.amount + car.nosInput_V, 0);

    TestCars::Drive(car, {});
    // Still short of the two seconds of rest, so the timer has not moved. The next 1.2 seconds
    // make it 3 in all, one second past the wait, and the timer reads about 1.
    world.RunSeconds(1.8);
    EXPECT_EQ(nos.timer, 0);
    world.RunSeconds(1.2);
    EXPECT_NEAR(nos.timer, 1, 0.12f);
}

}  // namespace
}  // namespace ll
