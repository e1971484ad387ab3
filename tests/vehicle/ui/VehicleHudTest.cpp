/*
 * Checks the driver's display and the things around it: gauges, lamps, gear controls, options,
 * messages, the steering wheel and the driver figure. Tests on the fixture start in the blank demo
 * scene, act through keys, widgets or direct calls, run some simulated time and compare the
 * display with the car's own values. Tests that need a different world build it themselves. Steps
 * within a test often build on each other, so their order matters.
 */
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Quality.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/vehicle/ui/DemoWorld.h"
#include "vehicle/addons/VEXO_FuelTank.h"
#include "vehicle/chassis/VEXO_Stability.h"
#include "vehicle/core/VEXO_Events.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"
#include "vehicle/extras/demo/VEXO_CharacterController.h"
#include "vehicle/extras/ui/TextWidgets.h"
#include "vehicle/extras/ui/VEXO_UI_Informer.h"
#include "vehicle/extras/ui/VEXO_Visual_Dashboard.h"
#include "vehicle/input/camera/VEXO_Camera.h"

namespace ll {
namespace {

// Being a DemoWorld itself, the fixture lets its tests call Click, HoldFor or Player directly.
class VehicleHudTest : public testing::Test, protected DemoWorld {
protected:
    VehicleHudTest() : DemoWorld("demo-blank") {}
    // Makes any error logged during a test fail it, even if its own checks pass.
    void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    /// Degrees clockwise from straight up.
    static float Bearing(const Object& needle) { return -DeltaAngle(0, EulerAngles(needle.LocalRotation()).z); }
};

TEST_F(VehicleHudTest, TheGaugesReadTheCar) {
    HoldFor(Key::W, 2);
    const float speed = Player()->AbsoluteSpeed();
    ASSERT_GT(speed, 10);
    EXPECT_NEAR(std::stof(Hud().speedText->GetText()), speed, 0.5f);
    EXPECT_EQ(Hud().gearText->GetText(), "1");
    // The needle starts at -120 degrees and turns 0.03 degrees per rpm: 3000 rpm gives -120 + 90 =
    // -30.
    EXPECT_NEAR(Bearing(*Hud().speedometer.needle), -120 + Player()->engineRPM * 0.03f, 0.1f);
    // This dial turns one degree per km/h from the same start, so 100 km/h stands at -20.
    EXPECT_NEAR(Bearing(*Player()->OtherAddonsManager()->Dashboard()->speedDial.dial), -120 + speed, 0.1f);
    EXPECT_GT(Hud().gas->fillAmount, 0.9f);

    VEXO_Script::VEXOSettings().useMPH = true;
    // With its tank gone the gauge has to fall to 0 on the next frame instead of keeping its last
    // reading.
    Player()->OtherAddonsManager()->FuelTank()->Owner().DestroyNow();
    RunFrames();
    // 1.609 km make a mile, so 100 km/h should read about 62. The tolerance leaves room for a
    // rounded text.
    EXPECT_NEAR(std::stof(Hud().speedText->GetText()), Player()->AbsoluteSpeed() / 1.609f, 0.6f);
    EXPECT_EQ(Hud().speedUnitText->GetText(), "MPH");
    EXPECT_EQ(Hud().gas->fillAmount, 0);
}

TEST_F(VehicleHudTest, ButtonsWorkTheLampsAndTheEngine) {
    // The engine is running at the start, so this one click has to stop it.
    Click({"Headlights", "Left Indicator", "Engine"});
    RunFrames(3);
    EXPECT_EQ(Hud().headlights->color, kWhite);
    EXPECT_EQ(Hud().left->color, kWhite);
    EXPECT_NE(Hud().right->color, kWhite);
    EXPECT_GT(Player()->OtherAddonsManager()->Dashboard()->interiorLights[0].lightSource->intensity, 0);
    EXPECT_FALSE(Player()->engineRunning);
}

TEST_F(VehicleHudTest, TheGearControlsFitTheGearbox) {
    EXPECT_FALSE(Hud().gearUp->IsActive() || Hud().dnrp->IsActive());
    Click({"Options"});
    Choose("Gearbox", 2);
    Click({"Close", "Gear Up"});
    RunSeconds(1);
    EXPECT_EQ(Hud().gearText->GetText(), "2");

    Click({"Options"});
    // The panel was closed in between, so this shows that it reads back the gearbox in use when
    // opened again.
    EXPECT_EQ(Widget<Dropdown>("Gearbox").Value(), 2);
    Choose("Gearbox", 1);
    Click({"Close"});
    EXPECT_FALSE(Hud().gearUp->IsActive());
    // Notch 0 comes last so that the way back from reverse to first gear is covered too. The
    // second of simulated time lets each shift finish.
    for (const auto& [notch, gear] : {std::pair{1, "N"}, {2, "R"}, {0, "1"}}) {
        hands::Slide(Widget<Slider>("Selector"), notch);
        RunSeconds(1);
        EXPECT_EQ(Hud().gearText->GetText(), gear);
    }
}

TEST_F(VehicleHudTest, EveryOptionTakesEffectAndIsShownAgainAfterARestart) {
    const std::pair<const char*, int> choices[] = {{"Handling", 2}, {"Graphics", 0}, {"Sound", 1}};
    Click({"Options"});
    for (const auto& [option, index] : choices) Choose(option, index);
    EXPECT_EQ(VEXO_Script::VEXOSettings().behaviorSelectedIndex, 2);
    EXPECT_EQ(Quality::Level(), 0);
    EXPECT_TRUE(Audio::IsPaused());
    EXPECT_EQ(VEXO_SceneManager::Instance().activePlayerCamera->orbitX, 0) << "a click on a widget is no drag";

    // Kept as a Ref so that it turns false when the restart destroys this car, which proves that
    // the options were read into a new scene.
    const Ref<VEXO_CarController> before = Player();
    Click({"Restart", "Options"});
    EXPECT_FALSE(before);
    for (const auto& [option, index] : choices) EXPECT_EQ(Widget<Dropdown>(option).Value(), index) << option;
    Click({"Quit"});
    EXPECT_TRUE(world.QuitRequested());
}

TEST(VehicleOptionsTest, EachDeviceIsOfferedOnlyItsOwnControls) {
    // Touch is fixed when a world is built, so each round needs its own. The two offers are exact
    // opposites: key bindings without touch, touch steering with it.
    for (const bool touch : {false, true}) {
        DemoWorld demo("demo-blank", {.touch = touch});
        demo.Click({"Options"});
        EXPECT_EQ(hands::FindWidget("Controls") != nullptr, !touch) << "touch " << touch;
        ASSERT_EQ(hands::FindWidget("Touch steering") != nullptr, touch) << "touch " << touch;
        if (!touch) continue;
        DemoWorld::Choose("Touch steering", 3);
        EXPECT_EQ(VEXO_Script::VEXOSettings().mobileController, VEXO_Settings::MobileController::Joystick);
        demo.Click({"Restart", "Options"});
        EXPECT_EQ(DemoWorld::Widget<Dropdown>("Touch steering").Value(), 3);
    }
}

TEST_F(VehicleHudTest, EachAidsSwitchMirrorsIt) {
    // Pointers to members let one loop read the very flag on the car that each switch is meant to
    // turn, before and after the click.
    const std::pair<const char*, bool VEXO_Stability::*> aids[] = {
        {"ABS", &VEXO_Stability::ABS},
        {"ESP", &VEXO_Stability::ESP},
        {"TCS", &VEXO_Stability::TCS},
        {"Steering help", &VEXO_Stability::steeringHelper},
        {"Traction help", &VEXO_Stability::tractionHelper},
        {"Spin damping", &VEXO_Stability::angularDragHelper},
    };
    hands::Press(Key::Escape);
    for (const auto& [name, flag] : aids) {
        const bool before = Player()->Stability()->*flag;
        const Object& tick = *hands::FindWidget(name)->Find("On");
        EXPECT_EQ(tick.IsActive(), before) << name;
        Click({name});
        EXPECT_NE(Player()->Stability()->*flag, before) << name;
        EXPECT_NE(tick.IsActive(), before) << name;
    }

    // A second panel is hung on the HUD here, and a single Escape must close it along with the
    // settings.
    Hud().customization = Object::Create("Workshop");
    hands::Press(Key::Escape);
    EXPECT_FALSE(Hud().settings->IsActive() || Hud().customization->IsActive());
}

TEST_F(VehicleHudTest, MarkersFollowTheRecorder) {
    for (const auto& [key, recording, replaying] :
         {std::tuple{Key::R, true, false}, {Key::R, false, false}, {Key::P, false, true}}) {
        // The pause between the two presses of R also gives the recording some length for P to
        // replay.
        RunSeconds(0.5);
        hands::Press(key);
        EXPECT_EQ(Hud().recording->IsActive(), recording);
        EXPECT_EQ(Hud().replaying->IsActive(), replaying);
    }
}

TEST_F(VehicleHudTest, ASecondMessageStaysItsFullTime) {
    VEXO_Events::Event_OnVEXOUIInformer("First");
    RunSeconds(2);
    VEXO_Events::Event_OnVEXOUIInformer("Second");
    // The second message came at 2 s and lasts 3 s: it is still up at 4.9 and gone at 5.1. A timer
    // left over from the first would have hidden it at 3.
    RunSeconds(2.9);
    EXPECT_EQ(VEXO_UI_Informer::Instance()->informerText->GetText(), "Second");
    EXPECT_TRUE(hands::FindWidget("Banner"));
    RunSeconds(0.2);
    EXPECT_FALSE(hands::FindWidget("Banner"));
}

TEST_F(VehicleHudTest, ASteeringWheelThatRestsUnturnedDoesNotCreep) {
    VEXO_Visual_Dashboard& dashboard = *Player()->OtherAddonsManager()->Dashboard();
    // The car's own dashboard makes way for a new one that steers a bare, unrotated object, so the
    // resting position is exactly 0.
    dashboard.Owner().DestroyNow();
    const Ref<Object> wheel = Object::Create("Wheel");
    Player()->Owner().Find("Addons")->AddChild("Dashboard").Add<VEXO_Visual_Dashboard>().steeringWheel = wheel;
    HoldFor(Key::D, 1.5);
    // The wheel turns three degrees for each degree of steering: 20 at the road wheels should show
    // about 60 here.
    EXPECT_NEAR(Bearing(*wheel), 3 * Player()->steerAngle, 3);
    RunSeconds(2);
    EXPECT_NEAR(Bearing(*wheel), 0, 0.5f);
}

TEST_F(VehicleHudTest, TheDriverLooksBackOnlyWhileClearlyReversing) {
    const auto& driver = Player()->Owner().Require<VEXO_CharacterController>();
    // The order is the point: -1.5 means looking ahead when it follows a standstill, but looking
    // back when it follows -2.6. The gap between the two thresholds keeps the head from flicking
    // to and fro.
    for (const auto& [speed, looksBack] : {std::pair{-1.5f, false}, {-2.6f, true}, {-1.5f, true}, {-0.6f, false}}) {
        Player()->Rigid()->SetVelocity(kForward * speed);
        RunFrames();
        EXPECT_EQ(driver.reversing, looksBack) << speed;
    }
}

TEST_F(VehicleHudTest, TheDriverBracesForAMomentAtACrash) {
    auto& driver = Player()->Owner().Require<VEXO_CharacterController>();
    // The threshold itself counts as a crash: 2.4 is ignored and 2.5 braces. The handler is called
    // directly, so no real impact is needed.
    for (const auto& [speed, braces] : {std::pair{2.4f, false}, {2.5f, true}}) {
        driver.OnCollisionEnter({.relativeVelocity = kForward * speed});
        RunFrames();
        EXPECT_EQ(driver.animator->GetBool("Danger"), braces);
    }
    RunSeconds(0.12);
    EXPECT_FALSE(driver.animator->GetBool("Danger"));
}

TEST(WorldText, TurnsWithTheMainCameraOnceThereIsOne) {
    TestWorld test;
    Object& label = Object::Create("Label");
    label.Add<VEXO_UI_3DText>();
    // These frames run without a camera, which the label has to survive before it can follow one.
    test.RunFrames();

    Object& eye = Object::Create("Camera");
    eye.Add<Camera>();
    eye.SetRotation(Euler(20, 130, 0));
    test.RunFrames();
    EXPECT_LT(Angle(label.Forward(), eye.Forward()), 0.1f);
}

}  // namespace
}  // namespace ll
