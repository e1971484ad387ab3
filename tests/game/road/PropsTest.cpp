/*
 * Tries small road props one at a time, each in a world of its own: a moving prop, a drawer, a
 * ceiling fan, a crash trigger and a layer setter. The TestWorld is made before the objects, which
 * are then used or left alone while time runs on by seconds or frames.
 */
#include <gmock/gmock.h>

#include "game/road/Tags.h"
#include "game/road/car/CarCrashTrigger.h"
#include "game/road/props/CeilingFan.h"
#include "game/road/props/MoveObject.h"
#include "game/road/props/OnlyPlayerLayer.h"
#include "game/road/props/OpenShelf.h"
#include "tests/support/TestPhysics.h"
#include "tests/support/TestWorld.h"

namespace ll {
namespace {

TEST(MoveObjectTest, SwingsAboutItsStartAndRestsAtEachEnd) {
    TestWorld test;
    const Object& prop =
        Build("Prop", [](Object& root) { root.Add<MoveObject>().targetPosition = kUp * 0.5f; }, {0, 10, 0});
    // The first end lies on the far side from the target: 10 - 0.5 = 9.5. A second later the prop
    // is about its start again, and a second after that it rests at 10 + 0.5 = 10.5.
    test.RunSeconds(1.5);
    EXPECT_DOUBLE_EQ(prop.Position().y, 9.5);
    test.RunSeconds(1);
    EXPECT_NEAR(prop.Position().y, 10, 0.1);
    test.RunSeconds(1);
    EXPECT_DOUBLE_EQ(prop.Position().y, 10.5);
}

TEST(MoveObjectTest, CrossesOnceEachTimeItIsEnabledEvenAfterBeingCutShort) {
    TestWorld test;
    Object& prop = Build("Prop",
                         [](Object& root) {
                             auto& move = root.Add<MoveObject>();
                             move.targetPosition = kUp * 0.5f;
                             move.isLoop = false;
                         },
                         {0, 10, 0});
    test.RunSeconds(3);
    EXPECT_DOUBLE_EQ(prop.Position().y, 9.5);

    prop.SetActive(false);
    prop.SetActive(true);
    test.RunSeconds(0.5);
    prop.SetActive(false);
    const double cut = prop.Position().y;
    EXPECT_NEAR(cut, 9.5, 0.1);
    prop.SetActive(true);
    test.RunSeconds(1.5);
    // Each enabling takes the place where the prop stands as the new start, so this crossing ends
    // 0.5 below the cut and not at 9.5.
    EXPECT_DOUBLE_EQ(prop.Position().y, cut - 0.5);
}

TEST(OpenShelfTest, ASecondUseInMidWayTurnsItBack) {
    TestWorld test;
    auto& drawer = Object::Create("Drawer").Add<OpenShelfMove>();
    drawer.openPosition = kForward;
    drawer.UseObject();
    test.RunSeconds(0.5);
    EXPECT_GT(drawer.Owner().LocalPosition().z, 0.4f);
    drawer.UseObject();
    test.RunSeconds(1.1);
    // Exactly zero, so the drawer must finish its way back and not just come near.
    EXPECT_EQ(drawer.Owner().LocalPosition().z, 0);
    EXPECT_FALSE(drawer.isOpened);
}

TEST(CeilingFanTest, TurnsByTheFrameBetweenOneUseAndTheNext) {
    TestWorld test;
    auto& fan = Object::Create("Fan").Add<CeilingFan>();
    fan.rotateSpeed = {0, 6, 0};
    test.RunFrames(3);
    fan.UseObject();
    test.RunFrames(10);
    fan.UseObject();
    test.RunFrames(3);
    // Ten frames at 6 degrees make 60; the three frames before the first use and the three after
    // the second add nothing.
    EXPECT_NEAR(EulerAngles(fan.Owner().LocalRotation()).y, 60, 0.01f);
}

TEST(CarCrashTriggerTest, SetsLooseOnlyWhatIsTaggedCrashable) {
    TestWorld test;
    RigidBody& sign = solids::Crate({-1, 0, 5}).SetKinematic(true);
    sign.Owner().SetTag(tags::kCrashable);
    const RigidBody& post = solids::Crate({1, 0, 5}).SetKinematic(true);
    // 4 m wide, the car reaches from -2 to 2 in x and so meets both crates, at -1 and 1. As a
    // trigger it passes through them.
    RigidBody& car = solids::Crate({}, {4, 1, 1});
    car.useGravity = false;
    car.Owner().Require<BoxCollider>().SetTrigger(true);
    car.Owner().Add<CarCrashTrigger>();
    car.SetVelocity(kForward * 5.0f);

    // At 5 m/s the car's middle is at 2.5 m now, short of the crates at 5 m, and at 7.5 m a second
    // later.
    test.RunSeconds(0.5);
    EXPECT_TRUE(sign.IsKinematic());
    test.RunSeconds(1);
    EXPECT_FALSE(sign.IsKinematic());
    EXPECT_TRUE(post.IsKinematic());
}

TEST(OnlyPlayerLayerTest, TakesAKnownLayerAndReportsAnUnknownOne) {
    TestWorld test;
    const Layer known = Layer::Named(layers::kOnlyPlayer);
    const Object& wall = Build("Wall", [](Object& root) { root.Add<OnlyPlayerLayer>(); });
    const Object& odd = Build("Odd", [](Object& root) { root.Add<OnlyPlayerLayer>().playerLayerName = "Odd"; });
    test.RunSeconds(0.2);
    EXPECT_EQ(wall.GetLayer(), known);
    EXPECT_EQ(odd.GetLayer(), kDefaultLayer);
    // The whole list of errors, so the known layer must not have reported one.
    EXPECT_THAT(test.log.Errors(),
                testing::ElementsAre("Layer 'Odd' not found. Please add it to the project settings."));
}

}  // namespace

}  // namespace ll
