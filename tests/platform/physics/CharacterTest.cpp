/*
 * Walks a first-person character through small scenes of blocks and checks where its feet end up
 * and what state it reports. The fixture gives each test a fresh world with ground and a walker at
 * the origin. Tests steer by setting a direction or calling actions such as Jump and Crouch, then
 * let short frames run. Those settings last until changed, so tests that loop over cases reset
 * them between rounds.
 */
#include <gmock/gmock.h>

#include "platform/physics/FirstPersonCharacter.h"
#include "tests/support/TestPhysics.h"

namespace ll {
namespace {

using namespace solids;

class Character : public testing::Test {
protected:
    // The members are built before this body runs, so the walker exists first and the ground is
    // put under it afterwards.
    Character() { Ground(); }

    const Point& Feet() const { return walker.Owner().Position(); }

    /// In frames as short as a fast screen's, which is what makes steps hard.
    void Walk(const Vec3& direction, double seconds) {
        // The direction stays set after the walk, so coming to rest takes another call with an
        // empty one.
        walker.SetMovementDirection(direction);
        // The number of frames is rounded up: 0.05 seconds becomes 8 frames, or 0.056 seconds.
        for (double time = 0; time < seconds; time += 0.007) world.world.RunFrame(0.007);
    }

    // The half second without input ends the last walk and lets the walker settle on the ground
    // before the next case.
    void Return() {
        walker.Owner().SetPosition({});
        Walk({}, 0.5);
    }

