/*
 * Checks the parts of rendering that need no look at pixels: the choice of main camera, the
 * projection to the screen, own and shared meshes and materials, and the counts and paths of
 * particles. The camera, the world and the running of time come from the fixture.
 */
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "tests/platform/render/Stage.h"

namespace ll {
namespace {

using RenderComponents = Stage;

TEST_F(RenderComponents, TheMainCameraIsTheLatestOfTheHighestPriority) {
    Camera& second = Object::Create("Second").Add<Camera>();
    EXPECT_EQ(Camera::Main(), &second);
    camera.priority = 1;
    EXPECT_EQ(Camera::Main(), &camera);
    camera.Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), &second);
    second.Owner().DestroyNow();
    // The fixture's camera is still inactive, so no candidate is left.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderComponents, APlaceIsFoundOnTheScreenFarFromTheOrigin) {
    camera.Owner().SetPose({5, 2, 4e6}, Euler(10, 70, 5));
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        // On a screen of 320 by 180, -0.75 of the half width is pixel 40 and two thirds of the
        // half height is pixel 150; the third value is the depth. Floats at 4e6 are a quarter of a
        // metre apart, so the projection must work relative to the eye.
        const Point place = camera.Owner().TransformPoint({camera.HalfExtentsAt(7) * Vec2{-0.75f, 2 / 3.0f}, 7});
        EXPECT_LT(Length(camera.WorldToScreen(place) - Vec3(40, 150, 7)), 1e-2f);
    }
}

TEST_F(RenderComponents, OwnCopiesLeaveTheSharedAloneAndClonesTakeOnlyLooks) {
    Object& car = Object::Create("Car");
    car.SetPosition({10, 0, 0});
    Object& door = car.AddChild("Door", {1, 0, 0});
    door.Add<Camera>();
    MeshRenderer& original = door.Add<MeshRenderer>(Cube());
    // If this inactive child counted, its place at 60 would pull the centre of the bounds far from
    // the door.
    car.AddChild("Hidden", {50, 0, 0}).Add<MeshRenderer>(Cube()).Owner().SetActive(false);
    original.OwnMaterial()->color = kPureRed;
    original.OwnMesh().positions[0].y = -3;
    EXPECT_EQ(Material::Default()->color, kWhite);
    EXPECT_EQ(Cube()->positions[0].y, -0.5f);

    Object& copy = CloneVisuals(car);
    // Changes made after cloning must not reach the copy, so it stays red and keeps its shape.
    original.OwnMaterial()->color = kPureBlue;
    original.OwnMesh().Clear();
    EXPECT_EQ(copy.Find("Door")->Get<Camera>(), nullptr);
    EXPECT_EQ(copy.Find("Door")->Require<MeshRenderer>().GetMaterial()->color, kPureRed);
    // The door is at 10 + 1, and its mesh now reaches from -3 to 0.5, with its middle at -1.25.
    EXPECT_LT(Distance(RendererBounds(copy).Center(), {11, -1.25, 0}), 1e-4f);
    EXPECT_TRUE(RendererBounds(car).IsEmpty());
}

TEST_F(RenderComponents, AnEmitterKeepsItsRateItsLimitAndItsTrail) {
    auto& smoke = Object::Create("Smoke").Add<ParticleSystem>();
    smoke.variation = smoke.startSpeed = 0;
    smoke.emission.rateOverTime = 30;
    RunSeconds(3);
    // Three seconds emit 90, but a particle lives for one second, so about 30 remain.
    EXPECT_NEAR(smoke.ParticleCount(), 30, 1);

    smoke.Owner().SetPosition({0, 0, 100});
    RunFrames(5);
    std::vector<ParticleSystem::Sprite> sprites;
    smoke.CollectSprites(sprites);
    // Old smoke stays where it was made and new smoke starts at the new place; nothing is strewn
    // along the jump.
    for (const auto& sprite : sprites) EXPECT_TRUE(sprite.position.z == 0 || sprite.position.z == 100);

    smoke.emission.rateOverTime = 1e6f;
    RunFrames();
    EXPECT_EQ(smoke.ParticleCount(), smoke.maxParticles);
    smoke.emission.enabled = false;
    RunSeconds(1.1);
    EXPECT_EQ(smoke.ParticleCount(), 0);
}

TEST_F(RenderComponents, ABurstFliesUnderGravityAndPlaysUntilItsLastParticleDies) {
    auto& sparks = Object::Create("Sparks").Add<ParticleSystem>();
    sparks.looping = false;
    sparks.duration = 0.1f;
    sparks.emission = {.rateOverTime = 0, .burst = 1};
    sparks.variation = sparks.spread = 0;
    sparks.startSpeed = 4;
    sparks.acceleration = {0, -8, 0};
    sparks.Play();
    RunSeconds(0.5);
    // With time stopped, two more seconds must neither move nor age the particle.
    Time::SetScale(0);
    RunSeconds(2);
    std::vector<ParticleSystem::Sprite> sprites;
    sparks.CollectSprites(sprites);
    ASSERT_EQ(sprites.size(), 1u);
    // After half a second, 4 * 0.5 = 2 forward and 8 * 0.25 / 2 = 1 down.
    EXPECT_LT(Distance(sprites[0].position, {0, -1, 2}), 1e-3f);
    // The emitting time of 0.1 is long over, but the particle is alive until a whole second has
    // passed.
    EXPECT_TRUE(sparks.IsPlaying());
    Time::SetScale(1);
    RunSeconds(0.6);
    EXPECT_FALSE(sparks.IsPlaying());
}

}  // namespace
}  // namespace ll
