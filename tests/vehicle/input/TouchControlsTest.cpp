/*
 * Checks the on-screen controls, from fingers and tilt through the mobile reader to the hub's
 * record. The fixture switches on touch control, and Select changes the steering mode and runs
 * frames so that the canvas follows. Tests place fingers at positions taken from the widgets
 * themselves, then read a widget's own input, the reader's combined steering or the final record.
 */
#include "content/hud/TouchCanvas.h"
#include "platform/ui/Button.h"
#include "tests/support/TestWidgets.h"
#include "tests/vehicle/input/InputRig.h"
#include "vehicle/input/VEXO_InputManager.h"
#include "vehicle/input/VEXO_MobileInputs.h"
#include "vehicle/input/VEXO_UIController.h"
#include "vehicle/input/VEXO_UI_Joystick.h"
#include "vehicle/input/VEXO_UI_SteeringWheelController.h"

namespace ll {
namespace {

using namespace hands;
using Mode = VEXO_Settings::MobileController;

struct TouchControls : InputRig {
    // The members below are initialised before this body runs, so the canvas already exists when
    // Select lets its first frames pass.
    TouchControls() : InputRig({.touch = true}) {
        Settings().mobileControllerEnabled = true;
        Select(Mode::TouchScreen);
    }

    void Select(Mode mode) {
        Settings().mobileController = mode;
        RunFrames();
    }

    static Vec2 CenterOf(const Component* widget) { return widget->Owner().Require<UiRect>().ScreenCenter(); }

    VEXO_MobileInputs& reader = hud::TouchCanvas().Instantiate();
    // Bound once to the record the hub holds at the start. A test that overrides the hub's inputs
    // would have to read the new record instead.
    const VEXO_Inputs& record = *VEXO_InputManager::Instance().inputs;
};

TEST_F(TouchControls, ButtonsRiseWhileHeldAndKeysDoNothing) {
    Hold(Key::S);
    FingerDown(CenterOf(reader.right), 0);
    FingerDown(CenterOf(reader.nos), 1);
    RunFrames(2);
    // A held button climbs in a straight line, by sensitivity times frame time in each frame, and
    // has not reached 1 after two frames.
    EXPECT_NEAR(reader.right->input, 2 * kFrame * reader.right->sensitivity, 1e-4f);
    EXPECT_LT(reader.right->input, 1);

    FingerDown(CenterOf(reader.left), 2);
    RunSeconds(0.3);
    EXPECT_EQ(record.steerInput, 0);
    EXPECT_EQ(record.nosInput, 1);
    EXPECT_EQ(record.throttleInput, 1) << "the boost button also accelerates";
    EXPECT_EQ(record.brakeInput, 0);

    // The finger stays on the left button, but a button that cannot be used lets go. Right is then
    // unopposed, and steering goes from 0 to 1.
    reader.left->button->interactable = false;
    RunFrames(3);
    EXPECT_EQ(record.steerInput, 1);
}

TEST_F(TouchControls, EachModeShowsOnlyItsOwnSteeringAndNothingOverlaps) {
    for (const Mode mode : {Mode::Gyro, Mode::SteeringWheel, Mode::Joystick, Mode::TouchScreen}) {
        Select(mode);
        EXPECT_EQ(CanReach(reader.left->Owner()), mode == Mode::TouchScreen);
        EXPECT_EQ(CanReach(reader.steeringWheel->Owner()), mode == Mode::SteeringWheel);
        EXPECT_EQ(CanReach(reader.joystick->Owner()), mode == Mode::Joystick);
        // A button covered by another widget could not be reached, so this finds overlaps in each
        // mode.
        for (const Button* button : FindAllInScene<Button>()) EXPECT_TRUE(CanReach(button->Owner()));
    }
    AddFloatingCar([](Object&) {});
    RunFrames();
    EXPECT_FALSE(reader.nos->Owner().IsActive()) << "this car has no boost";

    Settings().mobileControllerEnabled = false;
    RunFrames();
    EXPECT_FALSE(reader.mobileCanvas->IsActive());
}

TEST_F(TouchControls, TiltSteersOnlyInGyroMode) {
    Input::Feed(TiltEvent{{0.2f, -0.9f, 0}});
    Select(Mode::Gyro);
    // A sideways tilt of 0.2 gives 0.5, a factor of 2.5.
    EXPECT_FLOAT_EQ(reader.steerInput, 0.5f);
    Select(Mode::Joystick);
    EXPECT_EQ(reader.steerInput, 0);
}

TEST_F(TouchControls, TheJoystickIsMeasuredAgainstItsPadAtAnyWindowSize) {
    Select(Mode::Joystick);
    world.SetScreenSize({2560, 1440});
    // Centre and radius are taken after the resize, since the pad's place and size on screen may
    // change with it. Half a radius then gives 0.5, and two radii are limited to 1.
    const Vec2 center = CenterOf(reader.joystick);
    const float radius = reader.joystick->backgroundSprite->ScreenBounds().Size().x / 2;
    DragAndHold(center, center + Vec2{radius / 2, 0});
    EXPECT_FLOAT_EQ(reader.steerInput, 0.5f);
    FingerMove(center + Vec2{2 * radius, 0});
    RunFrames();
    EXPECT_FLOAT_EQ(reader.steerInput, 1);
    FingerUp(center);
    RunFrames();
    EXPECT_EQ(reader.steerInput, 0);
}

TEST_F(TouchControls, TheWheelTurnsWithAFingerUpToItsLimitAndSwingsBack) {
    Select(Mode::SteeringWheel);
    VEXO_UI_SteeringWheelController& wheel = *reader.steeringWheel;
    wheel.steeringWheelMaximumsteerAngle = 270;
    const Vec2 center = CenterOf(&wheel);
    // Moves the finger around the hub in steps of 15 degrees, with 0 at the top and negative
    // angles to the left. Small steps matter: a direct jump to -345 would put the finger at the
    // same point as +15.
    const auto turn = [&](int from, int to) {
        for (int degrees = from; degrees >= to; degrees -= 15) {
            const float radians = static_cast<float>(degrees) * kDegToRad;
            FingerMove(center + Vec2{std::sin(radians), std::cos(radians)} * 100.0f);
            RunFrames();
        }
    };
    FingerDown(center + Vec2{0, 100});
    RunFrames();
    turn(-15, -135);
    // 135 of the 270 degrees allowed is half, hence -0.5. The next turn goes on to 345, past the
    // limit, and steering stops at -1.
    EXPECT_FLOAT_EQ(wheel.input, -0.5f);
    turn(-150, -345);
    EXPECT_EQ(reader.steerInput, -1);

    FingerUp(center);
    RunFrames();
    // One frame after release the wheel is still well turned, so it swings back over time instead
    // of snapping to the middle.
    EXPECT_LT(wheel.input, -0.5f);
    RunSeconds(0.5);
    EXPECT_EQ(reader.steerInput, 0);
}

}  // namespace
}  // namespace ll
