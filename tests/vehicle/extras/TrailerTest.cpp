/*
 * Checks hitching, towing and parting of a trailer, first by driving in full scenes and then on a
 * small fixture that starts hitched. Driving tests back the car onto the trailer and then measure
 * the gap at the coupling and the angle between the two vehicles. The fixture links the joint by
 * hand and runs two frames so that both sides take note of it. Legs, lamps and camera mode serve
 * as outward signs of whether the trailer is hitched.
 */
#include <gtest/gtest.h>

#include "content/scenes/City.h"
#include "content/vehicles/Cars.h"
#include "content/vehicles/Trailer.h"
#include "platform/core/Scenes.h"
#include "tests/playtest/TestCars.h"
#include "tests/playtest/TestDrive.h"
#include "tests/support/TestInput.h"
#include "vehicle/core/VEXO.h"
#include "vehicle/extras/trailer/VEXO_TrailerAttacher.h"
#include "vehicle/extras/trailer/VEXO_TrailerController.h"
#include "vehicle/feedback/lights/VEXO_Light.h"
#include "vehicle/feedback/lights/VEXO_Lights.h"
#include "vehicle/input/camera/VEXO_Camera.h"

namespace ll {
namespace {

// Holding the brake makes the standing car reverse; it is let go once the speed reaches -4, so the
// car meets the trailer gently. It gives up after 750 frames, and the handbrake then lets the pair
// settle before the link is read.
bool BackOnto(TestDrive& drive) {
    for (int frame = 0; frame < 750 && !drive.Car().ConnectedTrailer(); ++frame) {
        drive.Step({.brake = drive.Car().speed > -4 ? 0.8f : 0});
    }
    drive.Hold({.handbrake = 1}, 1.5f);
    return drive.Car().ConnectedTrailer() != nullptr;
}

float Gap(VEXO_CarController& car, VEXO_TrailerController& trailer) {
    return Distance(car.OtherAddonsManager()->TrailAttacher()->Owner().Position(),
                    trailer.attacher->Owner().Position());
}

// Both directions are flattened first, so pitch on a slope or under braking does not count as
// swing. Zero means that the trailer is in line.
float Swing(const VEXO_CarController& car, const VEXO_TrailerController& trailer) {
    return SignedAngle(Flat(car.Owner().Forward()), Flat(trailer.Owner().Forward()), kUp);
}

// Takes the first lamp of the type and does not check that there is one, so ask only for types the
// trailer has.
float Brightness(const VEXO_TrailerController& trailer, LightType type) {
    const auto lamp =
        std::ranges::find(trailer.allLights, type, [](const VEXO_Light* light) { return light->lightType; });
    return (*lamp)->LightSource()->intensity;
}

TEST(Trailer, IsHitchedByBackingOntoItTeleportedWithItsCarAndUnhitchedByItsKey) {
    TestDrive drive("demo-transport");
    VEXO_CarController& car = drive.Car();
    VEXO_TrailerController& trailer = *FindInScene<VEXO_TrailerController>();
    const VEXO_Camera& camera = *FindInScene<VEXO_Camera>();
    drive.Hold({}, 1);
    EXPECT_TRUE(trailer.legs->IsActive());
    ASSERT_TRUE(BackOnto(drive));
    EXPECT_FALSE(trailer.legs->IsActive());
    EXPECT_EQ(camera.cameraMode, VEXO_Camera::CameraMode::TRUCKTRAILER);

    // A z below zero is the sign that the car has been transported; the next checks expect it at
    // the arrival point with the trailer still coupled and straight.
    ASSERT_LT(drive.HoldUntil(
                  {.throttle = 0.7f}, [&] { return drive.Position().z < 0; }, 15),
              15);
    drive.Hold({.handbrake = 1}, 1);
    EXPECT_LT(Distance(drive.Position(), kit::OnGround(city::kArrival)), 0.5);
    EXPECT_LT(Gap(car, trailer), 0.15);
    EXPECT_NEAR(Swing(car, trailer), 0, 2);

    car.Lights()->lowBeamHeadlights = true;
    drive.Hold({}, 0.5f);
    hands::Press(Key::T);
    // Read straight after the key press and before the next step, so that any drag while the car
    // pulls away shows up as movement from here.
    const Point left = trailer.Owner().Position();
    drive.Hold({.throttle = 1}, 3);
    EXPECT_FALSE(car.ConnectedTrailer());
    EXPECT_TRUE(trailer.legs->IsActive());
    EXPECT_LT(Distance(trailer.Owner().Position(), left), 0.3);
    EXPECT_GT(Gap(car, trailer), 5);
    EXPECT_LT(Brightness(trailer, LightType::Brakelight), 0.01);
    EXPECT_EQ(camera.cameraMode, VEXO_Camera::CameraMode::TPS);
}

TEST(Trailer, TowsAt80WithoutSnakingAndShowsTheCarsLamps) {
    TestDrive drive("proving-ground");
    VEXO_CarController& car = drive.Car();
    // Askew, as a player would meet it.
    VEXO_TrailerController& trailer = vehicles::Trailer().Instantiate({0.1, 0, -9}, Yaw(6));
    drive.Hold({}, 1);
    ASSERT_TRUE(BackOnto(drive));
    VEXO::Transport(&car, {0, 0, 1500}, {});
    ASSERT_LT(drive.AccelerateTo(80), 20);

    // Holds the speed near 80 with a simple on-off throttle and returns the largest swing to
    // either side. The coupling is checked in each step too, since a short separation could close
    // again before the end.
    const auto worstSwing = [&](float steer, float seconds) {
        float worst = 0;
        for (float time = 0; time < seconds; time += TestDrive::kFrame) {
            drive.Step({.throttle = car.speed < 80 ? 0.8f : 0, .steer = steer});
            worst = std::max(worst, std::abs(Swing(car, trailer)));
            EXPECT_LT(Gap(car, trailer), 0.2);
        }
        return worst;
    };
    EXPECT_LT(worstSwing(0, 5), 0.5);
    // C++ leaves open which of the two arguments runs first, but the pulses are equal and
    // opposite, so either order makes a lane change. At least one has to swing the trailer by more
    // than 1 degree, or the calm that follows would prove nothing.
    EXPECT_GT(std::max(worstSwing(0.5f, 0.6f), worstSwing(-0.5f, 0.6f)), 1) << "a quick change of lane";
    EXPECT_LT(worstSwing(0, 3), 12);
    EXPECT_LT(worstSwing(0, 5), 0.5);
    EXPECT_GT(car.speed, 77);

    EXPECT_LT(Brightness(trailer, LightType::Brakelight), 0.01);
    drive.Hold({.brake = 0.6f}, 1);
    EXPECT_GT(Brightness(trailer, LightType::Brakelight), 0.3);
    EXPECT_LT(std::abs(Swing(car, trailer)), 3);
}

class HitchedTrailer : public testing::Test {
protected:
    HitchedTrailer() {
        trailer.Joint().connectedBody = car.Rigid();
        world.RunFrames(2);
    }

