/*
 * Draws small scenes off screen and checks the colour at chosen places, or the renderer's counts
 * of triangles and meshes. A test places boxes, lights or painters, then SeenAt gives the colour
 * at a world position and Shows compares two colours. The counts describe the last picture drawn,
 * so a test takes a picture first and reads them after it. Most scenes use plain unlit colours,
 * which makes the expected result a simple matter of what is in front. The last tests cover frames
 * handed out in turn, composing on a second thread and saving to disk.
 */
#include <gmock/gmock.h>

#include "platform/render/DebugLines.h"
#include "platform/render/DecalProjector.h"
#include "platform/render/DrawList.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/Occluder.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Quality.h"
#include "platform/render/detail/Gl.h"
#include "tests/platform/render/Stage.h"

namespace ll {
namespace {

using Picture = Stage;

/// Blue in its bottom left quarter, red elsewhere.
SharedTexture CornerMark() {
    Texture texture(16, 16);
    // Row 0 is the bottom one, so a picture drawn upside down would show the blue in the wrong
    // quarter.
    for (int i = 0; i < 16 * 16; ++i) texture.SetPixel(i % 16, i / 16, i % 16 < 8 && i / 16 < 8 ? kPureBlue : kPureRed);
    return Share(std::move(texture));
}

/// The whole texture over an upright rectangle.
void AddRectangle(DrawList& list, const SharedTexture& texture, const Vec2& min, const Vec2& max, const Color& color) {
    // The corners go round the rectangle in order, as a polygon needs, and each texture coordinate
    // matches its corner.
    const DrawList::Vertex corners[] = {
        {min, {0, 0}, color}, {{min.x, max.y}, {0, 1}, color}, {max, {1, 1}, color}, {{max.x, min.y}, {1, 0}, color}};
    list.AddPolygon(texture, corners);
}

// A painter whose work is given by each test. The function must be set before a picture is taken,
// since calling an empty one throws.
struct Poster : Painter {
    bool inWorld = false;
    int order = 0;
    std::function<void(DrawList&)> paint;

