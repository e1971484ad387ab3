/*
 * Drives a car into the stations of the damage scene and checks what each does to it: fuel,
 * punctures, repair, damping, crash damage and telemetry text. Most tests place the car just
 * before a station, hold fixed controls until something happens or time runs out, and then read
 * the car's state. Scene places are flat vectors whose y is the world's z. The crash machines move
 * by themselves, so some tests wait for a suitable moment before putting the car down.
 */
#include <gmock/gmock.h>

#include "content/scenes/City.h"
#include "content/vehicles/Cars.h"
#include "platform/ui/Text.h"
#include "tests/playtest/TestCars.h"
#include "tests/playtest/TestDrive.h"
#include "tests/support/TestPhysics.h"
#include "vehicle/addons/VEXO_FuelTank.h"
#include "vehicle/extras/stations/CrashMachines.h"
#include "vehicle/extras/stations/VEXO_Prop.h"
#include "vehicle/extras/stations/VEXO_Telemetry.h"
#include "vehicle/feedback/damage/VEXO_Damage.h"

namespace ll {
namespace {

using kit::OnGround;

class Stations : public testing::Test {
protected:
    std::vector<bool> Flats() const {
        std::vector<bool> flats;
        for (const VEXO_WheelCollider* wheel : car.AllWheelColliders()) flats.push_back(wheel->deflated);
        return flats;
    }

    // HoldUntil returns the elapsed time, so less than the limit means that the damage came in
    // time. A car that is already damaged passes at once, so callers need an undamaged one.
    bool IsDamagedWithin(float seconds, const TestDrive::Controls& controls) {
        return drive.HoldUntil(
                   controls, [&] { return !car.Damage()->repaired; }, seconds) < seconds;
    }

