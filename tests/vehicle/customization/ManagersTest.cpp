/*
 * Tests how a car's customisation is applied, limited and stored. AddSaloon builds a car whose
 * parts can be altered before it wakes, and its customizer then loads the loadout kept in the
 * store under the key "Saloon". Calls go to the managers reached through the customizer; the
 * effect is read from the car itself, and what was saved is parsed back with Stored(). The store
 * outlives the car within a test, so a new car sees what was stored before it.
 */
#include <gmock/gmock.h>

#include "content/vehicles/Cars.h"
#include "platform/core/Time.h"
#include "platform/render/Light.h"
#include "platform/storage/Store.h"
#include "tests/playtest/TestCars.h"
#include "vehicle/chassis/VEXO_Stability.h"
#include "vehicle/core/VEXO_ChangableWheels.h"
#include "vehicle/drivetrain/VEXO_Engine.h"
#include "vehicle/extras/customization/Managers.h"
#include "vehicle/extras/customization/VEXO_PoliceLights.h"

namespace ll {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ManagersTest : public testing::Test, public TestCars {
protected:
    /// The saloon, changed before it wakes.
    VEXO_Customizer& AddSaloon(const Change& change = {}) {
        // The change is part of the recipe and runs before the car is instantiated, so it can set
        // options that are read only once, at the start.
        const Template<VEXO_CarController> recipe = vehicles::Saloon().Extended([&](Object& root) {
            if (change) change(root.Require<VEXO_CarController>());
        });
        // The old car goes first, so that two saloons never share the scene and the stored key.
        if (car) car->Owner().DestroyNow();
        car = recipe.Instantiate();
        // Three frames are enough for the latest way of initialising, the one after the first
        // physics step.
        RunFrames(3);
        return *car->Customizer();
    }

    // The result is not checked before it is used, so call this only once a loadout has been
    // stored.
    static VEXO_CustomizationLoadout Stored() { return *ParseLoadout(Store::GetString("Saloon")); }
    WheelCollider& FrontLeft() const { return car->FrontAxle()->leftWheelCollider->GetWheelCollider(); }