    // Must stay declared before the walker, which is built into this world.
    TestWorld world;
    FirstPersonCharacter& walker = Build("Walker", [](Object& root) {
                                       auto& character = root.Add<FirstPersonCharacter>();
                                       character.eye = root.AddChild("Eye");
                                       character.rotationMode = RotationMode::None;
                                   }).Require<FirstPersonCharacter>();
};

TEST_F(Character, WalksSprintsCrouchesAndStandsQuiteStill) {
    // The direction is longer than 1, but a diagonal walk must not be faster than a straight one.
    Walk(kForward + kRight, 1);
    EXPECT_NEAR(walker.Speed(), walker.walkSpeed, 0.01);
    walker.Sprint();
    Walk(kForward, 1);
    EXPECT_NEAR(walker.Speed(), walker.sprintSpeed, 0.01);
    // The sprint has not been stopped, so crouching must win over it.
    walker.Crouch();
    Walk(kForward, 1);
    EXPECT_NEAR(walker.Speed(), walker.crouchSpeed, 0.01);
    EXPECT_NEAR(walker.eye->LocalPosition().y, walker.crouchedHeight - walker.eyeBelowTop, 0.01);
    Walk({}, 1);
    EXPECT_EQ(walker.Speed(), 0);
    EXPECT_TRUE(walker.IsWalking());
    EXPECT_NEAR(Feet().y, 0, 0.03);
}

TEST_F(Character, ClimbsStepsAndRampsButNotWallsOrCliffs) {
    const struct {
        float height;
        float pitch;
        bool isClimbed;
    } cases[] = {{0.05f, 0, true}, {0.2f, 0, true}, {0.39f, 0, true}, {0.5f, 0, false}, {0, 35, true}, {0, 60, false}};
    for (const auto& [height, pitch, isClimbed] : cases) {
        for (const bool isMesh : {false, true}) {
            Return();
            const Quat tilt = Euler(-pitch, 0, 0);
            // Puts the near top edge of the slab at z = 2 and the given height, whatever the tilt:
            // the centre lies half its thickness below that edge and half its length beyond it.
            const Vec3 center = Vec3{0, height, 2} + tilt * Vec3{0, -0.5f, 10};
            Object& obstacle =
                isMesh ? Sheet(Box(center, {6, 1, 20}, tilt)).Owner() : Block(center, {6, 1, 20}, tilt).Owner();
            Walk(kForward, 1.5);
            // Obstacles begin at z = 2, so a blocked walker stops a little before that, while one
            // that climbs gets to about 5.
            EXPECT_NEAR(Feet().z, isClimbed ? 5 : 1.8, 0.3) << height << " m, " << pitch << " degrees";
            EXPECT_TRUE(walker.IsGrounded());
            // Going back down is cut into slices of 8 frames with a check after each, so that a
            // short hop off an edge is noticed.
            for (int i = 0; i < 30; ++i) {
                Walk(-kForward, 0.05);
                ASSERT_TRUE(walker.IsGrounded()) << "it keeps to the ground on the way down";
            }
            obstacle.DestroyNow();
        }
    }
}

TEST_F(Character, SlidesAlongAWallIntoACornerAndIsNoticedOnTheWay) {
    const auto& wall = Block({0, 1, 2.5}, {20, 2, 1}).Owner().Add<ContactLog>();
    Block({6.5, 1, 0}, {1, 2, 20});
    const auto& zone = Block({3, 1, 1.5}, {0.5f, 1, 0.5f}).SetTrigger(true).Owner().Add<ContactLog>();
    Walk(kForward + kRight, 4);
    // The faces are at z = 2 and x = 6, and the walker comes to rest 0.32 from both. On the way it
    // slides through the zone, whose near half reaches into its path.
    EXPECT_LT(Distance(Feet(), {5.68, 0, 1.68}), 0.03);
    EXPECT_EQ(walker.Speed(), 0);
    EXPECT_THAT(wall.calls, testing::ElementsAre("enter"));
    EXPECT_THAT(zone.calls, testing::ElementsAre("trigger enter", "trigger exit"));
}

TEST_F(Character, JumpsOncePerPressAndLands) {
    int jumps = 0;
    int landings = 0;
    walker.Jumped.Add(&walker, [&] { ++jumps; });
    walker.Landed.Add(&walker, [&] { ++landings; });
    // The handlers are already attached, so settling on the ground at the start must not count as
    // a landing.
    Walk({}, 0.2);
    walker.Jump();
    Walk({}, 0.35);
    EXPECT_NEAR(Feet().y, 0.8, 0.05);
    EXPECT_FALSE(walker.IsWalking());
    // The jump has not been released, so landing again must not set off a second one. StopJumping
    // below makes the next call a new press.
    Walk({}, 2);
    EXPECT_EQ(std::pair(jumps, landings), std::pair(1, 1));
    walker.StopJumping();
    walker.Jump();
    Walk({}, 1);
    EXPECT_EQ(std::pair(jumps, landings), std::pair(2, 2));
}

TEST_F(Character, StaysCrouchedUntilThereIsRoom) {
    // The underside is at 1.8 - 0.5 = 1.3, too low to stand under, and the block covers z from 2
    // to 4.
    Block({0, 1.8, 3}, {4, 1, 2});
    walker.Crouch();
    Walk(kForward, 1.7);
    walker.StopCrouching();
    Walk({}, 0.5);
    EXPECT_TRUE(walker.IsCrouching());
    // No second StopCrouching is needed: the earlier request waits until the walker is clear of
    // the block.
    Walk(kForward, 1.5);
    EXPECT_FALSE(walker.IsCrouching());
}

TEST_F(Character, LooksAroundWithinItsLimits) {
    walker.AddYawInput(90);
    walker.AddEyePitchInput(200);
    // Positive input looks up, which is a negative pitch, and 200 is cut to the limit. No frame
    // runs, so both inputs act at once.
    EXPECT_LT(Angle(walker.eye->Rotation(), Euler(-walker.look.maxPitchAngle, 90, 0)), 0.1);
}

TEST_F(Character, StepsIntoAParkedVanThroughALowDoorWithoutShovingIt) {
    const Cart van({3, 0, 0});
    Object& root = van.body->Owner();
    // The floor's top is at 0.6, too high for one step, so the sill below offers a way in at 0.3.
    // The roof's underside at 2.45 leaves 1.85 of headroom.
    root.Require<BoxCollider>().SetSize({2, 0.2f, 4}).SetCenter({0, 0.5f, 0});
    root.Add<BoxCollider>().SetSize({0.3f, 0.06f, 1}).SetCenter({-1.15f, 0.27f, 0});
    root.Add<BoxCollider>().SetSize({2, 0.1f, 4}).SetCenter({0, 2.5f, 0});
    root.Add<BoxCollider>().SetSize({0.1f, 2, 4}).SetCenter({1, 1.5f, 0});
    van.Brake(3000);
    // The van settles first, so that its own sinking is not taken for a shove.
    world.RunSeconds(3);
    const Point parked = van.body->Position();

    Walk(kRight, 4);
    // The far wall's inner face is at 3 + 0.95 = 3.95, and the walker stops 0.32 before it.
    EXPECT_LT(Distance(Feet(), {3.63, 0.62, 0}), 0.03);
    EXPECT_TRUE(walker.IsGrounded());
    EXPECT_LT(Distance(van.body->Position(), parked), 1e-4);
}

TEST_F(Character, NudgesALightThingInItsPathAsideRatherThanDrivingItOnAhead) {
    for (const float offset : {0.0f, -0.15f, 0.25f}) {
        Return();
        RigidBody& can = Crate({offset, 0.2f, 2}, {0.2f, 0.4f, 0.3f}, 2);
        world.RunSeconds(0.5);
        const Point lying = can.Position();
        walker.Sprint();
        Walk(kForward, 1.5);
        walker.StopSprinting();
        Walk({}, 2);
        const Vec3 moved = can.Position() - lying;
        EXPECT_GT(Feet().z, 4) << offset << " m to the side";
        EXPECT_LT(std::abs(moved.z), 0.3f) << offset << " m to the side";
        // Out of the way, and to the side that it lay on.
        EXPECT_GT(std::abs(moved.x), 0.2f) << offset << " m to the side";
        // Dead ahead, either side will do, so only the distance is checked.
        if (offset != 0) {
            EXPECT_EQ(Sign(moved.x), Sign(offset)) << offset << " m to the side";
        }
        can.Owner().Destroy();
    }
}

TEST_F(Character, NeverStandsOnTheTopOfAThinFenceAndIsStoppedByIt) {
    // A fence is solid as one upright sheet from the ground to the tops of its posts.
    constexpr float kTop = 1.3f;
    Sheet({{{-10, 0, 2}, {-10, kTop, 2}, {10, kTop, 2}, {10, 0, 2}}, {0, 1, 2, 0, 2, 3}});
    for (const bool isSprinting : {false, true}) {
        for (const float angle : {0.0f, 30.0f, 60.0f}) {
            Return();
            isSprinting ? walker.Sprint() : walker.StopSprinting();
            const Vec3 way = Euler(0, angle, 0) * kForward;
            Walk(way, 0.25);
            walker.Jump();
            Walk(way, 1);
            // Without this the next round's Jump would not count as a new press.
            walker.StopJumping();
            EXPECT_LT(Feet().z, 2 - walker.radius + 0.01) << angle << " degrees";
        }
    }
    // The last round above leaves the sprint on.
    walker.StopSprinting();
    // However the walker comes down on the top, it does not stay there, and it can walk on along either side.
    for (const float offset : {-0.2f, -0.08f, 0.03f, 0.12f}) {
        walker.Owner().SetPosition({0, kTop + 0.3f, 2 + offset});
        Walk({}, 1);
        EXPECT_LT(Feet().y, 0.05) << offset << " m off the top";
        EXPECT_GT(std::abs(Feet().z - 2), walker.radius) << offset << " m off the top";
        const Point landed = Feet();
        // Walks on away from the fence, on whichever side the walker came down.
        Walk(Sign(landed.z - 2) * kForward, 0.5);
        EXPECT_GT(std::abs(Feet().z - landed.z), 1) << offset << " m off the top";
    }
}

}  // namespace
}  // namespace ll
