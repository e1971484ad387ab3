/*
 * Lays skid marks and checks the meshes that come out: where a trail breaks, what the ring drops,
 * how grounds are kept apart and how a worker thread builds the same result. Mark adds one point
 * through the manager and remembers the returned index, which links the next point to it. The mesh
 * is built later, when a frame runs, so quads are counted after RunFrames. The last test leaves
 * the posed car aside and skids a driven one on sand.
 */
#include "content/settings/Surfaces.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/TestInput.h"
#include "tests/vehicle/feedback/PosedCar.h"
#include "vehicle/core/VEXO.h"
#include "vehicle/feedback/effects/VEXO_Skidmarks.h"
#include "vehicle/feedback/effects/VEXO_SkidmarksManager.h"
#include "vehicle/feedback/effects/VEXO_WheelSlipParticles.h"

namespace ll {
namespace {

class Skidmarks : public PosedCar {
protected:
    static VEXO_SkidmarksManager& Manager() { return VEXO_SkidmarksManager::Instance(); }
    static VEXO_Skidmarks& Marks(int ground = 0) { return *Manager().skidmarks.at(ground); }
    static const Mesh& MeshOf(int ground = 0) { return Marks(ground).meshFilter->OwnMesh(); }
    static std::size_t Quads(int ground = 0) { return MeshOf(ground).TriangleCount() / 2; }

    // The returned index goes back in as the previous mark on the next call. An index of -1 means
    // a refused mark, and the next one then starts a new trail. The same index is used whichever
    // ground is asked for.
    int Mark(double z, float intensity = 0.5f, int ground = 0) {
        return last = Manager().AddSkidMark({1, 0, z}, kUp, intensity, 0.3f, last, ground);
    }

