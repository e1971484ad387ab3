/*
 * Bakes a small piece of road into a navigation tile, places copies of it in a world and lets
 * agents walk over them. The tests cover paths across seams, goals out of reach, pieces that
 * vanish under an agent, agents that only plan, and agents that meet. A destination is worked on
 * when frames run, so each test sets it first and then steps the world.
 */
#include <gtest/gtest.h>

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavTile.h"
#include "tests/support/TestPhysics.h"

namespace ll {
namespace {

// 30.1 has no exact float value, so pieces laid end to end meet at rounded positions and the seams
// have to tolerate that.
constexpr float kLength = 30.1f;
const Bounds kHouse = Bounds::Around({0, 2, 15}, {8, 4, 6});

/// Level ground with a house in the middle, and a wall across the left half of its far end.
Object& PlacePiece(const Point& start) {
    static const Bounds kGround = Bounds::Around({0, -0.5f, kLength / 2}, {30, 1, kLength});
    // The wall reaches from x = -15 to x = 1 over the last metre, which leaves the way open from 1
    // to 15.
    static const Bounds kWall = Bounds::Around({-7, 1, kLength - 0.5f}, {16, 2, 1});
    const auto build = [](Object& root) {
        root.Add<BoxCollider>().SetSize(kGround.Size()).SetCenter(kGround.Center());
        root.AddChild("House", kHouse.Center()).Add<BoxCollider>().SetSize(kHouse.Size());
        root.AddChild("Wall", kWall.Center()).Add<BoxCollider>().SetSize(kWall.Size());
        // The trigger lies across the whole width but is left out of the baked solids, so agents
        // must be able to walk through it.
        root.AddChild("Zone", {0, 1, 5}).Add<BoxCollider>().SetSize({30, 2, 1}).SetTrigger(true);
        // The tile is baked once, in the piece's own coordinates, and shared by all copies. It
        // must use the same boxes as the colliders above, or the mesh and the solid world would
        // disagree.
        static const auto tile = [] {
            TriangleList solid;
            for (const Bounds& box : {kGround, kHouse, kWall}) solid.Append(solids::Box(box.Center(), box.Size()));
            return NavTile::Bake(solid);
        }();
        root.Add<NavSurface>().tile = tile;
    };
    return Build("Piece", build, start);
}

NavAgent& PlaceAgent(const Point& position) {
    return Build(
               "Agent", [](Object& root) { root.Add<NavAgent>(); }, position)
        .Require<NavAgent>();
}

// A pending path counts as not arrived, so the answer does not rest on a distance measured before
// the new path exists.
bool HasArrived(const NavAgent& agent) {
    return !agent.PathPending() && agent.RemainingDistance() <= agent.stoppingDistance;
}

TEST(Navigation, AnAgentWalksRoundHousesAndAcrossSeamsAnywhereOnTheRoad) {
    // At 100,000 a float moves in steps of about 0.008, so the second start shows whether
    // positions keep their precision far from the origin.
    for (const Point& start : {Point{}, Point{0, 0, 100'000}}) {
        TestWorld world;
        for (const float index : {0.0f, 1.0f, 2.0f}) PlacePiece(start + kForward * (index * kLength));
        // The agent starts half a metre up, yet its height is checked from the first frame on, so
        // it has to drop onto the mesh at once.
        NavAgent& agent = PlaceAgent(start + Vec3{0, 0.5f, 2});
        const Point goal = start + Vec3{-1, 0, 2 * kLength + 22};
        agent.SetDestination(goal);
        EXPECT_TRUE(agent.PathPending());

        for (int frame = 0; frame < 1500 && !HasArrived(agent); ++frame) {
            const Point before = agent.Owner().Position();
            world.RunFrames();
            Vec3 local = agent.Owner().Position() - start;
            // A frame lasts 0.02 seconds. The bound is one frame's walk plus 0.11 of slack, which
            // catches jumps at the seams.
            ASSERT_LT(Length(Flat(agent.Owner().Position() - before)), agent.speed * 0.02 + 0.11);
            ASSERT_NEAR(local.y, 0, 1e-3);
            // Folds the position back into a single piece, so z = 45.1 becomes 15. Height 1 puts
            // the point well inside the house's span from 0 to 4, where feet at 0 would sit on its
            // boundary.
            local = {local.x, 1, Repeat(local.z, kLength)};
            ASSERT_FALSE(kHouse.Contains(local));
            ASSERT_FALSE(local.z > kLength - 1 && local.x < 1) << "it went through the wall";
        }
        EXPECT_TRUE(HasArrived(agent));
        EXPECT_LT(Distance(agent.Owner().Position(), goal), 0.05);
    }
}

TEST(Navigation, APathEndsAsNearAsItCanWhenTheGoalIsOutOfReach) {
    TestWorld world;
    std::vector<Point> corners;
    // With no piece in the world there is nothing to start from, which is Invalid rather than
    // Partial.
    EXPECT_EQ(NavMesh::CalculatePath(corners, {}, {0, 0, 5}), NavPathStatus::Invalid);
    PlacePiece({});
    // The second piece begins 5 beyond the end of the first, so the path has to stop at the edge,
    // z = 30.1.
    PlacePiece({0, 0, kLength + 5});
    EXPECT_EQ(NavMesh::CalculatePath(corners, {8, 0, 2}, {8, 0, 45}), NavPathStatus::Partial);
    EXPECT_LT(Distance(corners.back(), {8, 0, kLength}), 0.3);
    EXPECT_EQ(NavMesh::CalculatePath(corners, {8, 0, 2}, {0, 4, 15}), NavPathStatus::Partial) << "the roof";
    EXPECT_LT(corners.back().y, 0.3);
}

TEST(Navigation, RemovingThePieceUnderAnAgentLeavesItStandingUntilAnotherComes) {
    TestWorld world;
    Object& piece = PlacePiece({});
    NavAgent& agent = PlaceAgent({8, 0, 2});
    agent.stoppingDistance = 2;
    agent.SetDestination({8, 0, 25});
    world.RunSeconds(2);
    piece.Destroy();
    world.RunFrames(2);
    // The position is taken two frames after the removal, when the agent should already have lost
    // its path.
    const Point stranded = agent.Owner().Position();
    world.RunSeconds(1);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.Owner().Position(), stranded);

    // The destination is not set again: the agent must remember it, plan anew on the fresh piece
    // and stop 2 short of 25, at z = 23.
    PlacePiece({});
    world.RunSeconds(8);
    EXPECT_TRUE(HasArrived(agent));
    EXPECT_NEAR(agent.Owner().Position().z, 23, 0.05);
}

TEST(Navigation, AnAgentThatOnlyPlansLeavesItsObjectAlone) {
    TestWorld world;
    PlacePiece({});
    NavAgent& agent = PlaceAgent({8, 0, 2});
    agent.updatePosition = agent.updateRotation = false;
    agent.SetDestination({0, 0, 25});
    // Moves only the agent's own idea of where it is. The path must start there while the object
    // stays at (8, 0, 2).
    agent.SetNextPosition({0, 0, 5});
    world.RunFrames();
    // The house blocks the straight line, so the path needs a start, two corners of the house and
    // a goal.
    EXPECT_GE(agent.PathCorners().size(), 4u);
    EXPECT_LT(Distance(agent.PathCorners().front(), {0, 0, 5}), 0.3);
    EXPECT_EQ(agent.Owner().Position(), Point(8, 0, 2));
}

TEST(Navigation, AgentsThatMeetHeadOnStepAside) {
    TestWorld world;
    PlacePiece({});
    NavAgent& north = PlaceAgent({-8, 0, 5});
    NavAgent& south = PlaceAgent({8, 0, 5});
    // They start 16 apart on one line at speed 1 and meet after about 8 seconds, 400 of the 1000
    // frames. Neither has a better side to choose, so this is where they could block each other.
    north.speed = south.speed = 1;
    north.SetDestination({8, 0, 5});
    south.SetDestination({-8, 0, 5});
    for (int frame = 0; frame < 1000; ++frame) {
        world.RunFrames();
        ASSERT_GT(Distance(north.Owner().Position(), south.Owner().Position()), 0.3);
    }
    EXPECT_TRUE(HasArrived(north) && HasArrived(south));
}

}  // namespace
}  // namespace ll
