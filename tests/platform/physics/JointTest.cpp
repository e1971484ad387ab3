/*
 * Builds small rigs in a fresh world, lets simulated time pass and compares the poses they settle
 * in. The joint tests start from a weld with every motion locked and loosen only the axes under
 * study. The constraint tests look at the pose an object shows, which may follow another object
 * while the physics underneath stays as it was.
 */
#include <gtest/gtest.h>

#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/ParentConstraint.h"
#include "tests/support/TestPhysics.h"

namespace ll {
namespace {

using namespace solids;

// With no second body the joint holds to the world itself, which is how the hinge and the rotor
// hang in the air.
ConfigurableJoint& Weld(RigidBody& body, RigidBody* to = nullptr) {
    auto& joint = body.Owner().Add<ConfigurableJoint>();
    joint.connectedBody = to;
    joint.SetLinearMotions(JointMotion::Locked);
    joint.SetAngularMotions(JointMotion::Locked);
    return joint;
}

TEST(Joint, AHingeIsLockedLimitedOrFree) {
    TestWorld world;
    const Point hinge{0, 0, 100'000};
    RigidBody& flap = Crate(hinge + kForward, {1, 0.1f, 2});
    flap.angularDamping = 4;
    ConfigurableJoint& joint = Weld(flap);
    // One metre behind the centre of a plate two metres long is the middle of its rear edge, which
    // lies exactly on the hinge point.
    joint.anchor = -kForward;
    joint.lowAngularXLimit = -10;
    joint.highAngularXLimit = 30;

    // Gravity tips the front down, which is positive pitch: 0 when locked, the upper limit of 30
    // when limited, 90 when hanging free. The flap goes on from its last pose, so this order
    // starts each case within its limits.
    for (const auto& [motion, pitch] :
         {std::pair{JointMotion::Locked, 0.0f}, {JointMotion::Limited, 30.0f}, {JointMotion::Free, 90.0f}}) {
        joint.angularXMotion = motion;
        world.RunSeconds(12);
        EXPECT_LT(Angle(flap.Rotation(), Euler(pitch, 0, 0)), 1.5);
        EXPECT_LT(Distance(flap.Owner().TransformPoint(joint.anchor), hinge), 0.005);
    }
}

TEST(Joint, EachFreeAxisTurnsAllTheWayRoundAndALimitedSlideStops) {
    for (const int axis : {0, 1, 2}) {
        TestWorld world;
        RigidBody& rotor = Crate({});
        rotor.angularDamping = 0;
        ConfigurableJoint& joint = Weld(rotor);
        joint.SetAngularMotions(JointMotion::Limited);
        joint.angularYLimit = joint.angularZLimit = joint.highAngularXLimit = 10;
        *std::array{&joint.angularXMotion, &joint.angularYMotion, &joint.angularZMotion}[axis] = JointMotion::Free;
        joint.yMotion = JointMotion::Limited;
        joint.linearLimit = 0.5f;
        Vec3 spin;
        // Four radians a second for three seconds is nearly two full turns, so a stop anywhere on
        // the free axis would cost speed.
        spin[axis] = 4;
        rotor.SetAngularVelocity(spin);
        world.RunSeconds(3);
        EXPECT_LT(Length(rotor.AngularVelocity() - spin), 0.01) << axis;
        EXPECT_NEAR(rotor.Position().y, -0.5, 0.01);
    }
}

TEST(Joint, GoesSlackWhenTheConnectedBodyIsDestroyed) {
    TestWorld world;
    RigidBody& hook = Crate({50, 0, 0}).SetKinematic(true);
    RigidBody& load = Crate({50, -0.5, 0});
    Weld(load, &hook);
    world.RunSeconds(1);
    hook.SetPosition({51, 0, 0});
    world.RunSeconds(1);
    EXPECT_LT(Distance(load.Position(), {51, -0.5, 0}), 0.01) << "it follows, and the two overlap in peace";

    hook.Owner().Destroy();
    world.RunSeconds(1);
    EXPECT_NEAR(load.Position().x, 51, 0.01);
    // One second of free fall is about 4.9 metres, starting from -0.5.
    EXPECT_LT(load.Position().y, -4);
}

TEST(ParentConstraint, ShowsAJointedPartOnItsSourceWithoutDisturbingTheCar) {
    const auto drive = [](bool isConstrained) {
        TestWorld world;
        Block({0, -0.5, 0}, {50, 1, 500});
        const Cart cart;
        cart.body->interpolate = true;
        Object& tilt = cart.body->Owner().AddChild("Tilt", {}, Euler(0, 0, 5));
        RigidBody& hood = Crate({0, 1.3, 1}, {1, 0.1f, 1});
        hood.Owner().SetParent(&cart.body->Owner());
        Weld(hood, cart.body);
        auto& constraint = hood.Owner().Add<ParentConstraint>();
        constraint.source = tilt;
        constraint.translationOffset = hood.Owner().LocalPosition();
        constraint.constraintActive = isConstrained;
        cart.wheels[2]->motorTorque = cart.wheels[3]->motorTorque = 800;
        for (int frame = 0; frame < 500; ++frame) world.world.RunFrame(0.013);

        const float gap = Distance(hood.Owner().Position(), tilt.TransformPoint(constraint.translationOffset));
        // Tilting by 5 degrees about Z moves a point 1.3 up by about 0.11, so without the
        // constraint the gap is far over the limit.
        EXPECT_EQ(gap < 1e-4, isConstrained);
        EXPECT_EQ(Angle(hood.Owner().Rotation(), tilt.Rotation()) < 0.1, isConstrained);
        return cart.body->Position();
    };
    // The comparison is exact, because any push from the constraint back into the physics would
    // change where the car ends.
    EXPECT_EQ(drive(true), drive(false));
}

TEST(ParentConstraint, FollowsOnlyTheChosenAxes) {
    TestWorld world;
    Object& source = Object::Create("Source");
    source.SetPose({1, 2, 3}, Yaw(40));
    Object& follower = Object::Create("Follower");
    auto& constraint = follower.Add<ParentConstraint>();
    constraint.source = source;
    constraint.translationAxes = {.y = true};
    constraint.rotationAxes = {};
    constraint.constraintActive = true;
    world.RunFrames();
    EXPECT_EQ(follower.Position(), Point(0, 2, 0));
    EXPECT_LT(Angle(follower.Rotation(), Quat{}), 0.01);
}

}  // namespace
}  // namespace ll
