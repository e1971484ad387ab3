/*
 * Drops, throws, slides and stacks bodies and checks the result against simple mechanics, with a
 * fixed step of 0.02 seconds. Each test owns a fresh world, sets up bodies and colliders, runs
 * frames and then reads poses, speeds or the sleeping state. Some read the body and others its
 * object, and the two can differ: an interpolated object is shown between steps, and the body
 * keeps the simulated pose.
 */
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "tests/support/TestPhysics.h"

namespace ll {
namespace {

using namespace solids;

TEST(RigidBody, EachForceModeGivesItsChangeOfSpeed) {
    // With a push of 12 on 4 kilograms, a force gives 12 / 4 * 0.02 = 0.06 and an impulse 12 / 4 =
    // 3. A unit cube of that mass has an inertia of 4 / 6, so the same torque gives 0.36 and 18.
    // The other two modes leave mass and inertia out.
    const struct {
        ForceMode mode;
        float speed;
        float spin;
    } cases[] = {{ForceMode::Force, 0.06f, 0.36f},
                 {ForceMode::Acceleration, 0.24f, 0.24f},
                 {ForceMode::Impulse, 3, 18},
                 {ForceMode::VelocityChange, 12, 12}};
    for (const auto& [mode, speed, spin] : cases) {
        TestWorld world;
        RigidBody& crate = Crate({}, {1, 1, 1}, 4, Yaw(90));
        crate.useGravity = false;
        crate.angularDamping = 0;
        // The crate is turned by 90 degrees, so its own forward is the world's +X.
        crate.AddRelativeForce(kForward * 12.0f, mode);
        crate.AddTorque(kUp * 12.0f, mode);
        // A second step shows that a force is used up after one; if it lasted, the first speed
        // would be 0.12.
        world.RunFrames(2);
        EXPECT_NEAR(crate.Velocity().x, speed, 1e-4);
        EXPECT_NEAR(crate.AngularVelocity().y, spin, 1e-3);
    }
}

TEST(RigidBody, EveryShapeComesToRestOnTheGroundAndSleepsUntilThatGoes) {
    TestWorld world;
    const Point far{0, 0, 100'000};
    MeshCollider& ground = Ground(far);
    const TriangleList block = Box({}, {0.4f, 0.4f, 0.4f});
    const std::function<void(Object&)> shapes[] = {
        [](Object& root) {
            root.Add<BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
        },
        [](Object& root) { root.Add<SphereCollider>().SetRadius(0.2f); },
        [](Object& root) { root.Add<CapsuleCollider>().SetRadius(0.2f).SetHeight(1).SetDirection(CapsuleAxis::X); },
        [&](Object& root) { root.Add<MeshCollider>().SetSharedMesh(CollisionMesh::Make(block)); }};
    std::vector<RigidBody*> bodies;
    for (const auto& shape : shapes) {
        // Four metres apart, so that the shapes cannot touch one another while they tip over.
        const Point start = far + Vec3(bodies.size() * 4, 1, 0);
        bodies.push_back(&Build("Thing", shape, start, Euler(0, 20, 25)).Add<RigidBody>());
        bodies.back()->angularDamping = 1;
    }

    world.RunSeconds(6);
    for (const RigidBody* body : bodies) {
        // Each shape is 0.2 from centre to ground once it lies flat, the capsule on its side
        // included.
        EXPECT_NEAR(body->Position().y, 0.2, 0.01);
        EXPECT_TRUE(body->IsSleeping());
    }
    ground.Owner().Destroy();
    world.RunSeconds(1);
    // Sleeping bodies have to wake when their support vanishes, or they would hang in the air.
    for (const RigidBody* body : bodies) EXPECT_LT(body->Position().y, -3);

    world.RunSeconds(30);
    const Point lost = bodies[0]->Position();
    world.RunSeconds(1);
    EXPECT_EQ(bodies[0]->Position(), lost) << "far below the world nothing is simulated";
}

TEST(RigidBody, AStackStandsAndWakesWhenItsBaseIsPulledOut) {
    TestWorld world;
    Block({0, -0.5, 0}, {20, 1, 20});
    RigidBody& base = Crate({0, 0.5, 0});
    Crate({0.1, 1.5, 0});
    RigidBody& top = Crate({0, 2.5, 0.1});
    world.RunSeconds(4);
    EXPECT_TRUE(top.IsSleeping());
    EXPECT_LT(Distance(top.Position(), {0, 2.5, 0.1}), 0.02);

    base.Owner().SetPosition({5, 0.5, 0});
    world.RunSeconds(2);
    // With the base gone the two upper crates drop by its height of one metre, from 2.5 to 1.5.
    EXPECT_NEAR(top.Position().y, 1.5, 0.02);
}

TEST(RigidBody, SlidesOverTheEdgesOfAMeshAsFarAsItsFrictionAllows) {
    TestWorld world;
    const auto smooth = std::make_shared<const PhysicsMaterial>(PhysicsMaterial{"Smooth", 0.2f});
    Sheet(Grid(20, 80, 1)).SetMaterial(smooth);
    RigidBody& crate = Crate({0.3, 0.25, 0}, {1, 0.5f, 1});
    crate.Owner().Require<Collider>().SetMaterial(smooth);
    crate.SetVelocity({0, 0, 10});
    for (int frame = 0; frame < 300; ++frame) {
        world.RunFrames();
        // Checked on every frame, since a bump at an inner edge of the mesh would lift or tip the
        // crate only briefly.
        ASSERT_NEAR(crate.Position().y, 0.25, 0.01);
    }
    // Stopping distance is v² / (2μg), about 25.5 metres here. It takes about 5.1 seconds, and the
    // 300 frames last 6.
    EXPECT_NEAR(crate.Position().z, 100 / (2 * 0.2 * 9.81), 0.5);
}

TEST(RigidBody, NothingFastPassesThroughAThinWall) {
    TestWorld world;
    Ground();
    Sheet(Grid(80, 80, 4), {0, 0, 10}, Euler(90, 0, 0));
    Block({0, 0, -10}, {80, 80, 0.02f});
    std::vector<RigidBody*> thrown;
    for (int i = 0; i < 60; ++i) {
        const Point start{i % 10 * 3 - 15.0, 1.0 + i / 10, 0};
        RigidBody& item = Crate(start, {0.05f, 0.12f, 0.3f}, 0.5f, Euler(Random().InsideUnitSphere() * 180.0f));
        // At 100 metres a second an item moves 2 metres in a step, far more than its own size or
        // the thickness of either wall. Even items fly towards the mesh, odd ones towards the thin
        // block.
        item.SetVelocity({0, Random().Range(-30.0f, 0.0f), Random().Range(15.0f, 100.0f) * (i % 2 == 0 ? 1 : -1)});
        item.SetAngularVelocity(Random().InsideUnitSphere() * 15.0f);
        thrown.push_back(&item);
    }
    const Cart cart({25, 0, -5});
    cart.body->SetVelocity({0, 0, 240 / 3.6f});

    for (int frame = 0; frame < 60; ++frame) {
        world.RunFrames();
        for (const RigidBody* item : thrown) {
            ASSERT_LT(std::abs(item->Position().z), 10);
            ASSERT_TRUE(item->Position().y > 0 || std::abs(item->Position().x) > 39);
        }
        // The car's origin must stay well short of the wall at 10, because its front reaches ahead
        // of it.
        ASSERT_LT(cart.body->Position().z, 8.1);
    }
}

TEST(RigidBody, CollidersBelowItFormOneSolidThatFollowsTheHierarchy) {
    TestWorld world;
    RigidBody& body = Crate({}, {1, 1, 1});
    body.useGravity = false;
    BoxCollider& part = Block({4, 0, 0}, {1, 1, 1});
    part.Owner().SetParent(&body.Owner());
    EXPECT_EQ(part.AttachedBody(), &body);
    // Two equal cubes at 0 and 4 balance at 2; after the move below, those at 0 and 6 balance at
    // 3.
    EXPECT_NEAR(body.CenterOfMass().x, 2, 1e-5);

    part.Owner().SetLocalPosition({0, 0, 6});
    body.SetPosition({0, 10, 0});
    EXPECT_NEAR(body.CenterOfMass().z, 3, 1e-5);
    // No frame has run since the move, so the query must already find the part at its new place.
    // Its top is at 10.5 and the ray reaches down to 10.
    EXPECT_TRUE(Physics::Raycast({0, 20, 6}, -kUp, 10));

    // Only the body goes; the part keeps its collider and its place, and belongs to no body from
    // then on.
    body.DestroyNow();
    world.RunFrames(2);
    EXPECT_EQ(part.AttachedBody(), nullptr);
    EXPECT_TRUE(Physics::Raycast({0, 20, 6}, -kUp, 10));
}

TEST(RigidBody, AKinematicBodyStaysPutAndLosesItsSpeed) {
    TestWorld world;
    RigidBody& crate = Crate({});
    world.RunSeconds(0.5);
    const Point frozen = crate.SetKinematic(true).Position();
    crate.AddForce({0, 100, 0}, ForceMode::Impulse);
    world.RunSeconds(0.5);
    EXPECT_EQ(crate.Owner().Position(), frozen);
    // The speed from half a second of falling and the impulse are both gone, so the next step
    // starts from zero and adds just one step of gravity.
    EXPECT_EQ(crate.SetKinematic(false).Velocity(), Vec3{});
    world.RunFrames();
    EXPECT_NEAR(crate.Velocity().y, -9.81 * 0.02, 1e-5);
}

TEST(RigidBody, AnInterpolatedObjectMovesEvenlyBetweenStepsAndCarriesNestedBodiesOnlyForShow) {
    TestWorld world;
    RigidBody& carrier = Crate({});
    RigidBody& nested = Crate({5, 0, 0});
    nested.Owner().SetParent(&carrier.Owner());
    carrier.useGravity = nested.useGravity = false;
    carrier.interpolate = true;
    carrier.SetVelocity({0, 0, 10});
    world.RunFrames(3);
    for (int frame = 0; frame < 40; ++frame) {
        const Point before = carrier.Owner().Position();
        // Most frames of 0.007 seconds contain no step. Without interpolation the object would
        // stand still and then jump by 0.2 instead of moving 0.07 each time.
        world.world.RunFrame(0.007);
        ASSERT_NEAR(carrier.Owner().Position().z - before.z, 0.07, 1e-4);
    }
    // The nested object rides along with its parent on show, but its body was never pushed.
    EXPECT_LT(Distance(nested.Position(), {5, 0, 0}), 1e-6);
}

TEST(RigidBody, TwoRunsWithOneSeedEndAlikeBitForBit) {
    const auto run = [](std::uint64_t seed) {
        TestWorld world({.seed = seed});
        Ground();
        const Cart cart({0, 0, -12});
        cart.body->SetVelocity({0, 0, 15});
        std::vector<RigidBody*> bodies{cart.body};
        for (int i = 0; i < 25; ++i) bodies.push_back(&Crate(Point(0, 3, 0) + Random().InsideUnitSphere() * 2.5f));
        world.RunSeconds(3);
        std::vector<std::pair<Point, Quat>> poses;
        for (const RigidBody* body : bodies) poses.emplace_back(body->Position(), body->Rotation());
        return poses;
    };
    // Poses are compared exactly. The seed also places the crates, so another seed must give
    // another result.
    EXPECT_TRUE(run(7) == run(7));
    EXPECT_FALSE(run(7) == run(8));
}

}  // namespace
}  // namespace ll