    TestCars world;
    VEXO_CarController& car = vehicles::Saloon().Instantiate();
    // Placed one reach behind the car's hitch, so that the two halves of the coupling meet before
    // the joint is linked.
    VEXO_TrailerController& trailer =
        vehicles::Trailer().Instantiate({0, 0, models::SaloonBody().hitch.z - vehicles::kTrailerReach});
};

TEST_F(HitchedTrailer, StartsHitchedAndRefusesACarForASecondAfterEachChange) {
    EXPECT_EQ(car.ConnectedTrailer(), &trailer);
    trailer.DetachTrailer();
    world.RunSeconds(0.9);
    // This attempt comes 0.9 s after the detaching and is refused. The next comes at 1.1 s and
    // succeeds, so a refused attempt does not start the wait again.
    trailer.AttachTrailer(&car);
    world.RunSeconds(0.2);
    EXPECT_FALSE(car.ConnectedTrailer());
    trailer.AttachTrailer(&car);
    world.RunFrames();
    EXPECT_EQ(car.ConnectedTrailer(), &trailer);
}

TEST_F(HitchedTrailer, IsPushedBackFromAJackKnife) {
    trailer.maxAngle = 20;
    const Point ball = trailer.attacher->Owner().Position();
    // Turns the trailer by 45 degrees about the ball, not about its own middle: stepping back one
    // reach along the new direction keeps the coupling closed.
    trailer.Rigid().SetPose(Point(ball.x, 0, ball.z) - Yaw(45) * kForward * vehicles::kTrailerReach, Yaw(45));
    world.RunSeconds(2);
    // The limit is 20 degrees; the other 5 allow for some give.
    EXPECT_LT(std::abs(Swing(car, trailer)), 25);
}

TEST_F(HitchedTrailer, StandsOnItsLegsWhenItsCarIsDestroyed) {
    const Point place = trailer.Owner().Position();
    car.Owner().Destroy();
    world.RunSeconds(2);
    EXPECT_TRUE(trailer.legs->IsActive());
    EXPECT_LT(Distance(trailer.Owner().Position(), place), 0.2);
}

TEST_F(HitchedTrailer, SteeringWheelsFollowTheirSlip) {
    trailer.trailerWheels[0].steering = true;
    trailer.trailerWheels[0].maxSteerAngle = 3;
    TestCars::Drive(car, {.throttleInput = 0.6f, .steerInput = 0.5f});
    world.RunSeconds(8);
    const TrailerWheel& wheel = trailer.trailerWheels[0];
    // The car steers right, so the trailer's wheel turns the other way, beyond half a degree but
    // within its limit of 3.
    EXPECT_LT(wheel.wheelCollider->steerAngle, -0.5);
    EXPECT_GE(wheel.wheelCollider->steerAngle, -3);
    EXPECT_GT(wheel.wheelCollider->Owner().LocalPosition().x, wheel.localPosition.x);
}

}  // namespace
}  // namespace ll
