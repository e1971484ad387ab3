/*
 * Tests how cars take damage and are repaired, from single vertices up to whole crashes.
 * DamagedCar is a motionless car whose hits are handed straight to its collision handler, so dents
 * can be checked to the digit on the main thread and with workers. Hits and repairs only take
 * effect over the following frames, which is why the tests run frames before they look. Records of
 * the damage go through Store as text and are saved, broken and loaded again. The last tests drive
 * real cars into walls or strike a van, then compare its meshes with the model's.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/models/cars/CamperLayout.h"
#include "content/vehicles/Cars.h"
#include "platform/math/RandomSource.h"
#include "platform/storage/Store.h"
#include "tests/playtest/TestCars.h"
#include "tests/support/MutatedText.h"
#include "vehicle/core/VEXO.h"
#include "vehicle/feedback/damage/VEXO_Damage.h"
#include "vehicle/feedback/damage/VEXO_DetachablePart.h"
#include "vehicle/feedback/damage/VEXO_ParentConst.h"
#include "vehicle/feedback/lights/VEXO_Light.h"
#include "vehicle/feedback/lights/VEXO_Lights.h"

namespace ll {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Serves both as a vertex and as the default place of a hit, so the first vertex of each plate
// takes the full dent.
const Vec3 kNose{0, 0, 2};
/// At the contact, half way out, at the radius and beyond.
const std::vector<Vec3> kPlate{kNose, {0.375f, 0, 2}, {0.75f, 0, 2}, {0.1f, 1e-30f, -0.0f}};

/// A car that is held still, with three small meshes, a lamp and a damage part at its defaults.
class DamagedCar : public TestCars {
public:
    explicit DamagedCar(bool onWorkers, WorldOptions options = {}) : TestCars(std::move(options)) {
        registry->SetEnabled(false);
        // Set before the car is built, so that its damage part never starts out in the other mode.
        VEXO_SceneManager::SetMultithreadingSupported(onWorkers);
        car = AddCar([this](VEXO_CarController& building) {
            Object& root = building.Owner();
            building.Rigid()->SetKinematic(true);
            // All three plates draw the same shared mesh. A dent therefore has to go into a copy,
            // or it would change the model for everyone who uses it.
            for (int i = 0; i < 3; ++i) plates.emplace_back(root.AddChild("Plate").Add<MeshRenderer>(shared));
            Object& lights = root.AddChild("Lights");
            lights.Add<VEXO_Lights>();
            Object& bulb = lights.AddChild("Lamp", kNose);
            bulb.Add<Light>();
            lamp = bulb.Add<VEXO_Light>();
            damage = root.AddChild("Damage").Add<VEXO_Damage>();
        });
    }

    void Hit(float newtonSeconds, const Point& at = kNose) {
        const ContactPoint contact{at, -kForward};
        // The contact list is a view of a local variable, valid only during this call. The impulse
        // points backwards, as from something struck head-on.
        car->OnCollisionEnter({.collider = ground, .contacts = {&contact, 1}, .impulse = kForward * -newtonSeconds});
    }

    // Goes through the renderer on each call, because a dent can put another mesh in place of the
    // shared one. The plate must still exist.
    const std::vector<Vec3>& Shown(int plate = 0) const { return plates[plate]->GetMesh()->positions; }

    // A fresh snapshot taken from the live damage part. Tests compare two of them to tell whether
    // anything at all has changed.
    DamageData Record() const {
        DamageData record;
        record.Initialize(*damage);
        return record;
    }

    SharedMesh shared = Share(Mesh{.positions = kPlate});
    Ref<VEXO_CarController> car;
    Ref<VEXO_Damage> damage;
    Ref<VEXO_Light> lamp;
    std::vector<Ref<MeshRenderer>> plates;
};

/// Every test here holds on the main thread and with workers.
class Damage : public testing::TestWithParam<bool> {
protected:
    // Long enough for a started dent, repair or load to run to its end in both modes.
    void Settle() { world.RunFrames(12); }

    DamagedCar world{GetParam()};
    // Declared after the world it refers into, since members are initialized in the order of their
    // declaration.
    VEXO_Damage& damage = *world.damage;
};
INSTANTIATE_TEST_SUITE_P(OnWorkers, Damage, testing::Bool());

TEST_P(Damage, IgnoresSoftHitsFilteredLayersAndRepairsOfNothing) {
    // Just too soft to count. The next hit is twenty times as hard, so only the layer filter can
    // be what stops it.
    world.Hit(3749);
    damage.damageFilter = LayerMask::All().Without(kDefaultLayer);
    world.Hit(75000);
    VEXO::Repair(world.car);
    Settle();
    // With nothing to mend, repairNow stays set, whereas it is cleared after the repair of a real
    // dent.
    EXPECT_TRUE(damage.repaired && damage.repairNow && !damage.deformed);
    // Compares the mesh itself rather than its vertices: without damage no copy may be made.
    EXPECT_EQ(world.plates[0]->GetMesh(), world.shared);
}

TEST_P(Damage, DentsFadeToTheRadiusStopAtTheLimitAndAreRepaired) {
    world.Hit(15000);
    EXPECT_EQ(world.Shown(), kPlate) << "not before the next frame";
    Settle();
    for (const int plate : {0, 2}) {
        // The full dent is 0.2, from 2 to 1.8. Half way to the radius of 0.75 it is half as deep,
        // which gives 1.9, and at the radius nothing moves.
        EXPECT_NEAR(world.Shown(plate)[0].z, 1.8f, 1e-5);
        EXPECT_NEAR(world.Shown(plate)[1].z, 1.9f, 1e-5);
        EXPECT_EQ(world.Shown(plate)[2], kPlate[2]);
    }
    EXPECT_EQ(world.shared->positions, kPlate);
    EXPECT_TRUE(damage.deformed && !damage.deformingNow && !damage.repaired);

    world.Hit(1e9f);
    Settle();
    // The limit is measured from the original place and not from the last dent. The vertex already
    // stood at 1.8, yet it stops at 2 - 0.75 = 1.25.
    EXPECT_NEAR(world.Shown()[0].z, 2 - 0.75f, 1e-5);
    EXPECT_TRUE(world.lamp->broken);

    VEXO::Repair(world.car);
    Settle();
    EXPECT_EQ(world.Shown(2), kPlate);
    EXPECT_TRUE(damage.repaired && !damage.repairNow && !world.lamp->broken);
}

TEST_P(Damage, TheLaterOfAHitAndARepairWins) {
    // The repair is still waiting when the first hit arrives, and that hit has to win. The second
    // hit comes one frame later, while the first may still be at work.
    VEXO::Repair(world.car);
    world.Hit(15000);
    world.RunFrames();
    world.Hit(15000);
    Settle();
    for (const int plate : {0, 2}) EXPECT_EQ(world.Shown(plate), damage.damagedMeshData[0].meshVerts);
    // One dent alone would leave the vertex at 1.8. Below 1.7 both hits have counted, and neither
    // was lost to the repair or to the other.
    EXPECT_LT(world.Shown()[0].z, 1.7f);

    world.Hit(15000);
    VEXO::Repair(world.car);
    Settle();
    for (const int plate : {0, 2}) EXPECT_EQ(world.Shown(plate), kPlate);
}

TEST_P(Damage, PushesANearWheelInUntilItComesOff) {
    VEXO_WheelCollider& wheel = *world.car->FrontAxle()->leftWheelCollider;
    const Vec3 place = wheel.Owner().LocalPosition();
    // Each hit lands where the wheel is now and pushes it a third further. After two it is 0.667
    // from its place and still on, and the third brings it to 1 and off.
    for (int hits = 1; hits <= 3; ++hits) {
        world.Hit(75000, wheel.Owner().Position());
        Settle();
        EXPECT_NEAR(Length(wheel.Owner().LocalPosition() - place), static_cast<float>(hits) / 3, 1e-4);
        EXPECT_EQ(wheel.IsAttached(), hits < 3);
    }
    VEXO::Repair(world.car);
    Settle();
    EXPECT_TRUE(wheel.IsAttached());
    EXPECT_EQ(wheel.Owner().LocalPosition(), place);
}

TEST_P(Damage, ARecordBringsBackEveryFloatAndLampExactly) {
    // Uneven numbers give dents without a short decimal form, so a text that rounds its floats
    // would not pass.
    world.Hit(33333, {0.1, 0.07, 2.01});
    Settle();
    const DamageData saved = world.Record();
    ASSERT_THAT(saved.lightData, ElementsAre(true));
    damage.Save();
    // Repairing after the save makes sure that the damage seen later comes from the stored text
    // and not from what was still in memory.
    VEXO::Repair(world.car);
    Settle();
    EXPECT_THAT(Store::GetString("Car_DamageData"),
                testing::StartsWith(R"({"originalMeshData":[{"meshVerts":[{"x":0.0,"y":0.0,"z":2.0},)"));

    damage.Load();
    Settle();
    EXPECT_EQ(world.Record(), saved);
    // Equality takes -0 and 0 for the same number, so the sign of the fourth vertex needs its own
    // check.
    EXPECT_TRUE(std::signbit(damage.originalMeshData[0].meshVerts[3].z));
    EXPECT_EQ(world.Shown(2), saved.damagedMeshData[2].meshVerts);
    EXPECT_FALSE(damage.repaired);
}

TEST_P(Damage, SavingDeletingAndLoadingTakeEffectInOrder) {
    damage.Save();
    damage.Delete();
    damage.Load();
    // The car is switched off before a single frame has run, yet all three requests still have to
    // be carried out, in the order they were made.
    world.car->Owner().SetActive(false);
    Settle();
    EXPECT_THAT(world.log.Lines(LogLevel::Info), ElementsAre("Damage Saved For Car"));
    EXPECT_THAT(world.log.Errors(), ElementsAre("Damage data couldn't found on the vehicle named: Car!"));
}

TEST_P(Damage, AFlawedRecordLogsOneErrorAndChangesNothing) {
    const DamageData before = world.Record();
    // Starts from the undamaged record, with the lamp set to true so that the text contains a
    // "true" to tamper with.
    const auto changed = [&](void (*change)(DamageData&)) {
        DamageData record = before;
        record.lightData = {true};
        change(record);
        return ToJson(record);
    };
    const std::string sound = changed([](DamageData&) {});
    const auto replaced = [&](std::string_view from, std::string_view to) {
        // Swaps the last occurrence of a piece in a copy of the good text. The piece must occur,
        // as replace throws when it is given the position of a failed search.
        return std::string(sound).replace(sound.rfind(from), from.size(), to);
    };
    // Each text comes with a part of the one error it must cause. 1e39 does not fit a float, while
    // 2e30 does but lies absurdly far away. The later cases are well-formed records whose numbers
    // of meshes, vertices, wheels or lamps do not match this car.
    const std::pair<std::string, const char*> cases[] = {
        {sound.substr(0, sound.size() / 2), "couldn't found"},
        {"[1]", "\"originalMeshData\" is missing"},
        {replaced("2.0", "\"2\""), "\"z\" is missing or of the wrong type"},
        {replaced("2.0", "1e39"), "not finite"},
        {replaced("2.0", "2e30"), "far outside"},
        {changed([](DamageData& r) { r.damagedWheelData[0].wheelPosition.x = -1e9f; }), "far outside"},
        {replaced("true", "1"), "neither true nor false"},
        {changed([](DamageData& r) { r.originalMeshData.pop_back(); }), "meshes"},
        {changed([](DamageData& r) { r.damagedMeshData[2].meshVerts.emplace_back(); }), "meshes"},
        {changed([](DamageData& r) { r.damagedWheelData.pop_back(); }), "wheels"},
        {changed([](DamageData& r) { r.lightData.push_back(true); }), "lamps"},
    };
    for (const auto& [text, reason] : cases) {
        world.log.Clear();
        Store::SetString("Car_DamageData", text);
        damage.Load();
        Settle();
        EXPECT_THAT(world.log.Errors(), ElementsAre(HasSubstr(reason)));
        // A record is checked as a whole before it is applied, so a flaw at its very end must not
        // leave the beginning in place.
        EXPECT_TRUE(world.Record() == before && damage.repaired && !damage.deformed) << reason;
    }
}

TEST_P(Damage, AMutatedRecordIsRefusedWithOneErrorOrLeavesACarThatStillRuns) {
    world.Hit(33333);
    Settle();
    const std::string sound = ToJson(world.Record());
    // Let loose and driven at full throttle, so that a record which upsets the physics shows in
    // where the car ends up.
    world.car->Rigid()->SetKinematic(false);
    TestCars::Drive(*world.car, {.throttleInput = 1});

    RandomSource random(5);
    for (int round = 0; round < 200; ++round) {
        const DamageData before = world.Record();
        const std::string text = Mutated(sound, random);
        world.log.Clear();
        Store::SetString("Car_DamageData", text);
        damage.Load();
        Settle();
        // An accepted record logs an info line. Without one the text was refused, which takes
        // exactly one error and a car left as it was before this round.
        if (world.log.Lines(LogLevel::Info).empty()) {
            EXPECT_THAT(world.log.Errors(), SizeIs(1)) << text;
            EXPECT_TRUE(world.Record() == before) << text;
        }
        // Loading must not rewrite or remove the stored text, even when it refuses it.
        EXPECT_EQ(Store::GetString("Car_DamageData"), text);
        // The bound is wide because the car keeps driving through all 200 rounds. It is there to
        // catch cars that are flung away or lose their position altogether.
        ASSERT_LT(Distance(world.car->Owner().Position(), {}), 4000) << text;
    }
}

TEST_P(Damage, FindsTheNearestVertexInTheSpaceItIsGiven) {
    Object& space = Object::Create("Space");
    space.SetPosition({10, 0, 0});
    // In the space that begins at x = 10 this point lies at 0.7, only 0.05 from the vertex at
    // 0.75. The answer comes back in mesh coordinates.
    const Point point{10.7, 0, 2};
    const Task<Vec3> search = damage.NearestVertex(space, *world.plates[0], point);
    ASSERT_TRUE(world.RunUntil([&] { return search.IsDone(); }, 1));
    EXPECT_EQ(search.Result(), kPlate[2]);
    EXPECT_EQ(VEXO_Damage::NearestVertexRaw(space, *world.plates[0], point), kPlate[2]);
}

TEST(DamageRun, WritesNothingMoreOnceItsCarIsSwitchedOffOrDestroyed) {
    // The first two switch off and straight on again, with no frame in between. A run that merely
    // looks now and then whether it is still enabled would miss that.
    const std::function<void(DamagedCar&)> interruptions[] = {
        [](DamagedCar& world) { world.damage->SetEnabled(false), world.damage->SetEnabled(true); },
        [](DamagedCar& world) { world.car->Owner().SetActive(false), world.car->Owner().SetActive(true); },
        [](DamagedCar& world) { world.damage->Owner().DestroyNow(); },
    };
    for (const auto& interrupt : interruptions) {
        DamagedCar world(true);
        world.Hit(15000);
        // Plates are dented one after another. Stopping as soon as the first has changed catches
        // the run half way, before it has written to the last.
        ASSERT_TRUE(world.RunUntil([&] { return world.Shown(0) != kPlate; }, 1));
        interrupt(world);
        world.RunFrames(10);
        EXPECT_EQ(world.Shown(2), kPlate);
        // The reference turns empty once the part is destroyed, which is the third case. Otherwise
        // the part must have gone back to its undamaged state.
        EXPECT_TRUE(!world.damage || (world.damage->repaired && !world.damage->deformed));
    }
}

TEST(DamageRun, GoesOnPastAMeshThatDisappearsAndOutlivesNoCar) {
    DamagedCar world(true);
    world.Hit(15000);
    world.RunFrames();
    // The run has begun but still has this plate ahead of it or in hand. Losing it must not keep
    // the third one from being dented.
    world.plates[0]->Owner().DestroyNow();
    world.RunFrames(10);
    EXPECT_NE(world.Shown(2), kPlate);

    world.Hit(15000);
    world.damage->CheckDamage();
    world.damage->Save();
    world.damage->Load();
    // Dents, a save and a load are all pending when the car goes. The save must still reach Store,
    // and none of them may touch the dead car.
    world.car->Owner().DestroyNow();
    world.RunFrames(10);
    EXPECT_TRUE(Store::HasKey("Car_DamageData"));
    EXPECT_THAT(world.log.Errors(), SizeIs(0));
}

TEST(Octree, SplitsPast5000AndAgreesWithAPlainSearchEvenOutsideItsBox) {
    TestWorld world;
    RandomSource random(3);
    // The two corners only give the tree its box, from -1 to 1. They are not in the tree itself,
    // so a search before the first insertion returns the zero vector.
    const auto& holder = Object::Create("Mesh").Add<MeshRenderer>(Share(Mesh{.positions = {Vec3(-1), Vec3(1)}}));
    VEXO_Octree tree(holder);
    EXPECT_EQ(tree.FindNearestVertex(kUp), Vec3{});

    std::vector<Vec3> vertices;
    while (vertices.size() < 6000) {
        // Up to 5000 vertices stay in the root, and the 5001st splits it. The lower limit set
        // right after that makes the remaining insertions split far deeper.
        EXPECT_EQ(tree.root.IsLeaf(), vertices.size() <= 5000);
        if (vertices.size() == 5001) tree.maxVerticesPerNode = 20;
        // A radius of 1.5 puts some vertices outside the box, and the points searched for go out
        // to 2. Neither may lead to a wrong neighbour.
        tree.Insert(vertices.emplace_back(random.InsideUnitSphere() * 1.5f));
    }
    for (int i = 0; i < 200; ++i) {
        const Vec3 point = random.InsideUnitSphere() * 2.0f;
        EXPECT_EQ(tree.FindNearestVertex(point), NearestOf(vertices, point));
    }
}

// The panel has to be on the car when this is called, since one that has fallen off no longer has
// a parent. Callers therefore keep the reference.
VEXO_DetachablePart& PanelOf(const VEXO_CarController& car, const std::string& name) {
    return car.Owner().Find("Panels/" + name)->Require<VEXO_DetachablePart>();
}

TEST(Panels, LoosenByTheirKindFallOffAndComeBack) {
    TestCars world;
    VEXO_CarController& car = vehicles::Saloon().Instantiate();
    world.RunSeconds(0.5);
    VEXO_DetachablePart& door = PanelOf(car, "Left Door");
    VEXO_DetachablePart& bumper = PanelOf(car, "Front Bumper");
    const Vec3 mount = bumper.Owner().LocalPosition();
    door.OnCollision(10);
    bumper.OnCollision(10);
    // The same blow affects the two differently: the door's joint stays locked, while the bumper
    // is loose enough to swing.
    EXPECT_TRUE(door.strength == 60 && door.Joint()->angularXMotion == JointMotion::Locked);
    EXPECT_TRUE(bumper.strength == 25 && bumper.Joint()->angularXMotion == JointMotion::Limited);

    // A part that may not be detached still loses its strength, which stops at 0, but it never
    // counts as broken.
    door.isDetachable = false;
    door.OnCollision(99);
    EXPECT_TRUE(door.strength == 0 && !door.broken);

    bumper.deactiveAfterSeconds = 1;
    // Repairs the bumper once while it is still lying there and once after it has been switched
    // off. The two seconds after the first repair run past the one-second mark, so a timer left
    // over from the fall would make the bumper vanish again.
    for (const double secondsLying : {0.5, 1.5}) {
        bumper.OnCollision(99);
        world.RunSeconds(secondsLying);
        EXPECT_EQ(bumper.Owner().Parent(), nullptr);
        EXPECT_EQ(bumper.Owner().IsActive(), secondsLying < 1);
        bumper.OnRepair();
        world.RunSeconds(2);
        EXPECT_TRUE(bumper.Owner().IsActive() && bumper.Owner().IsWithin(car.Owner()));
        EXPECT_LT(Length(bumper.Owner().LocalPosition() - mount), 0.01f);
    }
}

TEST(Panels, ACarrierHandsItsChildrenBackWhereverItHasTakenThem) {
    TestWorld world;
    Object& parent = Object::Create("Parent");
    const Ref<VEXO_ParentConst> carrier = parent.AddChild("Carrier").Add<VEXO_ParentConst>();
    const Object& load = carrier->Owner().AddChild("Load", kUp);
    carrier->ParentConstraint().source = parent.AddChild("Leader", {5, 0, 0});
    carrier->ParentConstraint().constraintActive = true;
    world.RunFrames();
    carrier->Restore();
    world.RunFrames();
    EXPECT_FALSE(carrier);
    EXPECT_EQ(load.Parent(), &parent);
    // The carrier has followed its leader to x = 5, and the load sits one above it. Handing the
    // load to the parent must keep that place in the world.
    EXPECT_EQ(load.Position(), Point(5, 1, 0));
}

class Crashes : public testing::Test {
protected:
    /// Drives the car's right front corner into a wall.
    void Crash(VEXO_CarController& car, float speed) {
        // Every crash begins at the origin, so several in a row have the same run-up. A failed
        // ASSERT in here ends only this helper and not the test that called it.
        VEXO::Transport(&car, {}, {});
        world.RunSeconds(1);
        TestCars::Drive(car, {.throttleInput = 1});
        ASSERT_TRUE(world.RunUntil([&] { return car.speed >= speed; }, 60));
        Object& wall = Object::Create("Wall");
        // The wall appears 7 ahead of the car in the car's own direction, wherever it has got to,
        // and turned by 10 degrees so that one front corner meets it first.
        wall.SetPose(car.Owner().TransformPoint({0, 0, 7}), car.Owner().Rotation() * Yaw(-10));
        wall.Add<BoxCollider>().SetSize({20, 8, 2});
        TestCars::Drive(car, {});
        world.RunSeconds(3);
        // Taken away so that the next run-up or drive finds a clear road.
        wall.DestroyNow();
    }

    /// How far the vertex of the mesh drawn by the car's object of that name that moved farthest from the model's has
    /// gone. The body may hang from something that tilts it, so the object is looked for by its name alone.
    static float DeepestDent(const VEXO_CarController& car, std::string_view name, const SharedMesh& model) {
        const auto isNamed = [name](const MeshRenderer* holder) { return holder->Owner().Name() == name; };
        const auto renderers = car.Owner().GetAllInChildren<MeshRenderer>();
        // An object of that name has to exist, as the result of the search is used unchecked. Its
        // vertices must match the model's in number and order, because they are compared index by
        // index.
        const std::vector<Vec3>& shown = VEXO_Damage::VerticesOf(*std::ranges::find_if(renderers, isNamed));
        float deepest = 0;
        for (std::size_t i = 0; i < shown.size(); ++i)
            deepest = std::max(deepest, Length(shown[i] - model->positions[i]));
        return deepest;
    }

    static float DeepestDent(const VEXO_CarController& car, const models::CarBody& body) {
        return DeepestDent(car, "Shell", body.shell);
    }

    static bool HasBrokenLamp(VEXO_CarController& car) {
        return std::ranges::any_of(car.Lights()->lights, [](const VEXO_Light* lamp) { return lamp->broken; });
    }

    TestCars world;
};

TEST_F(Crashes, AWallAt50DentsTheSaloonBreaksALampAndTakesTheBumper) {
    VEXO_CarController& car = vehicles::Saloon().Instantiate();
    const VEXO_DetachablePart& bumper = PanelOf(car, "Front Bumper");
    Crash(car, 50);
    EXPECT_GT(DeepestDent(car, models::SaloonBody()), 0.2f);
    EXPECT_TRUE(HasBrokenLamp(car));
    EXPECT_TRUE(bumper.broken);

    VEXO::Repair();
    world.RunSeconds(1);
    // Exactly 0 and not merely close: a repair puts the original floats back.
    EXPECT_EQ(DeepestDent(car, models::SaloonBody()), 0);
    EXPECT_FALSE(HasBrokenLamp(car) || bumper.broken);
}

TEST_F(Crashes, TheCamperDentsButDrivesStraightAfterTheWorst) {
    VEXO_CarController& van = vehicles::Camper().Instantiate();
    Crash(van, 35);
    EXPECT_GT(DeepestDent(van, models::CamperBody()), 0.1f);
    EXPECT_TRUE(HasBrokenLamp(van));

    for (int crashes = 0; crashes < 5; ++crashes) Crash(van, 120);
    // Dents do not add up without end. Five crashes at 120 must still leave every vertex within
    // 0.31 of the model.
    EXPECT_LT(DeepestDent(van, models::CamperBody()), 0.31f);
    VEXO::Transport(&van, {}, {});
    world.RunSeconds(1);
    TestCars::Drive(van, {.throttleInput = 1});
    // The van is not repaired first. Over 200 units, wheels left crooked by the crashes would pull
    // it sideways by more than the 2 allowed.
    ASSERT_TRUE(world.RunUntil([&] { return van.Owner().Position().z > 200; }, 20));
    EXPECT_NEAR(van.Owner().Position().x, 0, 2);
}

/// Inside the van's cab, where the driver sees: behind the windscreen over the dashboard, and behind the dashboard's
/// back under its top.
bool IsInCab(const Vec3& place) {
    using namespace models::camper;
    const float dashboardTop = kBelt + 0.01f;
    // The windscreen slopes, so its depth depends on the height: half way from belt to roof it
    // lies half way between its foot and the front of the roof.
    const float windscreen = Lerp(kScreenFoot, kCabRoofFront, InverseLerp(kBelt, kCabRoof, place.y));
    // Over the dashboard the cab reaches to the windscreen, below its top only to the instruments.
    // A point exactly on a boundary counts as outside.
    const float front = place.y > dashboardTop ? windscreen : kInstruments.z;
    return std::abs(place.x) < kCabHalfWidth && place.y > kFloor && place.y < kCabRoof && place.z > kCabRear &&
           place.z < front;
}

TEST_F(Crashes, TheVansCabKeepsItsFittingsInPlaceAndNeitherBonnetNorLampsComeIntoIt) {
    VEXO_CarController& van = vehicles::Camper().Instantiate();
    // Held still, the van takes each blow as a dent and stays level, so that the hit points keep
    // their meaning.
    van.Rigid()->SetKinematic(true);
    // So that the bonnet stays on to be looked at.
    van.Damage()->partDamage = false;
    world.RunFrames(5);

    // Collects what could be pushed into the cab from the front: the bonnet's skin first, then the
    // glowing part of every lamp.
    std::vector<Ref<MeshRenderer>> skins{van.Owner().Find("Panels/Bonnet/Skin")->Require<MeshRenderer>()};
    for (const VEXO_Light* lamp : van.Lights()->lights) skins.push_back(lamp->emissiveRenderer);

    // The nose and its corner at the lamps, the bonnet, the bed over the cab where a bough meets it, the windscreen's
    // top corner and the cab's side by the dashboard: each as hard as a hit can be, three times over.
    const Vec3 hits[] = {{0, 0.98f, 2.8f},     {1, 1, 2.7f},       {0.4f, 1.36f, 2.5f}, {0.5f, 2.3f, 2.1f},
                         {1.05f, 2.6f, 2.05f}, {0.9f, 2.1f, 1.6f}, {1.05f, 1.3f, 1.7f}};
    for (const Vec3& hit : hits) {
        for (int time = 0; time < 3; ++time) {
            // The hits are given in the van's own coordinates, but a contact is expected in the
            // world's.
            const ContactPoint contact{van.Owner().TransformPoint(hit), -kForward};
            van.OnCollisionEnter({.collider = world.ground, .contacts = {&contact, 1}, .impulse = kForward * 1e6f});
            world.RunFrames(2);
        }
    }
    world.RunFrames(10);
    // Without real dents the checks below would pass for no reason, so the test stops here if the
    // blows had too little effect.
    ASSERT_GT(DeepestDent(van, models::CamperBody()), 0.29f);

    EXPECT_EQ(DeepestDent(van, "Interior", models::CamperBody().interior), 0);
    EXPECT_EQ(DeepestDent(van, "Steering Wheel", models::CamperBody().steeringWheel), 0);

    for (const MeshRenderer* skin : skins) {
        for (const Vec3& vertex : VEXO_Damage::VerticesOf(skin)) {
            // Goes from the skin's space through the world's into the van's, where the cab's
            // limits are defined.
            const Vec3 place = van.Owner().InverseTransformPoint(skin->Owner().TransformPoint(vertex));
            ASSERT_FALSE(IsInCab(place)) << skin->Owner().Parent()->Name() << " at " << place.x << " " << place.y << " "
                                         << place.z;
        }
    }
}

}  // namespace
}  // namespace ll
