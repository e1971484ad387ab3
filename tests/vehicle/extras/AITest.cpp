/*
 * Tests the AI driver at three scales: waypoint loops alone, one car on open ground, and a full
 * city scene. The Driver fixture builds a square loop and a car driven by VEXO_AI, then either
 * calls its planning methods directly or runs frames and reads the resulting inputs and speed. It
 * has no roads until AddRoads is called, so a test can choose when a path becomes possible. The
 * Traffic fixture loads a scene, collects its drivers and gathers the names of objects hit through
 * the shared collision event, which the tests use to judge the driving.
 */
#include <gtest/gtest.h>

#include "content/scenes/City.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavTile.h"
#include "platform/physics/Collision.h"
#include "platform/render/DebugLines.h"
#include "tests/playtest/TestCars.h"
#include "tests/playtest/TestDrive.h"
#include "tests/support/TestInput.h"
#include "tests/support/TestPhysics.h"
#include "vehicle/core/VEXO.h"
#include "vehicle/core/VEXO_Events.h"
#include "vehicle/extras/ai/VEXO_AI.h"
#include "vehicle/extras/ai/VEXO_AIDynamicObstacleAvoidance.h"
#include "vehicle/extras/ai/VEXO_AIWaypointsContainer.h"

namespace ll {
namespace {

using enum VEXO_AI::BehaviourType;

// The waypoints become children of the root in the order given, and that order is the driving
// order the tests index by.
VEXO_AIWaypointsContainer& AddLoop(const std::vector<Vec3>& places) {
    const auto build = [&](Object& root) {
        root.Add<VEXO_AIWaypointsContainer>();
        for (const Vec3& place : places) root.AddChild("Waypoint", place).Add<VEXO_Waypoint>();
    };
    return Build("Loop", build).Require<VEXO_AIWaypointsContainer>();
}

const std::vector<Vec3> kSquare{{0, 0, 100}, {100, 0, 100}, {100, 0, -30}, {0, 0, -30}};

TEST(Waypoints, SmoothingRunsAClosedCurveThroughTheOldOnes) {
    TestWorld world;
    VEXO_AIWaypointsContainer& loop = AddLoop(kSquare);
    loop.smoothingSubdivisions = 0;
    loop.SmoothWaypoints();
    EXPECT_EQ(loop.waypoints.size(), 4u);

    loop.smoothingSubdivisions = 2;
    // Two subdivisions turn 4 points into 8, so old point 1 moves to index 2 and index 7 is the
    // new one between the last and the first. A Catmull-Rom midpoint there gives x = (-100 + 0 + 0
    // - 100) / 16 = -12.5 and z = (30 - 270 + 900 - 100) / 16 = 35, which shows that the curve
    // closes and bulges outwards.
    loop.SmoothWaypoints();
    ASSERT_EQ(loop.waypoints.size(), 8u);
    EXPECT_EQ(loop.Owner().Children().size(), 8u);
    EXPECT_EQ(loop.waypoints[7]->Owner().Name(), "VEXO_Waypoint_7");
    EXPECT_EQ(loop.waypoints[2]->Owner().Position(), Point(kSquare[1]));
    EXPECT_LT(Distance(loop.waypoints[7]->Owner().Position(), {-12.5, 0, 35}), 1e-4);
}

TEST(Waypoints, OnlyThoseAtTheGroundAreLifted) {
    TestWorld world;
    solids::Ground();
    VEXO_AIWaypointsContainer& loop = AddLoop({{0, 0.1f, 0}, {5, 3, 0}});
    // The first point is 0.1 above the ground and ends 1 above it, while the second already hangs
    // at 3 and has to keep its height.
    loop.PlaceWaypointsAboveGround();
    EXPECT_NEAR(loop.waypoints[0]->Owner().Position().y, 1, 1e-5);
    EXPECT_EQ(loop.waypoints[1]->Owner().Position().y, 3);
}

/// A driver with its defaults on open ground.
class Driver : public testing::Test {
protected:
    void AddRoads(TriangleList triangles = solids::Grid(300, 300, 50)) {
        const auto tile = NavTile::Bake(triangles, {}, {.cellSize = 1});
        Build("Roads", [&](Object& root) { root.Add<NavSurface>().tile = tile; });
    }

