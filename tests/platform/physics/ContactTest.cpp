/*
 * Throws crates at walls and trigger zones and checks which contact calls arrive, how often and
 * with what data. A ContactLog on an object records the calls it gets as text, counts the stays
 * and keeps the first impact. The tests cover solid hits, triggers, calls that change the
 * colliders involved, and layers that let things pass.
 */
#include <gmock/gmock.h>

#include "platform/physics/Physics.h"
#include "tests/support/TestPhysics.h"

namespace ll {
namespace {

using namespace solids;
using testing::ElementsAre;
using testing::IsEmpty;

// Without gravity the crate keeps its height and speed, so where it is and when it hits follow
// from the start and speed alone.
RigidBody& Missile(const Point& start, float speed, float mass = 10) {
    RigidBody& crate = Crate(start, {1, 1, 1}, mass);
    crate.useGravity = false;
    crate.SetVelocity({0, 0, speed});
    return crate;
}

TEST(Contact, AnImpactArrivesWholeInOneCallHoweverManyCollidersShareIt) {
    for (const float speed : {3.0f, 20.0f, 66.0f}) {
        TestWorld world;
        BoxCollider& wall = Block({0, 0, 5.5}, {20, 20, 1});
        RigidBody& body = Missile({-1, 0, 0}, speed, 1000);
        Object& part = Block({1, 0, 0}, {1, 1, 1}).Owner();
        // As a child of the body the block becomes part of it, so two colliders strike the wall
        // together.
        part.SetParent(&body.Owner());
        const auto& log = body.Owner().Add<ContactLog>();
        const auto& partLog = part.Add<ContactLog>();
        const auto& wallLog = wall.Owner().Add<ContactLog>();
        // Stops at the first call, so the log still holds the first impact alone.
        ASSERT_TRUE(world.RunUntil([&] { return !log.calls.empty(); }, 3));

        EXPECT_THAT(log.calls, ElementsAre("enter"));
        EXPECT_THAT(wallLog.calls, ElementsAre("enter"));
        // The impulse is mass times the change in speed, about -20,000 for a speed of 20. The
        // margin of 1000 allows for 1 of leftover speed.
        EXPECT_NEAR(log.impact.impulse.z, -1000 * speed, 1000);
        // Two equal cubes hit side by side, so the child's own log gets about half of the whole.
        EXPECT_NEAR(partLog.impact.impulse.z / log.impact.impulse.z, 0.5, 0.1);
        EXPECT_EQ(wallLog.impact.impulse, -log.impact.impulse);
        // This is the speed from before the hit, taken as the other's velocity minus the body's
        // own.
        EXPECT_NEAR(log.impact.relativeVelocity.z, -speed, 1e-3);
        EXPECT_NEAR(log.firstContact.point.z, 5, 0.05);
        EXPECT_NEAR(log.firstContact.normal.z, -1, 1e-3);
        EXPECT_EQ(&log.impact.OtherObject(), &wall.Owner());
        EXPECT_EQ(&wallLog.impact.OtherObject(), &body.Owner());

        world.RunFrames(2);
        // Pulls the body off the wall. Both colliders part from it, but a single exit must arrive.
        body.SetVelocity({0, 0, -5});
        world.RunFrames(5);
        EXPECT_THAT(log.calls, ElementsAre("enter", "exit"));
        EXPECT_GT(log.stays, 0);
    }
}

TEST(Contact, ATriggerReportsAPassageToBothSidesAndStopsNothing) {
    TestWorld world;
    const auto& zoneLog = Block({0, 0, 3}, {4, 4, 1}).SetTrigger(true).Owner().Add<ContactLog>();
    RigidBody& body = Missile({}, 5);
    const auto& bodyLog = body.Owner().Add<ContactLog>();
    auto& deaf = body.Owner().Add<ContactLog>();
    deaf.SetEnabled(false);
    world.RunSeconds(1.5);
    EXPECT_THAT(zoneLog.calls, ElementsAre("trigger enter", "trigger exit"));
    EXPECT_EQ(bodyLog.calls, zoneLog.calls);
    // The unit crate touches the zone while its centre goes from z = 2 to 4. At speed 5 that takes
    // 0.4 seconds or 20 steps of 0.02, the first of which is the enter.
    EXPECT_NEAR(zoneLog.stays, 19, 1);
    EXPECT_THAT(deaf.calls, IsEmpty());
    EXPECT_FLOAT_EQ(body.Velocity().z, 5);
}

TEST(Contact, ATriggerWithoutABodyEntersWhenItIsMovedOrSwitchedOnEvenBetweenTwoSteps) {
    TestWorld world;
    Block({}, {1, 1, 1});
    Object& zone = Block({5, 0, 0}, {1, 1, 1}).SetTrigger(true).Owner();
    const auto& log = zone.Add<ContactLog>();
    world.RunFrames(2);
    zone.SetPosition({0.5, 0, 0});
    world.RunFrames(5);
    // Off and on again without a step in between must still come out as an exit and a new enter.
    zone.SetActive(false);
    zone.SetActive(true);
    world.RunFrames(5);
    EXPECT_THAT(log.calls, ElementsAre("trigger enter", "trigger exit", "trigger enter"));
    EXPECT_EQ(log.stays, 0) << "scenery at rest costs nothing";
}

TEST(Contact, ACallMayDoAnythingToTheCollidersInvolved) {
    // These switch off the wall's object or collider, destroy that collider, or destroy the whole
    // thing that hit it. None destroys the wall's object, whose log is read at the end.
    const std::function<void(Collider&, Collider&)> deeds[] = {
        [](Collider& own, Collider&) { own.Owner().SetActive(false); },
        [](Collider& own, Collider&) { own.SetEnabled(false); }, [](Collider& own, Collider&) { own.DestroyNow(); },
        [](Collider&, Collider& other) { other.Owner().Root().DestroyNow(); }};
    for (const bool isTrigger : {false, true}) {
        for (const auto& deed : deeds) {
            TestWorld world;
            Collider& wall = Block({0, 0, 2}, {20, 20, 1}).SetTrigger(isTrigger);
            auto& log = wall.Owner().Add<ContactLog>();
            log.onEnter = [&](Collider& other) { deed(wall, other); };
            Object& body = Missile({}, 10).Owner();
            // A second collider reaches the wall in the same step, so a contact is still due when
            // the deed is done. It must not bring another call.
            Block({2, 0, 0}, {1, 1, 1}).Owner().SetParent(&body);
            world.RunSeconds(1);
            EXPECT_THAT(log.calls, ElementsAre(isTrigger ? "trigger enter" : "enter"));
        }
    }
}

TEST(Contact, TheLayerMatrixAndExcludedLayersLetThingsPass) {
    TestWorld world;
    const Layer wallLayer = Layer::Named("Wall");
    const Layer ghostLayer = Layer::Named("Ghost");
    Physics::SetLayersCollide(wallLayer, ghostLayer, false);
    Block({0, 0, 3}, {40, 4, 1}).Owner().SetLayer(wallLayer);
    RigidBody& plain = Missile({}, 10);
    RigidBody& ghost = Missile({3, 0, 0}, 10);
    ghost.Owner().SetLayer(ghostLayer);
    RigidBody& exempt = Missile({6, 0, 0}, 10);
    exempt.Owner().Require<Collider>().SetExcludedLayers(LayerMask{}.With(wallLayer));
    world.RunSeconds(1);
    // The wall's face is at z = 2.5, which stops the centre of a unit crate at 2. The other two
    // fly on for one second at speed 10.
    EXPECT_NEAR(plain.Position().z, 2, 0.05);
    EXPECT_NEAR(ghost.Position().z, 10, 0.01);
    EXPECT_NEAR(exempt.Position().z, 10, 0.01);
}

}  // namespace
}  // namespace ll
