/*
 * Exercises the framework around the car: how parts find their controller, how the registry lists
 * cars and picks the player's, and how the static calls, settings and helpers behave. A test makes
 * its world first, then adds a bare car with chosen parts, a complete test car or plain objects,
 * and lets frames run where a change needs time to take effect. Results are read from the car, the
 * registry or the world's log. Registry, events and settings are reached through static calls, so
 * they are shared state and the order of steps within a test matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/AudioFilters.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "tests/playtest/TestCars.h"
#include "vehicle/addons/VEXO_Nos.h"
#include "vehicle/chassis/VEXO_Axles.h"
#include "vehicle/core/VEXO.h"
#include "vehicle/core/VEXO_AudioSource.h"
#include "vehicle/core/VEXO_Events.h"
#include "vehicle/core/VEXO_GetAssetPath.h"
#include "vehicle/core/VEXO_GetBounds.h"
#include "vehicle/core/VEXO_RuntimeSettings.h"
#include "vehicle/core/VEXO_TransportOnTrigger.h"
#include "vehicle/drivetrain/VEXO_Differential.h"
#include "vehicle/drivetrain/VEXO_Engine.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"
#include "vehicle/extras/ai/VEXO_AI.h"

namespace ll {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

VEXO_CarController& BareCar(const std::function<void(Object&)>& addParts) {
    // The controller is on the root before addParts runs, so the parts added there have it among
    // their parents. Callers make their world before calling this.
    const auto build = [&](Object& root) {
        root.Add<VEXO_CarController>();
        addParts(root);
    };
    return Build("Car", build).Require<VEXO_CarController>();
}

TEST(Parts, RegisterHoweverDeepOrInactiveAndAreLookedUpAgainOnceDestroyed) {
    TestWorld world;
    VEXO_CarController& car = BareCar([](Object& root) {
        Object& bay = root.AddChild("Bay");
        bay.AddChild("Deep").Add<VEXO_Engine>();
        bay.SetActive(false);
    });
    ASSERT_NE(car.Engine(), nullptr);
    car.Engine()->Owner().DestroyNow();
    EXPECT_EQ(car.Engine(), nullptr);

    Object& spare = car.Owner().AddChild("Spare");
    spare.SetActive(false);
    // This lookup finds nothing, and the next one must still find the engine added in between: an
    // empty result may not be remembered as final.
    EXPECT_EQ(car.Engine(), nullptr) << "nothing on it yet";
    const auto& engine = spare.Add<VEXO_Engine>();
    EXPECT_EQ(car.Engine(), &engine);
}

TEST(Parts, WithoutWhatTheyNeedDisableThemselves) {
    TestWorld world;
    auto& stray = Object::Create("Stray").Add<VEXO_Engine>();
    EXPECT_FALSE(stray.IsEnabled());
    // Initialising without a car is reported too. The log therefore holds two errors in this
    // order, one from the failed search and one from this call.
    stray.Initialize(nullptr);
    EXPECT_THAT(world.log.Errors(),
                ElementsAre("Couldn't find VEXO_CarController in parent, this component named Stray is disabled!",
                            testing::StartsWith("This component named Stray (VEXO_Engine) is missing")));

    world.log.Clear();
    // Now the controller exists, but the engine and the wheels that these two parts work with do
    // not. They switch themselves off without logging an error.
    const Object& root = BareCar([](Object& car) {
                             car.AddChild("Nos").Add<VEXO_Nos>();
                             car.AddChild("Axle").Add<VEXO_Axle>();
                         }).Owner();
    EXPECT_FALSE(root.GetInChildren<VEXO_Nos>()->IsEnabled());
    EXPECT_FALSE(root.GetInChildren<VEXO_Axle>()->IsEnabled());
    EXPECT_THAT(world.log.Errors(), IsEmpty());
}

TEST(CarController, WithoutPartsRunsAndStaysFinite) {
    TestWorld world;
    VEXO_CarController& car = BareCar([](Object&) {});
    car.StartEngine();
    world.RunFrames(3);
    // Nothing added a rigid body to this car, yet one is there. The ratio falls back to 1 rather
    // than 0, so that it stays neutral as a factor.
    EXPECT_NE(car.Rigid(), nullptr);
    EXPECT_EQ(car.differentialRatio, 1);
    EXPECT_EQ(car.producedDifferentialTorque + car.maximumSpeed + car.gearInput_V, 0);
    EXPECT_FALSE(car.IsGrounded() || car.engineRunning);
}

TEST(CarController, FindsFrontAndRearWhateverTheOrderOfItsAxles) {
    TestCars world;
    VEXO_CarController& car = world.AddCar();
    // Turning the list round shows that front and rear do not follow from its order. Once an axle
    // is gone, both lookups give null, so callers have to check for it.
    std::ranges::reverse(car.AxleManager()->Axles());
    EXPECT_EQ(car.FrontAxle()->Owner().Name(), "Front Axle");
    EXPECT_EQ(car.RearAxle()->Owner().Name(), "Rear Axle");
    car.AxleManager()->Axles().pop_back();
    EXPECT_EQ(car.FrontAxle(), nullptr);
    EXPECT_EQ(car.RearAxle(), nullptr);
}

TEST(CarController, AveragesOverMissingWheelsAndOnlyActiveDifferentials) {
    TestCars world;
    VEXO_CarController& car = world.AddCar([](VEXO_CarController& building) {
        // The spare differential is on an inactive object: it counts among the car's differentials
        // but must not influence the ratio, which stays at 4.40.
        Object& spare = building.Owner().AddChild("Spare");
        spare.Add<VEXO_Differential>().connectedAxle = building.FrontAxle();
        spare.SetActive(false);
    });
    EXPECT_EQ(car.Differentials().size(), 2u);
    EXPECT_EQ(car.ActiveDifferentials(), 1);
    EXPECT_NEAR(car.differentialRatio, 4.40f, 0.01f);
    EXPECT_NEAR(car.maximumSpeed, 240, 0.01f);

    car.AllWheelColliders()[0]->GetWheelCollider().SetEnabled(false);
    // The wheel that is switched off adds a radius of 0 but still counts in the divisor: 3 * 0.34
    // / 4 is 0.255.
    EXPECT_FLOAT_EQ(car.GetAverageWheelRadius(car.BrakedAxles()), 3 * 0.34f / 4);
}

TEST(CarController, WithoutControlBrakesAsItsInputStageSays) {
    TestCars world;
    VEXO_CarController& car = world.AddCar();
    TestCars::Drive(car, {.throttleInput = 1, .steerInput = 1});
    world.RunFrames(2);
    car.canControl = false;
    // The first pass asks for the handbrake and the second for the foot brake, so the second also
    // shows that the handbrake is let go again. The bool compares as 0 or 1 with the input.
    for (const bool brake : {false, true}) {
        car.Inputs()->applyBrakeOnDisable = brake;
        car.Inputs()->applyHandBrakeOnDisable = !brake;
        world.RunFrames();
        EXPECT_EQ(car.brakeInput_P, brake);
        EXPECT_EQ(car.handbrakeInput_P, !brake);
        EXPECT_EQ(car.throttleInput_P + car.steerInput_P, 0);
    }
}

TEST(Registry, IsMadeOnceOnDemandAndAppliesTheSettings) {
    TestWorld world;
    // This has to come before the first Instance() call, because making the registry is what
    // applies the settings to the clock.
    VEXO_Script::VEXOSettings().fixedTimeStep = 0.01f;
    EXPECT_EQ(&VEXO_SceneManager::Instance(), &VEXO_SceneManager::Instance());
    ASSERT_EQ(RootObjects().size(), 1u);
    EXPECT_EQ(RootObjects()[0]->Name(), "VEXO_SceneManager");
    EXPECT_EQ(Time::StepSize(), 0.01f);
    EXPECT_EQ(Time::TargetFrameRate(), 120);
}

TEST(Registry, MakesTheLastCarThePlayersAndSaysSoOnce) {
    TestCars world;
    const Tracked listener;
    std::vector<const VEXO_CarController*> announced;
    VEXO_Events::OnVehicleChangedToVehicle.Add(&listener, [&](VEXO_CarController& car) { announced.push_back(&car); });
    VEXO_CarController& first = world.AddCar();
    VEXO_CarController& second = world.AddCar({}, {10, 0, 0});
    // Exactly one entry for each car: a repeated announcement would lengthen the list.
    EXPECT_THAT(announced, ElementsAre(&first, &second));

    // An inactive car leaves the list but remains the player's. Only the explicit deregistration
    // below takes that role and the control away.
    second.Owner().SetActive(false);
    EXPECT_THAT(world.registry->allVehicles, ElementsAre(&first));
    EXPECT_EQ(world.registry->activePlayerVehicle, &second);

    VEXO::DeRegisterPlayerVehicle();
    EXPECT_FALSE(second.canControl);
    // With this off, the car that comes back is listed again without becoming the player's.
    world.registry->registerLastVehicleAsPlayer = false;
    second.Owner().SetActive(true);
    EXPECT_THAT(world.registry->allVehicles, ElementsAre(&first, &second));
    EXPECT_EQ(world.registry->activePlayerVehicle, nullptr);
    // No car is named and the player has none, so the call has nothing to repair and must simply
    // return.
    VEXO::Repair();
}

TEST(Registry, ListsAnAiCarWithoutMakingItThePlayers) {
    TestCars world;
    VEXO_CarController& car = *world.AddCarWith<VEXO_AI>().CarController();
    // Spawning alone does not list an AI car. The two events do the listing and the removal, so
    // whoever spawns or destroys such a car has to raise them.
    EXPECT_THAT(world.registry->allVehicles, IsEmpty());
    VEXO_Events::Event_OnVEXOAISpawned(car);
    EXPECT_THAT(world.registry->allVehicles, ElementsAre(&car));
    EXPECT_EQ(world.registry->activePlayerVehicle, nullptr);
    VEXO_Events::Event_OnVEXOAIDestroyed(car);
    EXPECT_THAT(world.registry->allVehicles, IsEmpty());
}

TEST(Registry, UsesWorkersAfterASecondUnlessTheSettingsForbidIt) {
    for (const bool allowed : {true, false}) {
        // Each pass needs a new world, because support for workers is only settled about one
        // second after the start: not yet at 0.9 seconds, but by 1.1.
        TestCars world;
        VEXO_Script::VEXOSettings().multithreading = allowed;
        world.RunSeconds(0.9);
        EXPECT_FALSE(VEXO_SceneManager::MultithreadingSupported());
        world.RunSeconds(0.2);
        EXPECT_EQ(VEXO_SceneManager::MultithreadingSupported(), allowed);
        EXPECT_THAT(world.log.Warnings(), IsEmpty());
    }
}

TEST(Api, ReachesTheCarsPartsAndIgnoresAMissingCar) {
    TestCars world;
    VEXO_CarController& car = world.AddCar();
    VEXO::SetAutomaticGear(&car, false);
    EXPECT_EQ(car.Gearbox()->transmissionType, TransmissionType::Manual);
    VEXO::SetAutomaticGear(&car, TransmissionType::Automatic_DNRP);
    EXPECT_EQ(car.Gearbox()->transmissionType, TransmissionType::Automatic_DNRP);
    VEXO::SetExternalControl(&car, true);
    // External control leaves canControl on and only shuts out the player, so code that reads
    // player input must ask IsControllableByPlayer().
    EXPECT_TRUE(car.canControl && !car.IsControllableByPlayer());
    VEXO::SetEngine(&car, false);
    EXPECT_FALSE(car.Engine()->engineRunning);
    VEXO::SetEngine(&car, true);
    // Unlike StartEngine(), which cranks for about a second, this call has the engine running at
    // once.
    EXPECT_TRUE(car.Engine()->engineRunning && !car.Engine()->engineStarting);

    VEXO::SetAutomaticGear(nullptr, true);
    VEXO::SetExternalControl(nullptr, true);
    VEXO::SetEngine(nullptr, false);
    VEXO::StartStopRecord(nullptr);
    VEXO::Repair(nullptr);
    // The scene has no driving camera to switch.
    VEXO::ChangeCamera();
    EXPECT_EQ(world.registry->activePlayerCamera, nullptr);
}

TEST(Registry, ATriggerTransportsACarWithOrWithoutItsSpeed) {
    for (const bool reset : {true, false}) {
        TestCars world;
        const Object& gate = Build("Gate", [&](Object& root) {
            root.Add<BoxCollider>().SetCenter({0, 1, 20}).SetSize({9, 2, 1}).SetTrigger(true);
            auto& transport = root.Add<VEXO_TransportOnTrigger>();
            transport.transportToHere = root.AddChild("Exit", {100, 0, 0}, Yaw(90));
            transport.resetVelocity = transport.resetRotation = reset;
        });
        VEXO_CarController& car = world.AddCar();
        TestCars::Drive(car, {.throttleInput = 1});
        // The car drives along z towards the gate at 20, so its x can pass 50 only by being moved
        // to the exit at 100.
        ASSERT_TRUE(world.RunUntil([&] { return car.Rigid()->Position().x > 50; }, 10));
        EXPECT_LT(Distance(car.Rigid()->Position(), gate.Find("Exit")->Position()), 0.5f);
        // With the reset the car takes the exit's heading of 90 degrees and loses its speed;
        // without it, both stay as they were on the way in.
        EXPECT_NEAR(Angle(car.Rigid()->Rotation(), Quat{}), reset ? 90 : 0, 2);
        EXPECT_EQ(Length(car.Rigid()->Velocity()) > 5, !reset);
    }
}

TEST(Settings, ChangeOnlyInTheCopy) {
    TestCars world;
    VEXO::SetBehavior(2);
    EXPECT_EQ(VEXO_Script::VEXOSettings().SelectedBehaviorType()->behaviorName, "Drift");
    // The choice lands in the runtime copy, while the settings it was copied from keep index 0.
    // That is why Clear() below brings 0 back.
    EXPECT_EQ(VEXO_Settings::Instance()->behaviorSelectedIndex, 0);
    // An index outside the list means that no behaviour is selected, so users of
    // SelectedBehaviorType() must expect null.
    for (const int outside : {-1, 99}) {
        VEXO::SetBehavior(outside);
        EXPECT_EQ(VEXO_Script::VEXOSettings().SelectedBehaviorType(), nullptr);
    }
    VEXO_RuntimeSettings::Clear();
    EXPECT_EQ(VEXO_Script::VEXOSettings().behaviorSelectedIndex, 0);
}

TEST(Helpers, SoundSourcesShareAHolderAndEndWithTheirClip) {
    TestWorld world;
    Object& owner = Object::Create("Owner");
    const auto clip = std::make_shared<AudioClip>("Beep", 0.5f, [](std::span<float>) {});
    const Ref flat = Ref<AudioSource>(VEXO_AudioSource::NewAudioSource(owner, "A", 0, 0, 1, clip, true, false, false));
    // This source plays at once and is destroyed after its clip of 0.5 seconds, so its reference
    // is empty at 0.6. The other one was never started and lives on.
    const Ref<AudioSource> shot = VEXO_AudioSource::NewAudioSource(owner, "B", 1, 9, 1, clip, false, true, true);
    EXPECT_EQ(owner.Find("All Audio Sources")->Children().size(), 2u);
    EXPECT_TRUE(flat->spatialBlend == 0 && !flat->IsPlaying());
    EXPECT_TRUE(shot->spatialBlend == 1 && shot->IsPlaying());
    world.RunSeconds(0.6);
    EXPECT_TRUE(flat && !shot);

    VEXO_AudioSource::NewHighPassFilter(flat, 500, 2);
    VEXO_AudioSource::NewLowPassFilter(flat, 3000);
    VEXO_AudioSource::NewLowPassFilter(nullptr, 3000);
    const auto* highPass = flat->Owner().Get<AudioHighPassFilter>();
    const auto* lowPass = flat->Owner().Get<AudioLowPassFilter>();
    ASSERT_TRUE(highPass && lowPass);
    EXPECT_EQ(highPass->cutoffFrequency + highPass->resonance, 502);
    EXPECT_EQ(lowPass->cutoffFrequency, 3000);
}

TEST(Helpers, MeasureAModelWhicheverWayItIsTurned) {
    TestWorld world;
    Object& model = Object::Create("Model");
    model.SetPose({10, 0, 0}, Yaw(45));
    model.Add<MeshRenderer>(Share(Mesh{.positions = {{-1, -1, -1}, {1, 1, 1}}}));
    const auto& big =
        model.AddChild("Big", {0, 0, 4}).Add<MeshRenderer>(Share(Mesh{.positions = {{-1, 0, -3}, {1, 1, 3}}}));
    // Along the model's own z axis its mesh spans -1 to 1 and the child's 1 to 7, together 8, so
    // the extent is 4. Position and the turn of 45 degrees must not enter into it.
    EXPECT_NEAR(VEXO_GetBounds::MaxBoundsExtent(model), 4, 1e-4);
    EXPECT_EQ(VEXO_GetBounds::GetBiggestMesh(model), &big);
    // Without a mesh the centre is the origin, not the object's own position.
    EXPECT_EQ(VEXO_GetBounds::GetBoundsCenter(model.AddChild("Empty")), Point{});
    EXPECT_EQ(VEXO_GetAssetPath::GetAssetPath(&model), "");
}

}  // namespace
}  // namespace ll