    TestDrive drive{"demo-damage"};
    VEXO_CarController& car = drive.Car();
};

TEST_F(Stations, ThePumpsFillTheTank) {
    VEXO_FuelTank& tank = *car.OtherAddonsManager()->FuelTank();
    drive.Hold({}, 0.1f);
    tank.fuelTankCapacity = 5;
    // A second away from the pumps shows that the tank does not fill by itself, so the later rise
    // comes from the station.
    drive.Hold({}, 1);
    EXPECT_LE(tank.fuelTankCapacity, 5);
    drive.Place(OnGround(city::kPumps + Vec2{0, 2.5f}), Yaw(90));
    drive.Hold({.handbrake = 1}, 12);
    EXPECT_NEAR(tank.fuelTankCapacity, tank.fuelTankCapacityDefault, 0.01);
}

TEST_F(Stations, SpikesPunctureTheTyresThatCrossThemAndTheWorkshopMendsThem) {
    drive.Place(OnGround(city::kSpikeStrip - Vec2{0, 6}));
    const auto hasFlat = [&] { return std::ranges::count(Flats(), true) > 0; };
    // The hold ends at the first puncture, when the front pair has crossed and the rear pair has
    // not. The front wheels come first in the list.
    drive.HoldUntil({.throttle = 0.6f}, hasFlat, 10);
    EXPECT_THAT(Flats(), testing::ElementsAre(true, true, false, false));
    drive.Hold({.throttle = 0.6f}, 2);
    EXPECT_THAT(Flats(), testing::Each(true));

    drive.Place(OnGround(city::kWorkshop + Vec2{12, 0}), Yaw(270));
    // Moving the car must not mend its tyres, or the workshop would get the credit for it.
    EXPECT_TRUE(hasFlat());
    EXPECT_LT(drive.HoldUntil(
                  {.throttle = 0.6f}, [&] { return !hasFlat(); }, 15),
              15);
    EXPECT_TRUE(car.Damage()->repaired);
}

TEST_F(Stations, TheSpeedZoneSlowsEachCarAndGivesItItsOwnDampingBack) {
    const float ownDamping = car.Rigid()->linearDamping;
    drive.Place(OnGround(city::kSpeedZone + Vec2{3, -60}));
    drive.HoldUntil(
        {.throttle = 1}, [&] { return drive.Position().z > city::kSpeedZone.y - 16; }, 15);
    const float entrySpeed = car.speed;
    drive.HoldUntil(
        {.throttle = 1}, [&] { return drive.Position().z > city::kSpeedZone.y + 10; }, 15);
    EXPECT_LT(car.speed, entrySpeed * 0.6f);
    // Inside the zone the damping follows the speed: at a speed of 50 it would be 50 * 0.02 = 1.
    EXPECT_NEAR(car.Rigid()->linearDamping, car.speed * 0.02f, 0.01);

    // The van enters while the car is still inside, so two original dampings have to be remembered
    // at once. They differ, as the last check confirms, so handing one vehicle the other's value
    // would be noticed.
    RigidBody& van = *vehicles::Camper().Instantiate(OnGround(city::kSpeedZone - Vec2{3, 0})).Rigid();
    const float vansDamping = van.linearDamping;
    drive.HoldUntil(
        {.throttle = 1}, [&] { return drive.Position().z > city::kSpeedZone.y + 17; }, 15);
    EXPECT_EQ(car.Rigid()->linearDamping, ownDamping);
    van.SetPosition({-3, 0, -10});
    drive.Hold({}, 0.1f);
    EXPECT_EQ(van.linearDamping, vansDamping);
    EXPECT_NE(vansDamping, ownDamping);
}

TEST_F(Stations, PropsSleepUntilKnockedAndOnlyAHardKnockClearsThemAway) {
    const std::vector<Ref<VEXO_Prop>> props = FindAllInScene<VEXO_Prop>();
    drive.Hold({}, 1);
    for (const VEXO_Prop* prop : props) EXPECT_TRUE(prop->Owner().Require<RigidBody>().IsSleeping());

    // An impulse of 99.9 is still a soft knock, so this prop has to outlast the 8 s wait, by which
    // time those the car has hit hard are gone.
    props[0]->OnCollisionEnter({.impulse = kUp * 99.9f});
    drive.HoldUntil(
        {.throttle = 1}, [&] { return drive.Position().z > 2; }, 10);
    drive.Hold({.handbrake = 1}, 8);
    EXPECT_TRUE(props[0]);
    // References to destroyed props read as null, so counting nulls counts the props cleared away.
    EXPECT_GE(std::ranges::count(props, nullptr, &Ref<VEXO_Prop>::Get), 2) << "the car starts facing the crates";
}

TEST_F(Stations, TheHammerKnocksACarAside) {
    drive.Hold({}, 10);
    const Object& hammer = FindInScene<VEXO_CrashHammer>()->Owner();
    // Waits until the hammer has swung more than 40 degrees from upright, so that the car is put
    // down while it is out of the way and is struck by the swing.
    ASSERT_LT(drive.HoldUntil(
                  {}, [&] { return Angle(hammer.Up(), kUp) > 40; }, 5),
              5);
    drive.Place(OnGround(city::kHammer));
    EXPECT_TRUE(IsDamagedWithin(6, {.handbrake = 1}));
    drive.Hold({.handbrake = 1}, 1);
    EXPECT_GT(std::abs(drive.Position().x - city::kHammer.x), 1);
}

TEST_F(Stations, ThePressComesDownOnACarAndLetsItGo) {
    const Object& ram = FindInScene<VEXO_CrashPress>()->Owner();
    // The ram has to be up before the car is placed, or the two would start inside each other.
    ASSERT_LT(drive.HoldUntil(
                  {}, [&] { return ram.Position().y > 3.5; }, 10),
              10);
    drive.Place(OnGround(city::kPress));
    EXPECT_TRUE(IsDamagedWithin(8, {.handbrake = 1}));
    drive.Hold({.handbrake = 1}, 12);
    EXPECT_LT(drive.HoldUntil(
                  {.throttle = 1}, [&] { return drive.Position().z > city::kPress.y + 6; }, 15),
              15);
    // Being pressed must not leave the car pushed into the ground, so after driving out it stands
    // at its normal height.
    EXPECT_NEAR(drive.Position().y, 0, 0.2);
}

TEST_F(Stations, TheShredderSpinsAtItsLimitAndChewsACar) {
    const RigidBody& drum = FindInScene<VEXO_CrashShredder>()->Owner().Require<RigidBody>();
    drive.Place(OnGround(city::kShredder - Vec2{0, 3.4f}));
    drive.Hold({.handbrake = 1}, 1);
    EXPECT_NEAR(Length(drum.AngularVelocity()), 5, 1e-3);
    EXPECT_TRUE(IsDamagedWithin(6, {.throttle = 0.7f}));
    drive.Hold({.throttle = 0.7f}, 6);
    // The car may be thrown about, but it has to stay near the machine and above the ground.
    EXPECT_LT(Distance(drive.Position(), OnGround(city::kShredder)), 15);
    EXPECT_GT(drive.Position().y, -0.5);
}

TEST_F(Stations, TelemetryListsThePlayersCar) {
    VEXO_Telemetry& panel = *FindInScene<VEXO_Telemetry>();
    drive.Hold({.throttle = 1}, 1.5f);
    EXPECT_EQ(panel.physicalSpeed->GetText(), "Speed: " + std::to_string(std::lround(car.speed)));
    EXPECT_EQ(panel.gear->GetText(), "Gear: 1");
    EXPECT_EQ(panel.throttle_P->GetText(), "Player Throttle: 1.00");
    EXPECT_EQ(panel.ABS->GetText(), "ABS: Not Engaged");
    EXPECT_EQ(panel.wheelInfos[3].GroundHit_Wheel->GetText(), "Hit: Street");

    car.AllWheelColliders()[3]->Owner().DestroyNow();
    // Refreshes the panel directly, without running the car on a missing wheel. The row of the
    // destroyed wheel has to go blank instead of reading it.
    panel.OnFrame();
    EXPECT_EQ(panel.wheelInfos[3].wheelName->GetText(), "");
}

TEST(CrashMachine, WithoutAJointItSaysSoAndOnlyTheHammerGivesUp) {
    TestWorld world;
    const auto& hammer = solids::Crate({}).Owner().Add<VEXO_CrashHammer>();
    const auto& press = solids::Crate({5, 0, 0}).Owner().Add<VEXO_CrashPress>();
    world.RunFrames();
    EXPECT_FALSE(hammer.IsEnabled());
    EXPECT_TRUE(press.IsEnabled());
    // Exactly two matching lines are expected for the two machines, so the press, which stays
    // enabled, must not add more.
    EXPECT_THAT(world.log.Lines(LogLevel::Info),
                testing::Contains(testing::StartsWith("Configurable Joint of the Block")).Times(2));
}

}  // namespace
}  // namespace ll