    // The order of these members matters: the car is added to the world, the loop exists before
    // its driver, and the controller is read from that driver.
    TestCars world;
    VEXO_AIWaypointsContainer& loop = AddLoop(kSquare);
    VEXO_AI& ai = world.AddCarWith<VEXO_AI>();
    VEXO_CarController& car = *ai.CarController();
};

TEST_F(Driver, BrakesWithoutAPathAndDrivesOffWithOne) {
    EXPECT_EQ(ai.inputs->brakeInput, 1);
    EXPECT_EQ(ai.inputs->throttleInput, 0);
    EXPECT_FALSE(world.registry->activePlayerVehicle);
    AddRoads();
    world.RunSeconds(4);
    EXPECT_GT(car.speed, 35);
}

TEST_F(Driver, PicksTheNearestWaypointAheadAndWalksAnyLoopInBoundedTime) {
    EXPECT_EQ(ai.GetClosestWaypoint(), 0) << "the last is nearer, but behind";
    // The car stands at the origin, so 130 m is 100 m to waypoint 0 plus 30 m towards waypoint 1.
    // One lap is 100 + 130 + 100 + 130 = 460 m, so three more laps end at the same point.
    EXPECT_LT(Distance(ai.GetWaypointLookAheadPoint(130), {30, 0, 100}), 0.1);
    EXPECT_LT(Distance(ai.GetWaypointLookAheadPoint(130 + 3 * 460), {30, 0, 100}), 0.1);

    // Removing two of the four waypoints leaves index 3 past the end of the rebuilt list, and the
    // driver has to fall back to 0 instead of reading beyond it.
    ai.currentWaypointIndex = 3;
    for (const int gone : {3, 2}) loop.waypoints[gone]->Owner().DestroyNow();
    loop.GetAllWaypoints();
    world.RunFrames();
    EXPECT_EQ(ai.currentWaypointIndex, 0);

    // With the waypoints all in one place a lap has no length, so a walk that only counts down the
    // remaining distance would never finish.
    for (const VEXO_Waypoint* waypoint : loop.waypoints) waypoint->Owner().SetPosition({0, 0, 3});
    world.RunFrames();
    EXPECT_EQ(ai.GetWaypointLookAheadPoint(50), Point(0, 0, 3));
}

TEST_F(Driver, TakesItsCornerRadiusFromThePath) {
    TriangleList bend;
    // The two strips form a right-angled bend whose inner corner is at (0, 0, 20). Start, corner
    // and target make two 20 m legs, and the circle through them has a radius of 20 * sqrt(2) / 2,
    // about 14.1. A result of 1000 stands for no bend within reach.
    bend.Append(solids::Grid(4, 28, 4), {-2, 0, 10});
    bend.Append(solids::Grid(28, 4, 4), {10, 0, 22});
    AddRoads(bend);
    ai.behaviour = ChaseTarget;
    ai.target = Object::Create("Target");
    ai.target->SetPosition({20, 0, 20});
    world.RunFrames(2);
    EXPECT_NEAR(ai.GetTightestRadiusAhead(36), 14.1, 2);
    EXPECT_EQ(ai.GetTightestRadiusAhead(10), 1000);
}

TEST_F(Driver, LeadsAChasedTargetByAtMostASecond) {
    RigidBody& prey = solids::Crate({});
    prey.SetVelocity({20, 0, 0});
    ai.behaviour = ChaseTarget;
    ai.target = prey.Owner();
    // At 30 m the lead is half a second, 20 * 0.5 = 10 m. The same proportion would give 30 m at
    // 90 m, but the lead stops at one second, 20 m.
    for (const auto& [distance, lead] : {std::pair{30.0, 10.0}, {90.0, 20.0}}) {
        prey.SetPosition({0, 0, distance});
        ai.UpdateDestination();
        EXPECT_NEAR(ai.Agent().Destination().x, lead, 0.05);
    }
}

TEST_F(Driver, HandsTheCarBackAsItWasEvenInTheMiddleOfReversing) {
    ai.SetEnabled(false);
    VEXO_Input& stage = *car.Inputs();
    stage.autoReverse = stage.counterSteering = true;
    car.FrontAxle()->steerSpeed = 1.5f;
    ai.SetEnabled(true);
    EXPECT_TRUE(car.externalControl);
    EXPECT_FALSE(stage.counterSteering);
    EXPECT_EQ(car.FrontAxle()->steerSpeed, 10);

    AddRoads();
    // The block is not part of the baked roads, so the path leads straight into it and the car has
    // to get stuck and reverse. Disabling the driver at that moment checks that nothing from the
    // manoeuvre stays in the player's inputs.
    solids::Block({0, 1, 3.2}, {20, 2, 1});
    ASSERT_TRUE(world.RunUntil([&] { return ai.reverseNow; }, 6));
    ai.SetEnabled(false);
    world.RunSeconds(3);
    EXPECT_TRUE(stage.autoReverse && stage.counterSteering);
    EXPECT_EQ(car.FrontAxle()->steerSpeed, 1.5f);
    hands::Hold(Key::W);
    world.RunSeconds(1);
    EXPECT_GT(car.throttleInput_P, 0.9);
}

TEST_F(Driver, AvoidanceSwervesOnlyFromWhatItIsAboutToHit) {
    const struct {
        const char* what;
        Point place;
        float carSpeed;
        float obstacleSpeed;
        int side;
    } cases[] = {{"ahead on the right", {0.6, 0.5, 7}, 10, 0, -1},
                 {"ahead on the left", {-0.6, 0.5, 7}, 10, 0, 1},
                 {"well to the side", {6, 0.5, 7}, 10, 0, 0},
                 {"pulling away", {0.6, 0.5, 7}, 10, 15, 0},
                 {"at a crawl", {0.6, 0.5, 3}, 0.4f, 0, 0}};
    auto& avoidance = ai.Owner().Add<VEXO_AIDynamicObstacleAvoidance>();
    // The avoidance is about to watch the default raycast layers, so the ground is taken out of
    // them to keep it from counting as an obstacle.
    world.ground->Owner().SetLayer(kIgnoreRaycastLayer);
    avoidance.dynamicObstacleLayers = kDefaultRaycastLayers;
    RigidBody& obstacle = solids::Crate({}, {1.5f, 1, 1});
    avoidance.AddObstacle(&obstacle.Owner());
    // Neither a repeated obstacle nor the driver's own car may enter the list, so three calls
    // leave one entry.
    avoidance.AddObstacle(&obstacle.Owner());
    avoidance.AddObstacle(&car.Owner());
    EXPECT_EQ(avoidance.possibleObstacles.size(), 1u);

    for (const auto& [what, place, carSpeed, obstacleSpeed, side] : cases) {
        obstacle.SetPosition(place);
        obstacle.SetVelocity(kForward * obstacleSpeed);
        car.Rigid()->SetVelocity(kForward * carSpeed);
        avoidance.CalculateAvoidanceInputs();
        // Subtracting the two comparisons gives 1 for right, -1 for left and 0 within the dead
        // band of 0.1. Braking has to go along with swerving and stay off otherwise.
        EXPECT_EQ((avoidance.steerInput > 0.1f) - (avoidance.steerInput < -0.1f), side) << what;
        EXPECT_EQ(avoidance.brakeInput > 0, side != 0) << what;
    }
}

class Traffic : public testing::Test {
protected:
    Traffic() {
        VEXO_Events::OnVEXOCollision.Add(&listener, [this](VEXO_CarController&, const Collision& collision) {
            bumps.push_back(collision.OtherObject().Name());
        });
    }

