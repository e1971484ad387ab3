/*
 * Puts a four-wheeled cart on slopes, cracks and flat ground and checks its wheels against
 * hand-calculated loads, speeds and slips. Wheels 0 and 1 are the front pair and steer, 2 and 3
 * are the driven rear pair. Tests set torque, brake or steering on the wheels, run the world, then
 * read the ground hit and the turning speed. Tests that measure rest first allow some seconds for
 * the suspension to settle.
 */
#include <gtest/gtest.h>

#include "platform/physics/ConfigurableJoint.h"
#include "tests/support/TestPhysics.h"

namespace ll {
namespace {

using namespace solids;

const Point kPlaces[] = {{}, {0, 0, 100'000}};
// A rise of 15 in 100, about 8.5 degrees.
const Quat kSteepSlope = Euler(std::atan(0.15f) * kRadToDeg, 0, 0);

double DriftInAMinute(TestWorld& world, const Cart& cart) {
    cart.Brake(3000);
    world.RunSeconds(4);
    // The place is noted only after four seconds of braking, so that settling on the springs does
    // not count as drift.
    const Point parked = cart.body->Position();
    world.RunSeconds(60);
    return Distance(cart.body->Position(), parked);
}

TEST(Wheel, ABrakedCarStandsStillOnAnySlopeAnywhere) {
    for (const Point& place : kPlaces) {
        for (const Quat& slope : {Quat{}, kSteepSlope}) {
            for (const float heading : {0.0f, 50.0f, 90.0f, 180.0f}) {
                TestWorld world;
                Ground(place, slope);
                // The heading is applied within the slope's own plane, so the car stands flat on
                // it whichever way it points.
                EXPECT_LT(DriftInAMinute(world, Cart(place, slope * Yaw(heading))), 0.001) << heading;
            }
        }
    }
}

TEST(Wheel, ALoadAndAJointedPartDoNotMakeAParkedCarCreep) {
    TestWorld world;
    Ground({}, kSteepSlope);
    const Cart cart({}, kSteepSlope);
    // The load lies loose on the car and is held by friction alone, while the bar in front is
    // fixed by a joint.
    Crate(kSteepSlope * Vec3{0, 1.5f, 0}, {0.5f, 0.5f, 0.5f}, 30, kSteepSlope);
    auto& joint = Crate({0, 0.5, 2.3}, {1.6f, 0.2f, 0.2f}, 25).Owner().Add<ConfigurableJoint>();
    joint.connectedBody = cart.body;
    joint.SetLinearMotions(JointMotion::Locked);
    joint.SetAngularMotions(JointMotion::Locked);
    EXPECT_LT(DriftInAMinute(world, cart), 0.001);
}

TEST(Wheel, CrossesACrackBetweenTwoPiecesAt200WithoutAKick) {
    for (const Point& place : kPlaces) {
        for (int phase = 0; phase < 60; ++phase) {
            TestWorld world;
            Sheet(Grid(8, 200, 4), place - kForward * 100.0f);
            Sheet(Grid(8, 200, 4), place + kForward * 100.02f);
            // At 200 km/h a wheel moves 1.11 metres in a step and could leap the crack of 0.02.
            // Sixty starts 0.019 apart cover 1.14 metres, a whole step in strides narrower than
            // the crack, so in some of them a wheel stands right over it.
            const Cart cart(place + kForward * (-190 + 0.019f * static_cast<float>(phase)));
            cart.Launch(world, 200 / 3.6f);
            while (cart.body->Position().z < place.z + 10) {
                world.RunFrames();
                for (const WheelCollider* wheel : cart.wheels) {
                    ASSERT_TRUE(wheel->IsGrounded());
                    ASSERT_NEAR(wheel->GroundHit()->force, Cart::kMass * 9.81 / 4, 150);
                }
            }
        }
    }
}

TEST(Wheel, RestsAtItsTargetWithItsShareOfTheWeight) {
    TestWorld world;
    MeshCollider& ground = Ground();
    const Cart cart({0, 0.3, 0});
    cart.body->SetCenterOfMass({0, 0.5f, 0.255f});
    cart.Brake(1000);
    world.RunSeconds(4);
    const WheelCollider& front = *cart.wheels[0];
    // The axles are 1.275 before and behind the middle. With the centre of mass 0.255 forward, the
    // front axle carries 1.53 / 2.55 = 0.6 of the weight and each front wheel 0.3.
    EXPECT_NEAR(front.GroundHit()->force, Cart::kMass * 9.81 * 0.3, 10);
    EXPECT_EQ(front.GroundHit()->collider.Get(), &ground);
    EXPECT_NEAR(front.WorldPose().position.y, Cart::kRadius, 1e-3);
    EXPECT_NEAR(cart.body->Position().y, 0, 1e-3);

    cart.wheels[0]->SetEnabled(false);
    world.RunSeconds(1);
    EXPECT_FALSE(front.IsGrounded());
    // Without its wheel the corner has to sink instead of staying up at its old height.
    EXPECT_LT(front.Owner().Position().y, Cart::kRadius + 0.05);
}

TEST(Wheel, DrivesSteersAndBrakesWithTheRightSigns) {
    TestWorld world;
    Block({0, -0.5, 0}, {1000, 1, 1000});
    const Cart cart;
    const WheelCollider& rear = *cart.wheels[2];
    cart.wheels[2]->motorTorque = cart.wheels[3]->motorTorque = 600;
    world.RunSeconds(5);
    const float speed = cart.body->Velocity().z;
    // Spinning up a disc costs as much as moving half its mass, so each wheel adds half of its own
    // to what the motor has to push.
    const float massWithWheels = Cart::kMass + 4 * rear.mass / 2;
    EXPECT_NEAR(speed, 5 * 1200 / Cart::kRadius / massWithWheels, 0.3);
    EXPECT_GT(rear.GroundHit()->forwardSlip, 0.02);
    EXPECT_NEAR(cart.wheels[0]->Rpm(), speed / Cart::kRadius * 60 / kTwoPi, 5);

    cart.wheels[2]->motorTorque = cart.wheels[3]->motorTorque = 0;
    cart.wheels[0]->steerAngle = cart.wheels[1]->steerAngle = 5;
    world.RunSeconds(1);
    // Rolling without slip, the yaw rate is the speed times the tangent of the steering angle,
    // divided by the 2.55 between the axles.
    EXPECT_NEAR(cart.body->AngularVelocity().y, speed * std::tan(5 * kDegToRad) / 2.55f, 0.06);
    EXPECT_LT(rear.GroundHit()->sidewaysSlip, -0.01) << "in a right turn the tyres slide to the left";

    cart.Brake(5000);
    world.RunSeconds(0.5);
    EXPECT_EQ(rear.Rpm(), 0);
    // A locked wheel on a moving car has a slip close to -1.
    EXPECT_LT(rear.GroundHit()->forwardSlip, -0.9);
    world.RunSeconds(4);
    EXPECT_LT(Length(cart.body->Velocity()), 1e-3);
}

TEST(Wheel, WithoutGripItSpinsAndStaysFiniteAndABodyHeldStillStopsIt) {
    TestWorld world;
    Ground();
    const Cart cart;
    for (WheelCollider* wheel : cart.wheels) {
        wheel->forwardFriction.stiffness = 0;
        // Curves of nothing but zeros invite a division by zero, and a NaN would fail both
        // comparisons below.
        wheel->sidewaysFriction = {0, 0, 0, 0, 0};
        wheel->motorTorque = 100;
    }
    world.RunSeconds(1);
    EXPECT_GT(cart.wheels[0]->Rpm(), 200);
    EXPECT_LT(Distance(cart.body->Position(), {}), 0.001);

    // A car put somewhere else for a frame must not drive off there on the spin it had.
    for (WheelCollider* wheel : cart.wheels) wheel->motorTorque = 0;
    // One frame of being held still has to clear the spin of all four wheels.
    cart.body->SetKinematic(true);
    world.RunFrames();
    cart.body->SetKinematic(false);
    for (const WheelCollider* wheel : cart.wheels) EXPECT_EQ(wheel->Rpm(), 0);
}

TEST(Wheel, PassesThroughTriggersLitterAndCollidersThatExcludeIt) {
    TestWorld world;
    Ground();
    const Cart cart;
    const Layer wheelLayer = Layer::Named("Wheel");
    for (const WheelCollider* wheel : cart.wheels) wheel->Owner().SetLayer(wheelLayer);
    const Vec3 size{0.4f, 0.1f, 0.4f};
    Block({-0.75, 0.05, 1.275}, size).SetTrigger(true);
    Block({0.75, 0.05, 1.275}, size).SetExcludedLayers(LayerMask{}.With(wheelLayer));
    // Two kilograms of litter under a rear wheel. All three obstacles are 0.1 high, so a wheel
    // standing on one would report its contact at 0.1 and not at 0.
    Crate({-0.75, 0.05, -1.275}, size, 2);
    world.RunSeconds(1);
    for (const WheelCollider* wheel : cart.wheels) EXPECT_NEAR(wheel->GroundHit()->point.y, 0, 1e-6);
}

}  // namespace
}  // namespace ll