    int last = -1;
};

TEST_F(Skidmarks, ATrailGrowsOnlyBySoundStepsOfTheRightLength) {
    // A negative intensity, a zero position and a zero normal are all refused. The last two go
    // past Mark so that they do not touch the remembered index.
    EXPECT_EQ(Mark(1, -0.1f), -1);
    EXPECT_EQ(Marks().AddSkidMark({}, kUp, 1, 1, -1), -1);
    EXPECT_EQ(Marks().AddSkidMark(kRight, {}, 1, 1, -1), -1);
    EXPECT_EQ(Mark(1, 1.7f), 0);
    RunFrames();
    EXPECT_EQ(Quads(), 0u);

    EXPECT_EQ(Mark(2), 1);
    // A step of 0.19 is too short and gives back the old index; 0.21 is enough for a new mark. The
    // jump to 12.5 gets an index but no quad, which leaves two quads from four marks.
    EXPECT_EQ(Mark(2.19), 1);
    EXPECT_EQ(Mark(2.21), 2);
    EXPECT_EQ(Mark(12.5), 3);
    RunFrames();
    ASSERT_EQ(Quads(), 2u);

    const Mesh& mesh = MeshOf();
    // A width of 0.3 around x = 1 gives edges at 0.85 and 1.15, lifted 0.02 off the ground.
    const Vec3 corners[] = {{0.85f, 0.02f, 1}, {1.15f, 0.02f, 1}, {0.85f, 0.02f, 2}, {1.15f, 0.02f, 2}};
    for (int i = 0; i < 4; ++i) EXPECT_LT(Distance(mesh.positions[i], corners[i]), 1e-5f) << i;
    // The intensity of 1.7 is held at 1, thus 255; 0.5 becomes 127.5 and rounds to 128.
    EXPECT_EQ(mesh.colors[0].a, 255);
    EXPECT_EQ(mesh.colors[2].a, 128);
    // Normals worked out afresh from the triangles show their winding: the faces must look up to
    // be seen from above.
    Mesh faces = mesh;
    faces.RecalculateNormals();
    EXPECT_EQ(faces.normals[0], kUp);
}

TEST_F(Skidmarks, TheRingDropsItsOldestAndStaysExactFarDownTheRoad) {
    // This far out a float moves in steps of 0.5, more than the 0.3 between marks, so positions
    // cut down to floats would run together.
    constexpr double kFar = 5e6;
    for (int i = 0; i < 1500; ++i) Mark(kFar + i * 0.3);
    RunFrames();
    // Marks 477 to 1499 remain, which is 1023 points and 1022 quads between them; the bounds check
    // both ends.
    EXPECT_EQ(Quads(), 1022u);
    EXPECT_NEAR(Marks().meshFilter->GetWorldBounds().max.z, kFar + 1499 * 0.3, 1e-3);
    EXPECT_NEAR(Marks().meshFilter->GetWorldBounds().min.z, kFar + 477 * 0.3, 1e-3);
}

TEST_F(Skidmarks, EachGroundKeepsAndCleansItsOwn) {
    for (const double z : {1, 2}) Mark(z);
    // The index comes from ground 0 and means nothing on the empty ground 1, so the mark is
    // refused and a new trail begins with the next.
    EXPECT_EQ(Mark(3, 1, 1), -1);
    for (const double z : {4, 5, 6}) Mark(z, 1, 1);
    for (const double z : {7, 8}) EXPECT_EQ(Mark(z, 1, 99), -1);
    // Cleaning takes one ground; -1 names none and must leave ground 1 alone. Without a number,
    // ground 1 is emptied as well.
    VEXO::CleanSkidmarks(0);
    VEXO::CleanSkidmarks(-1);
    RunFrames();
    EXPECT_EQ(Quads(0), 0u);
    EXPECT_EQ(Quads(1), 2u);
    VEXO::CleanSkidmarks();
    RunFrames();
    EXPECT_EQ(Quads(1), 0u);
}

TEST_F(Skidmarks, AWorkerBuildsTheSameMeshAndOutlivesItsOwnerSafely) {
    for (int i = 1; i < 50; ++i) Mark(i, i / 50.0f);
    RunFrames();
    // A copy, since the mesh itself is cleared and filled again below.
    const Mesh onMainThread = MeshOf();

    VEXO_SceneManager::SetMultithreadingSupported(true);
    Marks().meshFilter->OwnMesh().Clear();
    Marks().updated = true;
    Marks().OnLateFrame();
    ASSERT_TRUE(Marks().asyncDrawing);
    // Added while the worker is busy. It must not show up in the mesh being built, which is
    // compared with the one from before it.
    Mark(50);
    // The finished work has to be collected even though the owner no longer gets frames of its
    // own.
    Marks().Owner().SetActive(false);
    RunFrames();
    EXPECT_FALSE(Marks().asyncDrawing);
    EXPECT_EQ(MeshOf().positions, onMainThread.positions);
    EXPECT_EQ(MeshOf().colors, onMainThread.colors);
    EXPECT_EQ(MeshOf().indices, onMainThread.indices);

    Marks().Owner().SetActive(true);
    Mark(51);
    Marks().OnLateFrame();
    ASSERT_TRUE(Marks().asyncDrawing);
    // The owner goes while its worker is still at work, and a later mark for that ground is
    // refused rather than written to a lost object.
    Marks().Owner().DestroyNow();
    RunFrames(2);
    EXPECT_EQ(Mark(52), -1);
}

TEST_F(Skidmarks, AHandbrakeTurnMarksAndRaisesTheGroundItIsMadeOn) {
    // Centred 1 below zero and 2 thick, the box has its top at height 0.
    Object::Create("Sand").Add<BoxCollider>().SetCenter(-kUp).SetSize({900, 2, 900}).SetMaterial(surfaces::Sand());
    car = vehicles::Saloon().Instantiate();
    // The camera rides along because marks and particles are switched off for a car that is far
    // from it.
    camera->Owner().SetParent(&car->Owner());
    hands::Hold(Key::W);
    ASSERT_TRUE(RunUntil([&] { return car->speed > 50; }, 20));
    hands::Release(Key::W);
    RunSeconds(2);
    // Removes what the start may have left, so the quads counted come from the turn.
    VEXO::CleanSkidmarks();

    hands::Hold(Key::Space);
    hands::Hold(Key::A);
    RunSeconds(1);
    EXPECT_GT(Quads(surfaces::kSand), 40u);
    EXPECT_EQ(Quads(surfaces::kAsphalt), 0u);
    std::map<std::string, int> raised;
    for (VEXO_WheelSlipParticles* cloud : car->Owner().GetAllInChildren<VEXO_WheelSlipParticles>()) {
        raised[cloud->Owner().Name()] += cloud->WheelParticles()->ParticleCount();
    }
    EXPECT_GT(raised["Dust"], 10);
    EXPECT_EQ(raised["Tyre Smoke"], 0);
}

}  // namespace
}  // namespace ll