    /// Sends the other drivers home and sets this one down.
    VEXO_AI& Lone(const Point& position, float yaw) {
        // The vector keeps its references to the destroyed drivers, so a test that calls this
        // again must first shrink it to one entry.
        for (std::size_t i = 1; i < drivers.size(); ++i) drivers[i]->Owner().Root().DestroyNow();
        VEXO::Transport(drivers[0]->CarController(), position, Yaw(yaw));
        drivers[0]->BehaviorChanged();
        return *drivers[0];
    }

    TestDrive drive{"demo-city-ai", {.authoring = true}};
    std::vector<Ref<VEXO_AI>> drivers = FindAllInScene<VEXO_AI>();
    Tracked listener;
    std::vector<std::string> bumps;
};

TEST_F(Traffic, FourDriversFinishFiveLapsWithoutTouchingAnything) {
    ASSERT_EQ(drivers.size(), 4u);
    std::array<float, 4> turned{};
    std::array<Vec3, 4> last{};
    // The loop ends when the slowest driver has done 1800 degrees or the time runs out; the check
    // after it tells these two apart.
    for (float seconds = 0; std::ranges::min(turned) < 5 * 360 && seconds < 400; seconds += TestDrive::kFrame) {
        drive.Step({.handbrake = 1});
        for (std::size_t i = 0; i < drivers.size(); ++i) {
            const Vec3 place = drivers[i]->Owner().Position().ToVec3();
            // Adds up the angle swept about the scene's origin since the last step, with the sign
            // turned so that the drivers' direction of travel counts upwards.
            turned[i] -= SignedAngle(std::exchange(last[i], place), place, kUp);
        }
        ASSERT_TRUE(bumps.empty()) << bumps.front() << " was hit after " << seconds << " s";
    }
    EXPECT_GE(std::ranges::min(turned), 5 * 360);
    EXPECT_FALSE(DebugLines::Segments().empty());
}

TEST_F(Traffic, ItIsTheAvoidanceThatGetsADriverRoundTheBreakdown) {
    // The run with avoidance has to come first: the list of bumps is not cleared in between, and
    // this run is the one expected to leave it empty.
    for (const bool avoids : {true, false}) {
        VEXO_AI& ai = Lone({-70, 0, -city::kRingHalfSize.y}, 90);
        drivers.resize(1);
        if (!avoids) ai.Owner().Require<VEXO_AIDynamicObstacleAvoidance>().dynamicObstacleLayers = {};
        drive.HoldUntil(
            {}, [&] { return !bumps.empty() || ai.Owner().Position().x > city::kBreakdown.x + 20; }, 20);
        EXPECT_EQ(bumps.empty(), avoids);
        EXPECT_EQ(ai.Owner().Position().x > city::kBreakdown.x, avoids);
    }
}

TEST_F(Traffic, ADriverPutAgainstAWallFreesItself) {
    solids::Block({-40, 1, -73}, {30, 2, 1});
    VEXO_AI& ai = Lone({-40, 0, -70.1}, 175);
    // HoldUntil returns the time it took, so a result below the limit means that the condition was
    // met and not that time ran out.
    EXPECT_LT(drive.HoldUntil(
                  {}, [&] { return ai.reverseNow; }, 10),
              10);
    EXPECT_LT(drive.HoldUntil(
                  {}, [&] { return ai.Owner().Position().x > 60; }, 40),
              40);
}

TEST_F(Traffic, FollowersAndChasersReachAMovingTarget) {
    VEXO_AI& ai = Lone({}, 0);
    drivers.resize(1);
    for (const auto behaviour : {FollowTarget, ChaseTarget}) {
        Lone({70, 0, -62}, 270);
        // From the high street up the cross street, a corner that the driver has to find its own way round.
        RigidBody& prey = solids::Crate({3, 1, -40}, {0.1f, 0.1f, 0.1f});
        // Without a collider or gravity the target glides at a steady height and the car cannot
        // push it away when it arrives.
        prey.Owner().Require<Collider>().SetEnabled(false);
        prey.useGravity = false;
        prey.SetVelocity({0, 0, 2.5f});
        ai.behaviour = behaviour;
        ai.target = prey.Owner();
        const auto hasArrived = [&] {
            return behaviour == FollowTarget ? ai.stopNow : Distance(ai.Owner().Position(), prey.Position()) < 3;
        };
        EXPECT_LT(drive.HoldUntil({}, hasArrived, 30), 30) << (behaviour == FollowTarget ? "following" : "chasing");
    }
}

}  // namespace
}  // namespace ll
