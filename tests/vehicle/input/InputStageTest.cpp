/*
 * Checks how a car's input stage turns a raw record into the pedals and steering that the car
 * uses. Records come either from Drive, which overrides the stage's source, or from keys that pass
 * through the hub. The car floats at a fixed speed, so a test can choose the speed and the input
 * independently. Button tests call the hub's methods directly and watch which of them reach the
 * car's parts.
 */
#include "tests/vehicle/input/InputRig.h"
#include "vehicle/chassis/VEXO_Stability.h"
#include "vehicle/core/VEXO_Events.h"
#include "vehicle/drivetrain/VEXO_Engine.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"
#include "vehicle/input/VEXO_Input.h"
#include "vehicle/input/VEXO_InputManager.h"

namespace ll {
namespace {

using namespace hands;

struct InputStage : InputRig {
    /// Hands the stage a record and lets a gear change finish.
    void Drive(const VEXO_Inputs& inputs) {
        stage.OverrideInputs(std::make_shared<VEXO_Inputs>(inputs));
        RunSeconds(0.4);
    }

    VEXO_CarController& car = AddFloatingCar([](Object& root) {
        root.AddChild("Inputs").Add<VEXO_Input>();
        root.AddChild("Engine").Add<VEXO_Engine>();
        root.AddChild("Gearbox").Add<VEXO_Gearbox>();
        root.AddChild("Stability").Add<VEXO_Stability>();
    });
    // Must stay below the car, because members are initialised in order of declaration and this
    // one reads the car.
    VEXO_Input& stage = *car.Inputs();
};

TEST_F(InputStage, SteeringHasADeadZoneALimitAndFallsWithSpeed) {
    // 0.06 still reads 0 while -0.525 reads -0.5, so what passes the dead zone is rescaled. The
    // limit comes before the speed factor: -5 at 100 km/h gives -0.2, where scaling first would
    // give -1.
    const struct {
        float raw, kmh, expected;
    } cases[] = {{0.03f, 0, 0}, {0.06f, 0, 0},    {-0.525f, 0, -0.5f}, {5, 0, 1},
                 {1, 50, 0.6f}, {-5, 100, -0.2f}, {1, 250, 0.15f}};
    for (const auto& row : cases) {
        SetSpeed(car, row.kmh);
        Drive({.steerInput = row.raw});
        EXPECT_NEAR(stage.steerInput, row.expected, 1e-3f) << row.raw << " at " << row.kmh;
    }
}

TEST_F(InputStage, TheBrakeReversesAnAutomaticAtAStandstillAndThenAccelerates) {
    Drive({.brakeInput = 0.74f});
    EXPECT_FALSE(car.reversingNow);
    // The switch to reverse lies between 0.74 and 0.8 of the brake. From then on the pedals trade
    // places, so the 0.8 arrives as throttle and the brake reads 0.
    Drive({.brakeInput = 0.8f});
    EXPECT_TRUE(car.reversingNow);
    EXPECT_EQ(stage.throttleInput, 0.8f);
    EXPECT_EQ(stage.brakeInput, 0);

    SetSpeed(car, -10);
    Drive({.throttleInput = 1});
    EXPECT_TRUE(car.reversingNow);
    EXPECT_EQ(stage.brakeInput, 1);
    // Rolling back at 10 km/h was too fast to leave reverse, and the throttle braked instead. At 2
    // km/h with both pedals released, the car goes back to forward.
    SetSpeed(car, -2);
    Drive({});
    EXPECT_FALSE(car.reversingNow);

    car.Gearbox()->transmissionType = TransmissionType::Manual;
    Drive({.brakeInput = 1});
    EXPECT_FALSE(car.reversingNow);
}

TEST_F(InputStage, AShiftCutsTheThrottleUnlessCorrectionsAreOff) {
    car.Gearbox()->transmissionType = TransmissionType::Manual;
    Hold(Key::W);
    RunFrames(2);
    Press(Key::LeftShift);
    EXPECT_EQ(stage.throttleInput, 0);
    // The shift is still under way when the throttle returns, as shiftingNow confirms, so the
    // setting and not the end of the shift brings it back.
    stage.overrideExternalInputs = true;
    RunFrames();
    EXPECT_TRUE(car.shiftingNow);
    EXPECT_EQ(stage.throttleInput, 1);
}

TEST_F(InputStage, AChangeOfControlDropsTheRecordInTheSameFrame) {
    Hold(Key::W);
    RunFrames(3);
    EXPECT_EQ(stage.throttleInput, 1);
    car.canControl = false;
    RunFrames();
    EXPECT_EQ(stage.throttleInput, 0);
    // The hub's record keeps its 1: losing control clears what the stage holds, not the shared
    // source.
    EXPECT_EQ(VEXO_InputManager::Instance().inputs->throttleInput, 1);
    car.canControl = true;
    RunFrames();
    EXPECT_EQ(stage.throttleInput, 1);

    Drive({.nosInput = 1});
    car.externalControl = true;
    RunFrames();
    EXPECT_EQ(stage.nosInput, 0);
}

TEST_F(InputStage, ButtonsActAndReportOnlyWhileThePlayerControlsAnEnabledStage) {
    std::vector<std::string> told;
    VEXO_Events::OnVEXOUIInformer.Add(&car, [&](const std::string& text) { told.push_back(text); });
    Settings().useInputDebugger = true;
    VEXO_InputManager& hub = VEXO_InputManager::Instance();

    car.canControl = false;
    hub.ABS();
    car.canControl = true;
    stage.SetEnabled(false);
    hub.ABS();
    stage.SetEnabled(true);

    hub.ABS();
    hub.StartEngine();
    hub.GearShiftToN();
    hub.AutomaticGear(SemiAutomaticDNRPGear::P);
    // ABS would end up off after three toggles as well as after one, so this list is what proves
    // that the first two calls were ignored.
    EXPECT_THAT(
        told, testing::ElementsAre("Switched ABS To False", "Killing Engine", "Shifted To N", "Automatic Gearbox = P"));
    EXPECT_FALSE(car.Stability()->ABS);
    EXPECT_FALSE(car.Engine()->engineRunning);
    EXPECT_TRUE(car.Gearbox()->IsParked());
}

}  // namespace
}  // namespace ll