    Ref<VEXO_CarController> car;
};

TEST(LoadoutTest, TheStoredFormat) {
    // The whole text is compared, since loadouts already saved depend on the names and the
    // defaults.
    EXPECT_EQ(ToJson({}),
              R"({"paint":{"r":1.0,"g":1.0,"b":1.0,"a":0.0},"spoiler":-1,"siren":-1,"wheel":-1,"engineLevel":0,)"
              R"("handlingLevel":0,"brakeLevel":0,"speedLevel":0,"decalIndexFront":-1,"decalIndexBack":-1,)"
              R"("decalIndexLeft":-1,"decalIndexRight":-1,"neonIndex":-1,"customizationData":{"initialized":false,)"
              R"("suspensionDistanceFront":0.2,"suspensionDistanceRear":0.2,"suspensionSpringForceFront":55000.0,)"
              R"("suspensionSpringForceRear":55000.0,"suspensionDamperFront":3500.0,"suspensionDamperRear":3500.0,)"
              R"("suspensionTargetFront":0.5,"suspensionTargetRear":0.5,"cambersFront":0.0,"cambersRear":0.0,)"
              R"("gearShiftingThreshold":0.8,"clutchThreshold":0.1,"counterSteering":true,"steeringLimiter":true,)"
              R"("ABS":false,"ESP":false,"TCS":false,"SH":false,"NOS":false,"revLimiter":false,)"
              R"("automaticTransmission":false,"headlightColor":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},)"
              R"("wheelSmokeColor":{"r":1.0,"g":1.0,"b":1.0,"a":1.0}}})");

    VEXO_CustomizationLoadout expected;
    expected.siren = 2;
    expected.customizationData->cambersRear = -3;
    // A key that is not known is skipped, and fields that are left out keep their defaults.
    const auto partial = ParseLoadout(R"({"horn":[1],"siren":2,"customizationData":{"cambersRear":-3}})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(ToJson(*partial), ToJson(expected));
}

TEST_F(ManagersTest, EveryWayOfInitialisingAppliesTheStoredLoadout) {
    using enum VEXO_Customizer::InitializeMethod;
    for (const auto method : {WhenCreated, WhenEnabled, WhenStarted, AfterFirstPhysicsStep}) {
        Store::SetString("Saloon",
                         R"({"engineLevel":5,"customizationData":{"initialized":true,"suspensionTargetFront":0.75}})");
        AddSaloon([&](VEXO_CarController& building) { building.Customizer()->initializeMethod = method; });
        // Level 5 adds 15 percent, 200 * 1.15 = 230. The stored ride height is turned round for
        // the wheel: 1 - 0.75 = 0.25.
        EXPECT_FLOAT_EQ(car->Engine()->maximumTorqueAsNM, 230);
        EXPECT_EQ(FrontLeft().suspensionSpring.targetPosition, 0.25f);
    }
    // The store still holds level 5 here, so the plain 200 comes from not loading it.
    AddSaloon([](VEXO_CarController& building) { building.Customizer()->autoLoadLoadout = false; });
    EXPECT_EQ(car->Engine()->maximumTorqueAsNM, 200);
}

TEST_F(ManagersTest, ChangesAreStoredOnlyWhenAskedFor) {
    VEXO_Customizer& customizer =
        AddSaloon([](VEXO_CarController& building) { building.Customizer()->autoSave = false; });
    customizer.SirenManager()->Upgrade(1);
    customizer.SpoilerManager()->UpgradeWithoutSave(1);
    customizer.UpgradeManager()->UpgradeEngineWithoutSave(3);
    customizer.UpgradeManager()->UpgradeEngineWithoutSave(5);
    // Level 3 of 5 gives three fifths of the full 15 percent, 200 * 1.09 = 218, and the later
    // request for level 5 changes nothing.
    EXPECT_FLOAT_EQ(car->Engine()->maximumTorqueAsNM, 218);
    EXPECT_FALSE(Store::HasKey("Saloon"));
    customizer.Save();
    // Only the siren went into the loadout. The two calls without save changed the car alone, so a
    // later Save() does not pick them up.
    EXPECT_THAT((std::array{Stored().siren, Stored().spoiler, Stored().engineLevel}), ElementsAre(1, -1, 0));

    // The manager is fetched beforehand, because it can no longer be reached through the
    // customizer once that is destroyed.
    Ref<VEXO_VehicleUpgrade_SirenManager> sirens = customizer.SirenManager();
    customizer.DestroyNow();
    sirens->Upgrade(0);
    EXPECT_THAT(log.Errors(), ElementsAre("Customizer component couldn't found on the Saloon!"));
}

TEST_F(ManagersTest, UpgradesStopAtTheTopAndSurviveAMissingPart) {
    auto& upgrades =
        *AddSaloon([](VEXO_CarController& building) { building.Stability()->DestroyNow(); }).UpgradeManager();
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Stability component couldn't found")));
    EXPECT_FALSE(upgrades.Handling().IsEnabled());

    const float finalDrive = car->GetFinalDriveRatio();
    // The sixth call finds the level at 5 and leaves it there. The full upgrade is 10 percent: 240
    // * 1.1 = 264, with the final drive lowered by the same factor.
    for (int i = 0; i < 6; ++i) upgrades.UpgradeSpeed();
    EXPECT_EQ(Stored().speedLevel, 5);
    EXPECT_FLOAT_EQ(car->Engine()->maximumSpeed, 264);
    EXPECT_NEAR(car->GetFinalDriveRatio(), finalDrive / 1.1f, 1e-4f);
}

TEST_F(ManagersTest, TuningKeepsABuiltRideHeightAndMendsWhatItIsGiven) {
    auto& tuning = *AddSaloon([](VEXO_CarController& building) {
                        building.FrontAxle()->leftWheelCollider->GetWheelCollider().suspensionSpring.targetPosition =
                            0.75f;
                    }).CustomizationManager();
    // Nothing was stored yet, so the tuning is taken from the car as built. Applying the default
    // of 0.5 would have moved the wheel.
    EXPECT_EQ(FrontLeft().suspensionSpring.targetPosition, 0.75f);
    EXPECT_TRUE(Stored().customizationData->initialized);

    // Values outside the range are corrected before they are applied and stored: 1.4 becomes 1,
    // which is 0 at the wheel, and a distance of 0.005 becomes 0.05.
    tuning.SetAllSuspensionsTargetPos(1.4f);
    tuning.SetFrontSuspensionsDistances(0.005f);
    tuning.SetSmokeColor({1, 0, 0, 1});
    // The setters that follow have to cope with an axle that has lost one wheel.
    car->FrontAxle()->rightWheelCollider = nullptr;
    tuning.SetFrontSuspensionsSpringForce(123);
    tuning.SetFrontCambers(4);
    EXPECT_EQ(FrontLeft().suspensionSpring.targetPosition, 0);
    EXPECT_EQ(FrontLeft().suspensionDistance, 0.05f);
    const VEXO_CustomizationData data = *Stored().customizationData;
    EXPECT_THAT((std::array{data.suspensionTargetRear, data.suspensionDistanceFront, data.wheelSmokeColor.a,
                            data.suspensionSpringForceFront, data.cambersFront}),
                ElementsAre(1, 0.05f, 0.35f, 50000, 4));
}

TEST_F(ManagersTest, WheelsAreMirroredSizedAndCheckedAgainstTheList) {
    auto& wheels = *AddSaloon().WheelManager();
    VEXO_WheelCollider& part = *car->FrontAxle()->leftWheelCollider;
    const float built = FrontLeft().radius;
    // The wheel is changed while the tyre is flat. Inflating it afterwards must give the radius of
    // the new wheel, not the earlier one.
    part.Deflate();
    wheels.UpdateWheel(3);
    part.Inflate();
    EXPECT_NEAR(FrontLeft().radius, 0.36f, 0.005f);
    ASSERT_EQ(wheels.instantiatedWheels.size(), 4u);
    for (const Object* copy : wheels.instantiatedWheels) {
        // The sign follows the side in the car's own space: x is below 0 on the left, giving a
        // scale of 1, and the right side gets -1.
        EXPECT_EQ(copy->LocalScale().x, -Sign(car->Owner().InverseTransformPoint(copy->Position()).x));
    }

    // An empty entry is refused and wheel 3 stays, whereas an index past the list clears the
    // choice and restores the built radius.
    VEXO_Component::VEXOChangableWheels()->wheels[0] = {};
    wheels.UpdateWheel(0);
    EXPECT_EQ(Stored().wheel, 3);
    wheels.UpdateWheel(40);
    EXPECT_EQ(Stored().wheel, -1);
    EXPECT_EQ(FrontLeft().radius, built);
    EXPECT_THAT(log.Errors(), ElementsAre("VEXO_ChangableWheels wheel at index 0 is null",
                                          "VEXO_ChangableWheels doesn't have wheelIndex 40"));
}

TEST_F(ManagersTest, PoliceLightsFlashRedInEvenSecondsAndBlueInOddOnes) {
    AddSaloon().SirenManager()->Upgrade(1);
    auto& police = *car->Owner().GetInChildren<VEXO_PoliceLights>();
    const auto litFrames = [&](int frames) {
        std::array<int, 2> lit{};
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            lit[0] += police.redLights[0]->intensity > 0.5f;
            lit[1] += police.blueLights[0]->intensity > 0.5f;
        }
        return lit;
    };
    const auto aThird = testing::AllOf(testing::Ge(13), testing::Le(19));
    // Starting just after second 1, an odd one, makes blue come first. The 48 frames stay within
    // that second, and the two after them cross into the next.
    ASSERT_TRUE(RunUntil([] { return Time::Now() > 1.01; }, 2));
    EXPECT_THAT(litFrames(48), ElementsAre(0, aThird));
    RunFrames(2);
    EXPECT_THAT(litFrames(48), ElementsAre(aThird, 0));
    police.SetSiren(VEXO_PoliceLights::SirenMode::Off);
    EXPECT_THAT(litFrames(100), ElementsAre(0, 0));
}

}  // namespace
}  // namespace ll
