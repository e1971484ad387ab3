/*
 * Casts rays and spheres at colliders placed at known distances and checks what is hit, how far
 * away and in which order. The first test runs every collider shape through the same numbers, the
 * second narrows one row of blocks with filters, and the last probes a height field. No simulation
 * step is run, so a query has to see colliders as soon as they are placed.
 */
#include <gmock/gmock.h>

#include "platform/physics/Physics.h"
#include "platform/physics/Terrain.h"
#include "tests/support/TestPhysics.h"

namespace ll {
namespace {

using namespace solids;

TEST(Query, RaysAndSpheresMeetEveryScaledShapeFarFromTheOrigin) {
    const auto mesh = CollisionMesh::Make(Box({}, {1, 1, 1}));
    const struct {
        std::function<void(Object&)> shape;
        bool hasInside;
    } cases[] = {{[](Object& root) { root.Add<BoxCollider>(); }, true},
                 {[](Object& root) { root.Add<SphereCollider>(); }, true},
                 {[](Object& root) { root.Add<CapsuleCollider>(); }, true},
                 {[&](Object& root) { root.Add<MeshCollider>().SetSharedMesh(mesh).SetConvex(true); }, true},
                 {[&](Object& root) { root.Add<MeshCollider>().SetSharedMesh(mesh); }, false}};
    for (const auto& [shape, hasInside] : cases) {
        TestWorld world;
        // Neighbouring float values this far out are about 0.008 apart, more than the 0.006
        // allowed below.
        const Point center{3, 0, 100'000};
        Build("Target", shape, center, Yaw(90)).SetLocalScale({2, 2, 2});
        const Point eye = center - kForward * 5.0f;

        // The direction is seven long, yet the distance is in metres: the eye is 5 from the centre
        // and the scaled shape reaches 1 towards it, which leaves 4.
        const auto ray = Physics::Raycast(eye, kForward * 7.0f, INFINITY);
        ASSERT_TRUE(ray);
        EXPECT_NEAR(ray->distance, 4, 0.006);
        EXPECT_NEAR(ray->point.z, center.z - 1, 0.006);
        EXPECT_NEAR(ray->normal.z, -1, 1e-3);
        EXPECT_FALSE(Physics::Raycast(eye, kForward, 3.9f));
        EXPECT_FALSE(Physics::Raycast(eye + kRight * 1.1f, kForward, 10));
        // A ray that starts inside a solid shape does not hit it, while a plain triangle mesh has
        // no inside and is hit on its far side.
        EXPECT_EQ(Physics::Raycast(center, kForward, 10).has_value(), !hasInside);

        EXPECT_NEAR(Physics::SphereCast(eye, 0.5f, kForward, 10).value().distance, 3.5, 0.006);
        // The centre passes 0.1 outside the shape, but a radius of 0.2 still touches it.
        EXPECT_TRUE(Physics::SphereCast(eye + kRight * 1.1f, 0.2f, kForward, 10));

        std::vector<Ref<Collider>> found;
        Physics::OverlapSphere(found, eye, 3.9f);
        EXPECT_EQ(found.size(), 0u);
        Physics::OverlapSphere(found, eye, 4.1f);
        EXPECT_EQ(found.size(), 1u);
    }
}

TEST(Query, FiltersChooseByLayerTriggerAndOwner) {
    TestWorld world;
    const Layer special = Layer::Named("Special");
    Block({0, 0, 8}, {1, 1, 1}).Owner().SetLayer(special);
    Block({0, 0, 2}, {1, 1, 1}).Owner().SetLayer(kIgnoreRaycastLayer);
    Block({0, 0, 4}, {1, 1, 1}).SetTrigger(true);
    const Object& own = Block({0, 0, 6}, {1, 1, 1}).Owner();
    Block({0, 0, 1}, {1, 1, 1}).SetEnabled(false);

    const auto distances = [](const QueryFilter& filter) {
        std::vector<RaycastHit> hits;
        // Near faces lie half a metre before the centres, so the block at 8 is met at 7.5, just at
        // the end of the cast. The disabled one at 1 would give 0.5 and must not appear in any
        // list.
        Physics::SphereCastAll(hits, {}, 0, kForward, 7.5f, filter);
        std::vector<float> found;
        for (const RaycastHit& hit : hits) found.push_back(hit.distance);
        return found;
    };
    using testing::ElementsAre;
    EXPECT_THAT(distances({}), ElementsAre(3.5f, 5.5f, 7.5f));
    EXPECT_THAT(distances({LayerMask::All(), Triggers::Ignore, &own}), ElementsAre(1.5f, 7.5f));
    EXPECT_THAT(distances(LayerMask{}.With(special)), ElementsAre(7.5f));
}

TEST(Query, ATerrainIsSolidAtItsHeights) {
    TestWorld world;
    Build("Terrain",
          [](Object& root) {
              const std::vector<float> heights{0, 0.5f, 1, 0, 0.5f, 1};
              root.Add<Terrain>().terrainData = std::make_shared<TerrainData>(Vec3{20, 4, 10}, 3, heights, SplatMap{});
              root.Add<TerrainCollider>();
          },
          {100, 0, 0});
    // At 15 of 20 metres the height is midway between 0.5 and 1, and 0.75 of the full 4 metres is
    // 3.
    EXPECT_NEAR(Physics::Raycast({115, 10, 5}, -kUp, 20).value().point.y, 3, 1e-4);
    EXPECT_FALSE(Physics::Raycast({115, 10, 11}, -kUp, 20));
    EXPECT_EQ(Terrain::ActiveTerrains().size(), 1u);
}

}  // namespace
}  // namespace ll