    bool PaintsInWorld() const override { return inWorld; }
    int PaintOrder() const override { return order; }
    void Paint(DrawList& list) override { paint(list); }
};

/// Half way up the sky towards -X, so that a post's shadow reaches along +X as far as the post is tall.
void SunFromTheWest() {
    Atmosphere& air = Object::Create("Air").Add<Environment>().atmosphere;
    air.sunElevation = 45;
    air.sunHeading = -90;
}

TEST_F(Picture, NothingIsMirroredOrUpsideDown) {
    AddBox({2, 1, 5}, Vec3(1), Plain(kPureGreen));
    // The textured side is 2 wide around (-2, -1), so its bottom left quarter is centred on (-2.5,
    // -1.5), and the other places tested lie in red quarters.
    AddBox({-2, -1, 5}, {2, 2, 0.1f}, Share(Material{.texture = CornerMark(), .lit = false}));
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        // The middle of the screen is (160, 90), so a box to the right and above must exceed both.
        const Vec3 pixel = camera.WorldToScreen({2, 1, 5});
        EXPECT_GT(pixel.x, 160);
        EXPECT_GT(pixel.y, 90);
        EXPECT_TRUE(Shows(SeenAt({2, 1, 5}), kPureGreen));
        EXPECT_TRUE(Shows(SeenAt({-2.5, -1.5, 5}), kPureBlue));
        EXPECT_TRUE(Shows(SeenAt({-1.5, -1.5, 5}), kPureRed));
        EXPECT_TRUE(Shows(SeenAt({-2.5, -0.5, 5}), kPureRed));
    }
}

TEST_F(Picture, ANegativeScaleDoesNotTurnAMeshInsideOut) {
    // A mirrored scale reverses the winding of the triangles. If that were not undone, the near
    // faces would be dropped as back faces and the green box inside would show.
    AddBox({0, 0, 5}, {-2, 2, 2}, Plain(kPureRed));
    AddBox({0, 0, 5}, Vec3(1), Plain(kPureGreen));
    EXPECT_TRUE(Shows(SeenAt({0, 0, 5}), kPureRed));
}

TEST_F(Picture, AShadowFallsAwayFromTheSunAtEveryQuality) {
    LookDownOnGround();
    SunFromTheWest();
    // The top edge at x = 0.5 is 4 high, so at 45 degrees the shadow ends at 4.5: x = 4 is dark
    // and x = 5 is lit. It is one metre wide, which leaves z = -1 in the sun.
    MeshRenderer& post = AddBox({0, 2, 0}, {1, 4, 1});
    for (int level = 0; level < std::ssize(Quality::Levels()); ++level) {
        Quality::SetLevel(level);
        const Color sunlit = SeenAt({-3, 0, 0});
        EXPECT_LT(Brightness(SeenAt({4, 0, 0})), Brightness(sunlit) - 0.1f) << level;
        EXPECT_TRUE(Shows(SeenAt({5, 0, 0}), sunlit)) << level;
        EXPECT_TRUE(Shows(SeenAt({3, 0, -1}), sunlit)) << level;
    }
    post.castsShadows = false;
    EXPECT_TRUE(Shows(SeenAt({4, 0, 0}), SeenAt({-3, 0, 0})));
}

TEST_F(Picture, AShadowMeshCastsInTheShownMeshsPlace) {
    LookDownOnGround();
    SunFromTheWest();
    MeshRenderer& post = AddBox({0, 2, 0}, {1, 4, 1});
    Mesh aside = *Cube();
    // The post has a scale of 1 along Z, so 3 in the mesh is also 3 in the world and the shadow
    // falls around z = -3.
    for (Vec3& position : aside.positions) position.z -= 3;
    post.shadowMesh = Share(std::move(aside));
    const Color sunlit = SeenAt({-3, 0, 0});
    EXPECT_TRUE(Shows(SeenAt({4, 0, 0}), sunlit));
    EXPECT_LT(Brightness(SeenAt({4, 0, -3})), Brightness(sunlit) - 0.1f);
}

TEST_F(Picture, OnlyCastersWhoseShadowsCanFallInSightAreDrawnIntoTheMap) {
    LookDownOnGround();
    SunFromTheWest();
    TakeScreenshot();
    // Taken before any post exists, so a later rise in this count comes from the posts.
    const std::size_t groundOnly = OffScreenRenderer().GetStatistics().shadowTriangles;

    // Beside the view on the sun's side: unseen itself, its shadow reaches in.
    const Color sunlit = SeenAt({-3, 0, 3});
    const std::size_t seen = OffScreenRenderer().GetStatistics().triangles;
    // Twelve high with its far edge at -19.5, so its shadow reaches to -7.5 and covers the place
    // tested at -9.
    AddBox({-20, 6, 0}, {1, 12, 1});
    EXPECT_LT(Brightness(SeenAt({-9, 0, 0})), Brightness(sunlit) - 0.1f);
    EXPECT_EQ(OffScreenRenderer().GetStatistics().triangles, seen) << "the post is in the picture";
    const std::size_t withPost = OffScreenRenderer().GetStatistics().shadowTriangles;
    EXPECT_GT(withPost, groundOnly);

    // Behind the eye, and beside the view away from the sun: their shadows fall away from it.
    AddBox({6, 3, -20}, {1, 6, 1});
    AddBox({16, 3, 0}, {1, 6, 1});
    TakeScreenshot();
    // The count must be exactly as before: neither new post may add to the shadow map.
    EXPECT_EQ(OffScreenRenderer().GetStatistics().shadowTriangles, withPost);
}

TEST_F(Picture, AFarMeshGivesWayToItsDistantCopies) {
    const auto colored = [](Color color) {
        Mesh mesh = *Cube();
        // White material times vertex colour gives the vertex colour, which tells the copies
        // apart.
        mesh.colors.assign(mesh.positions.size(), color);
        return Share(std::move(mesh));
    };
    MeshRenderer& box = AddBox({0, 0, 5}, Vec3(1), Plain(kWhite));
    // Each copy takes over from its own distance, so 5 shows the mesh itself, 12 the first copy
    // and 24 the second.
    box.standIns = {{.mesh = colored(kPureGreen), .from = 10}, {.mesh = colored(kPureRed), .from = 20}};
    for (const auto& [z, color] : {std::pair{5.0, kWhite}, {12.0, kPureGreen}, {24.0, kPureRed}}) {
        box.Owner().SetPosition({0, 0, z});
        EXPECT_TRUE(Shows(SeenAt({0, 0, z}), color)) << z;
    }

    // A dent is not in the copies, so the dented mesh is drawn at every distance.
    box.OwnMesh().MarkChanged();
    EXPECT_TRUE(Shows(SeenAt({0, 0, 24}), kWhite));
}

TEST_F(Picture, WhatTheFogHidesIsNotDrawn) {
    Object::Create("Air").Add<Environment>().atmosphere.fogEnd = 100;
    const auto trianglesDrawn = [] {
        TakeScreenshot();
        return OffScreenRenderer().GetStatistics().triangles;
    };
    MeshRenderer& box = AddBox({0, 0, 90}, Vec3(4));
    const std::size_t one = trianglesDrawn();
    EXPECT_GT(one, 0u);
    // The near face is now at 108, past the end of the fog at 100, where nothing but fog would be
    // seen.
    box.Owner().SetPosition({0, 0, 110});
    EXPECT_EQ(trianglesDrawn(), 0u);
    // Below the fog's full share, a far backdrop shows through it.
    box.SetMaterial(Share(Material{.fog = 0.6f}));
    // With a share of 0.6 the fog never covers the box fully, so it has to be drawn again at the
    // same distance.
    EXPECT_EQ(trianglesDrawn(), one);
}

TEST_F(Picture, WhatAnOccluderHidesIsLeftOutButStillCastsItsShadow) {
    SunFromTheWest();
    AddBox({0, -2.5, 20}, {100, 1, 100});
    AddBox({0, 0, 10}, {8, 4, 0.4f});
    const auto drawn = [] {
        TakeScreenshot();
        return OffScreenRenderer().GetStatistics();
    };
    // Counted without the box; what it adds is measured next, while there is still no occluder.
    const Renderer::Statistics before = drawn();
    MeshRenderer& box = AddBox({}, Vec3(1));
    const auto show = [&](const Point& place) {
        box.Owner().SetPosition(place);
        return drawn();
    };
    const std::size_t boxTriangles = show({0, 0, 20}).triangles - before.triangles;
    ASSERT_GT(boxTriangles, 0u);

    Object& inWall = Object::Create("Screen");
    inWall.SetPosition({0, 0, 10});
    Occluder& screen = inWall.Add<Occluder>();
    // A little smaller than the wall of 8 by 4, so whatever the occluder hides is hidden by the
    // wall too.
    screen.size = {7.6f, 3.6f};
    // From the origin, a screen reaching 3.8 sideways and 1.8 up at 10 covers 7.6 and 3.6 at 20. A
    // box at height 3.5 reaches 4 and sticks out above, one at 9 sticks out at the side, and the
    // last two are not wholly behind the wall.
    const struct {
        Point place;
        bool isHidden;
    } kCases[] = {{{0, 0, 20}, true},  {{-6, -1, 40}, true}, {{0, 3.5, 20}, false},
                  {{9, 0, 20}, false}, {{0, 0, 5}, false},   {{0, 0, 10}, false}};
    for (const auto& [place, isHidden] : kCases) {
        const Renderer::Statistics seen = show(place);
        EXPECT_EQ(seen.triangles, before.triangles + (isHidden ? 0 : boxTriangles))
            << place.x << " " << place.y << " " << place.z;
        // Hidden from the eye is not hidden from the sun, so the shadow pass must draw the box in
        // every case.
        EXPECT_GT(seen.shadowTriangles, before.shadowTriangles) << place.z;
    }

    // From the far side it hides as well, and it never changes the picture.
    camera.Owner().SetPose({0, 0, 30}, Yaw(180));
    box.Owner().SetPosition({0, 0, 2});
    const Texture hidden = TakeScreenshot();
    EXPECT_EQ(OffScreenRenderer().GetStatistics().triangles, before.triangles);
    screen.SetEnabled(false);
    const Texture whole = TakeScreenshot();
    EXPECT_EQ(OffScreenRenderer().GetStatistics().triangles, before.triangles + boxTriangles);
    // Byte for byte the same picture, with fewer triangles drawn.
    EXPECT_EQ(hidden.bytes, whole.bytes);
}

TEST_F(Picture, ShadowEdgesStandStillWhileTheEyeMovesEvenFarDownTheRoad) {
    const Point far{0, 0, 3e6};
    AddBox(far - kUp * 0.5f, {200, 1, 200});
    AddBox(far + kUp, {0.7f, 2, 0.7f}).Owner().SetRotation(Yaw(25));
    // Straight down and flat, so that a move of one pixel shifts the picture by exactly that.
    camera.orthographic = true;
    // Half the height of the view, so 4.5 metres over 180 rows give the 0.025 metres of one pixel.
    camera.orthographicSize = 2.25f;
    // Smoothing would blend neighbouring pixels and blur the comparison.
    camera.postProcessing = false;
    constexpr float kPixel = 0.025f;
    camera.Owner().SetPose(far + kUp * 8.0f, Euler(90, 0, 0));
    const Texture before = TakeScreenshot();
    camera.Owner().SetPosition(far + Vec3(kPixel, 8, kPixel));
    const Texture after = TakeScreenshot();

    int shaded = 0, changed = 0;
    for (int y = 1; y < before.height; ++y) {
        for (int x = 1; x < before.width; ++x) {
            shaded += !Shows(before.Pixel(x, y), before.Pixel(1, 1));
            // The eye moved one pixel right and up, so a point of the ground now lies one pixel
            // left and down. The loops start at 1 to keep that inside the picture.
            changed += !Shows(before.Pixel(x, y), after.Pixel(x - 1, y - 1));
        }
    }
    // Makes sure that the post and its shadow are in view, or the check for changes would prove
    // nothing.
    EXPECT_GT(shaded, 2000);
    EXPECT_LT(changed, 10);
}

TEST_F(Picture, FogEndsInTheColourOfTheHorizon) {
    // Mountains would stand in front of the plain horizon colour.
    Object::Create("Air").Add<Environment>().atmosphere.mountainHeight = 0;
    const Point far{0, 0, 900};
    const Color horizon = SeenAt(far);
    // The sky higher up must differ, or a sky of one colour would pass the test as well.
    EXPECT_FALSE(Shows(SeenAt({0, 400, 900}), horizon));
    AddBox(far, Vec3(100), Plain(kBlack));
    EXPECT_TRUE(Shows(SeenAt(far), horizon));
    AddBox({0, 0, 10}, Vec3(1), Plain(kBlack));
    // The same pixel shows a near black box unchanged, so the fog depends on distance.
    EXPECT_TRUE(Shows(SeenAt(far), kBlack));
}

TEST_F(Picture, ASpotLightsItsConeAndAPointLightItsRange) {
    LookDownOnGround();
    const Color unlit = SeenAt({});
    auto& light = Object::Create("Lamp").Add<Light>();
    light.Owner().SetPose({0, 2, 0}, Euler(90, 0, 0));
    light.color = kPureRed;
    light.intensity = 3;
    light.range = 5;
    // From 2 metres up, the ground at x = 2 is 2.8 away and within the range of 5, while x = 5 is
    // 5.4 away and beyond it.
    EXPECT_GT(SeenAt({2, 0, 0}).r, unlit.r + 0.05f);
    EXPECT_TRUE(Shows(SeenAt({5, 0, 0}), unlit));
    light.shape = LightShape::Spot;
    EXPECT_GT(SeenAt({}).r, unlit.r + 0.1f);
    // This place is 45 degrees off the axis and outside the cone, though still within range.
    EXPECT_TRUE(Shows(SeenAt({2, 0, 0}), unlit));
}

TEST_F(Picture, GlassBlendsFromBackToFrontAndEmissionNeedsItsKeyword) {
    MeshRenderer& wall = AddBox({0, 0, 9}, Vec3(1), Plain(kBlack));
    wall.OwnMaterial()->SetColor("_EmissionColor", kPureGreen);
    // The emission colour is set, but without its keyword it has no effect.
    EXPECT_TRUE(Shows(SeenAt({0, 0, 9}), kBlack));
    wall.OwnMaterial()->EnableKeyword("_EMISSION");
    // The nearer pane is added first, so drawing in order of creation would blend wrongly.
    AddBox({0, 0, 3}, Vec3(1), Share(Material{.color = kPureRed.WithAlpha(0.5f), .blend = Blend::Alpha, .lit = false}));
    AddBox({0, 0, 6}, Vec3(1),
           Share(Material{.color = kPureBlue.WithAlpha(0.5f), .blend = Blend::Alpha, .lit = false}));
    // Green under half blue is (0, 0.5, 0.5), and half red over that is (0.5, 0.25, 0.25). The
    // other order would leave more blue than red.
    EXPECT_TRUE(Shows(SeenAt({0, 0, 9}), {0.5f, 0.25f, 0.25f}));
}

TEST_F(Picture, AHeldItemShowsInFrontOfANearerWall) {
    AddBox({0, 0, 0.4}, {5, 5, 0.1f}, Plain(kPureRed));
    MeshRenderer& item = AddBox({0, 0, 1}, Vec3(0.3f), Plain(kPureGreen));
    EXPECT_TRUE(Shows(SeenAt({0, 0, 1}), kPureRed));
    // Naming the object is enough to bring it to the front; its place behind the wall does not
    // change.
    camera.heldItems = item.Owner();
    EXPECT_TRUE(Shows(SeenAt({0, 0, 1}), kPureGreen));
}

TEST_F(Picture, AnOutlineSurroundsItsObjectWithoutCoveringIt) {
    auto& outline = AddBox({0, 0, 5}, {2, 2, 0.01f}, Plain(kPureRed)).Owner().Add<Outline>();
    outline.color = kPureGreen;
    // The side of the box ends at x = 1. The default outline is too thin to reach 1.08, and the
    // wide one reaches it but not 1.4.
    EXPECT_FALSE(Shows(SeenAt({1.08, 0, 5}), kPureGreen));
    outline.width = 24;
    EXPECT_TRUE(Shows(SeenAt({1.08, 0, 5}), kPureGreen));
    EXPECT_TRUE(Shows(SeenAt({0.9, 0, 5}), kPureRed));
    EXPECT_FALSE(Shows(SeenAt({1.4, 0, 5}), kPureGreen));
}

TEST_F(Picture, ADecalCoversOnlyWhatFacesItInsideItsBox) {
    AddBox({0, 0, 5.5}, {8, 8, 1}, Plain(kBlack));
    auto& decal = Object::Create("Decal").Add<DecalProjector>();
    decal.material = Share(Material{.texture = CornerMark(), .blend = Blend::Alpha, .lit = false});
    // The box of the decal spans 1 to each side and half a metre before and behind its place, so
    // the wall's face at z = 5 runs through its middle.
    decal.size = {2, 2, 1};
    decal.Owner().SetPosition({0, 0, 5});
    EXPECT_TRUE(Shows(SeenAt({-0.5, -0.5, 5}), kPureBlue));
    EXPECT_TRUE(Shows(SeenAt({0.5, -0.5, 5}), kPureRed));
    EXPECT_TRUE(Shows(SeenAt({1.3, 0, 5}), kBlack));
    // Turned round, the decal still encloses the face but no longer looks at it.
    decal.Owner().SetRotation(Yaw(180));
    EXPECT_TRUE(Shows(SeenAt({0.5, -0.5, 5}), kBlack));
    // Facing the wall again, but its box now ends at 4.5, before the face at 5.
    decal.Owner().SetPose({0, 0, 4}, {});
    EXPECT_TRUE(Shows(SeenAt({0.5, -0.5, 5}), kBlack));
}

TEST_F(Picture, FlaresAndParticlesAreHiddenByWallsButDebugLinesAreNot) {
    // A dark background, so that any brightness comes from the effects.
    AddBox({0, 0, 12}, {40, 40, 1}, Plain(kBlack));
    Object::Create("Flare").Add<LensFlare>().Owner().SetPosition({-2, 0, 8});
    auto& smoke = Object::Create("Smoke").Add<ParticleSystem>();
    smoke.Owner().SetPosition({2, 0, 8});
    smoke.startSpeed = 0;
    RunSeconds(0.5);
    EXPECT_GT(Brightness(SeenAt({-2, 0, 8})), 0.5f);
    EXPECT_GT(Brightness(SeenAt({2, 0, 8})), 0.5f);

    AddBox({0, 0, 5}, {40, 40, 1}, Plain(kBlack));
    // Behind both walls, and still drawn over them.
    DebugLines::Line({-5, 0, 20}, {-1, 0, 20}, kWhite);
    EXPECT_TRUE(Shows(SeenAt({2, 0, 8}), kBlack));
    EXPECT_GT(Brightness(SeenAt({-3, 0, 20})), 0.5f);
    // A debug line lasts for one frame, so after this it must be gone.
    RunFrames();
    EXPECT_TRUE(Shows(SeenAt({-3, 0, 20}), kBlack));
    // The flare is checked only now because, seen from the origin, -2 / 8 and -5 / 20 fall on the
    // same spot, and the end of the line could have lit it.
    EXPECT_TRUE(Shows(SeenAt({-2, 0, 8}), kBlack));
}

TEST_F(Picture, PaintersDrawInOrderAndWithoutACamera) {
    // Without a camera the painters have a black picture to themselves.
    camera.SetEnabled(false);
    auto& top = Object::Create("Top").Add<Poster>();
    // Created first but with the higher order, so it must be painted last.
    top.order = 1;
    top.paint = [](DrawList& list) { AddRectangle(list, nullptr, {0, 0}, {20, 100}, kPureGreen); };
    Object::Create("Bottom").Add<Poster>().paint = [](DrawList& list) {
        AddRectangle(list, CornerMark(), {0, 0}, {100, 100}, kWhite);
    };
    const Texture picture = TakeScreenshot(200, 120);
    // Pixel 19 is the last column under the green strip and 20 the first one beside it, still in
    // the blue quarter that reaches to 50.
    EXPECT_TRUE(Shows(picture.Pixel(19, 25), kPureGreen));
    EXPECT_TRUE(Shows(picture.Pixel(20, 25), kPureBlue));
    EXPECT_TRUE(Shows(picture.Pixel(25, 75), kPureRed));
    EXPECT_TRUE(Shows(picture.Pixel(199, 119), kBlack));
    // The picture had a size of its own, and the world's screen size must be unchanged afterwards.
    EXPECT_EQ(world.ScreenSize(), Vec2(320, 180));
}

TEST_F(Picture, AWorldPainterLiesInItsObjectsPlaneBehindWalls) {
    auto& sign = Object::Create("Sign").Add<Poster>();
    sign.inWorld = true;
    sign.paint = [](DrawList& list) { AddRectangle(list, nullptr, {0, 0}, {2, 1}, kPureGreen); };
    sign.Owner().SetPosition({0, 0, 5});
    // Half the wall's width is 0.6 at a distance of 4, which hides about 0.76 of the sign at 5: x
    // = 0.3 is covered and 1.5 is clear.
    AddBox({0, 0, 4}, {1.2f, 4, 0.1f}, Plain(kPureRed));
    EXPECT_TRUE(Shows(SeenAt({1.5, 0.5, 5}), kPureGreen));
    EXPECT_TRUE(Shows(SeenAt({0.3, 0.5, 5}), kPureRed));
}

TEST_F(Picture, AWorldPainterPastItsDrawDistanceIsNeitherPaintedNorAskedTo) {
    auto& sign = Object::Create("Sign").Add<Poster>();
    int asked = 0;
    sign.inWorld = true;
    // Counts the calls, because a painter that is asked and then discarded would leave the same
    // picture.
    sign.paint = [&asked](DrawList& list) {
        ++asked;
        AddRectangle(list, nullptr, {0, 0}, {2, 1}, kPureGreen);
    };
    sign.Owner().SetPosition({0, 0, 5});
    // The sign is 5 away, so the two limits lie just on either side of it.
    for (const auto& [drawDistance, painted] : {std::pair{4.9f, false}, {5.1f, true}}) {
        SCOPED_TRACE(drawDistance);
        sign.drawDistance = drawDistance;
        asked = 0;
        EXPECT_EQ(Shows(SeenAt({1.5, 0.5, 5}), kPureGreen), painted);
        EXPECT_EQ(asked > 0, painted);
    }
}

TEST_F(Picture, EditedMeshesAreDrawnAnewAndDeadOnesAreFreed) {
    MeshRenderer& box = AddBox({0, 0, 5}, Vec3(1), Plain(kWhite));
    Mesh& mesh = box.OwnMesh();
    EXPECT_TRUE(Shows(SeenAt({0, 0, 5}), kWhite));
    mesh.colors.assign(mesh.positions.size(), kPureGreen);
    for (Vec3& position : mesh.positions) position.x += 2;
    // Comes after the edits to colours and positions: this call tells the renderer that its copy
    // is out of date.
    mesh.MarkChanged();
    EXPECT_TRUE(Shows(SeenAt({2, 0, 5}), kPureGreen));

    const std::size_t held = OffScreenRenderer().GetStatistics().meshesHeld;
    box.Owner().Destroy();
    // Destroy takes effect as frames run, and the picture after that gives the renderer its chance
    // to let the mesh go.
    RunFrames();
    TakeScreenshot();
    EXPECT_EQ(OffScreenRenderer().GetStatistics().meshesHeld, held - 1);
}

TEST_F(Picture, ALongMeshCostsOnlyWhatIsInSightAndKeepsItsSlots) {
    Mesh row;
    for (int cube = -500; cube < 500; ++cube) {
        // The second slot starts with cube 1, so the cubes at x = 0 and below use the first
        // material and those from x = 2 on use the second.
        if (cube == 1) row.slotStarts = {static_cast<std::uint32_t>(row.indices.size())};
        const auto first = static_cast<std::uint32_t>(row.positions.size());
        for (const Vec3& position : Cube()->positions) row.positions.push_back(position + Vec3(2 * cube, 0, 6));
        // Indices count from the first vertex of their own cube, so they are shifted by the
        // vertices already in the row.
        for (const std::uint32_t index : Cube()->indices) row.indices.push_back(first + index);
    }
    auto& renderer = Object::Create("Row").Add<MeshRenderer>(Share(std::move(row)), Plain(kPureRed));
    renderer.SetMaterial(Plain(kPureGreen), 1);
    for (const int x : {-4, -2, 0, 2, 4}) EXPECT_TRUE(Shows(SeenAt(Vec3(x, 0, 6)), x > 0 ? kPureGreen : kPureRed)) << x;
    // A thousand boxes have at least 12,000 triangles, so less than a tenth of the row may be
    // drawn.
    EXPECT_LT(OffScreenRenderer().GetStatistics().triangles, 1200u);

    // An empty mask leaves out every layer.
    camera.cullingMask = {};
    TakeScreenshot();
    EXPECT_EQ(OffScreenRenderer().GetStatistics().triangles, 0u);
}

TEST_F(Picture, EdgesAreSmoothOnlyWithPostProcessing) {
    AddBox({0, 0, 9}, {40, 40, 1}, Plain(kBlack));
    // The tilt makes the edges run across rows and columns of pixels, where smoothing leaves greys
    // between black and white.
    AddBox({0, 0, 5}, {2, 2, 0.01f}, Plain(kWhite)).Owner().SetRotation(Euler(0, 0, 20));
    const auto greyPixels = [] {
        // A grey pixel has three equal bytes, so the count of bytes is divided by 3.
        return std::ranges::count_if(TakeScreenshot().bytes, [](int byte) { return byte > 40 && byte < 215; }) / 3;
    };
    for (const int level : {Quality::kMedium, Quality::kHigh}) {
        Quality::SetLevel(level);
        camera.postProcessing = true;
        EXPECT_GT(greyPixels(), 100) << level;
        camera.postProcessing = false;
        EXPECT_EQ(greyPixels(), 0) << level;
    }
}

TEST_F(Picture, FramesInTurnShowTheFrameBeforeAndSurviveANewScreenSize) {
    MeshRenderer& box = AddBox({0, 0, 5}, Vec3(4), Plain(kPureGreen));
    std::vector<Texture> shown;
    const auto draw = [&](const Color& color) {
        box.SetMaterial(Plain(color));
        // Hands over the picture of the previous call, if there is one, so the first call gives
        // nothing.
        OffScreenRenderer().DrawToPictures([&](const Texture& picture) { shown.push_back(picture); });
    };
    const auto middleOf = [](const Texture& picture) { return picture.Pixel(picture.width / 2, picture.height / 2); };

    draw(kPureGreen);
    EXPECT_TRUE(shown.empty());
    draw(kPureRed);
    draw(kPureBlue);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(Shows(middleOf(shown[0]), kPureGreen));
    EXPECT_TRUE(Shows(middleOf(shown[1]), kPureRed));

    World::Current().SetScreenSize({160, 90});
    draw(kPureGreen);
    ASSERT_EQ(shown.size(), 3u);
    // The frame drawn before the change comes out in its old size.
    EXPECT_EQ(shown[2].width, 320);
    EXPECT_TRUE(Shows(middleOf(shown[2]), kPureBlue));

    // A single picture is whole at once, and leaves nothing to be shown after it.
    EXPECT_TRUE(Shows(middleOf(TakeScreenshot()), kPureGreen));
    draw(kPureRed);
    // If the screenshot had left a frame waiting, this draw would have handed it over as a fourth.
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(Picture, FramesComposedOnAnotherThreadComeWholeAndInTurnWithTheWidgetsOver) {
    ContextThread* const presenter = OffScreenPresenter();
    ASSERT_NE(presenter, nullptr);
    MeshRenderer& box = AddBox({0, 0, 5}, Vec3(4), Plain(kPureGreen));
    Object::Create("Veil").Add<Poster>().paint = [](DrawList& list) {
        AddRectangle(list, nullptr, {0, 0}, {320, 180}, {1, 1, 1, 0.5f});
    };
    // Read on the presenter's thread, from what it composed.
    std::vector<Color> shown;
    const auto draw = [&](const Color& color) {
        box.SetMaterial(Plain(color));
        OffScreenRenderer().DrawToWindow(*presenter, [&shown] {
            std::uint8_t pixel[4] = {};
            // The middle of the 320 by 180 picture, which both the box and the veil cover.
            glReadPixels(160, 90, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
            shown.push_back(Color(pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, 1));
        });
    };
    const std::vector<Color> colors{kPureGreen, kPureRed, kPureBlue, kPureGreen};
    for (const Color& color : colors) draw(color);
    // The list is filled on the other thread without a lock, so it may be read only after this
    // wait. The wait also keeps it alive for as long as callbacks refer to it.
    presenter->Wait();

    ASSERT_EQ(shown.size(), colors.size());
    for (std::size_t frame = 0; frame < colors.size(); ++frame) {
        // Half the veil's white over the box.
        const Color& box = colors[frame];
        // A green box, for example, comes out as (0.5, 1, 0.5).
        const Color veiled(0.5f + box.r / 2, 0.5f + box.g / 2, 0.5f + box.b / 2, 1);
        const Color& seen = shown[frame];
        EXPECT_TRUE(Shows(seen, veiled)) << frame << ": " << seen.r << ", " << seen.g << ", " << seen.b;
    }
}

TEST_F(Picture, SavingWritesAPngOrThrows) {
    const TemporaryDirectory directory;
    SaveScreenshot(directory.Path() + "/view.png");
    // These four bytes open every PNG file.
    EXPECT_THAT(ReadFile(directory.Path() + "/view.png"), testing::StartsWith("\x89PNG"));
    // A missing folder is not created but reported as an error.
    EXPECT_THROW(SaveScreenshot(directory.Path() + "/missing/view.png"), std::runtime_error);
}

}  // namespace
}  // namespace ll
