/*
 * Drives SdlInput with SDL events and checks what reaches the actions and Input. Gamepad and wheel
 * tests attach a virtual joystick and send its changes through SDL's own queue, while the last
 * test hands made-up events straight to Handle. In both cases a frame has to run before the
 * results can be read.
 */
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "tests/platform/input/SampleActions.h"
#include "tests/support/TestWorld.h"

namespace ll {
namespace {

/// A dense screen: the window has half as many points as the world has pixels.
const Vec2 kWindowSize{640, 360};

// TestWorld comes before SampleActions and the input member, so the world is built first and torn
// down after them.
struct SdlDevices : testing::Test, TestWorld, SampleActions {
    // Without this hint SDL drops joystick events while no window of the program has the focus.
    SdlDevices() { SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"); }

    void Pump() {
        // The queue is emptied before the frame runs, so that one frame sees all that SDL had
        // waiting.
        for (SDL_Event event; SDL_PollEvent(&event);) input.Handle(event, kWindowSize);
        RunFrames();
    }

    // An ASSERT in here only leaves this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void PlugIn(SDL_JoystickType type, int axes) {
        index = SDL_JoystickAttachVirtual(type, axes, SDL_CONTROLLER_BUTTON_MAX, 1);
        ASSERT_GE(index, 0) << SDL_GetError();
        Pump();
        // SDL finds only opened joysticks by instance id. The fixture opens none itself, so this
        // works only after Pump has let input handle the arrival of the device.
        joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        ASSERT_NE(joystick, nullptr);
    }

    void MoveAxis(int axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick, axis, value);
        Pump();
    }

    SdlInput input;
    int index = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(SdlDevices, AGamepadDrivesActionsAndCanBeUnpluggedAndPluggedInAgain) {
    // The second round attaches a new device after the first has gone, so state left over from the
    // first would show up here.
    for (int round = 0; round < 2; ++round) {
        ASSERT_NO_FATAL_FAILURE(PlugIn(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX));
        // 2500 of 32767 is about 0.08 of the way, which has to read as exactly 0.
        MoveAxis(SDL_CONTROLLER_AXIS_LEFTX, 2500);
        EXPECT_EQ(turn.ReadFloat(), 0) << "a drifting stick";

        // The minimum is -32768 but the maximum 32767, so plain division by the maximum would end
        // slightly below -1.
        MoveAxis(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
        MoveAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
        EXPECT_EQ(turn.ReadFloat(), -1);
        EXPECT_EQ(fire.ReadFloat(), 1);

        // The stick and the trigger are still at their ends here, so the zeros below must come
        // from the removal itself.
        SDL_JoystickDetachVirtual(index);
        Pump();
        EXPECT_EQ(turn.ReadFloat(), 0);
        EXPECT_EQ(fire.ReadFloat(), 0);
    }
}

TEST_F(SdlDevices, AWheelsBrakeRunsFromOneDownToJustAboveZero) {
    // The asset reaches this axis as "<Joystick>/z".
    constexpr int kBrakeAxis = 2;
    ASSERT_NO_FATAL_FAILURE(PlugIn(SDL_JOYSTICK_TYPE_WHEEL, 4));
    MoveAxis(kBrakeAxis, SDL_JOYSTICK_AXIS_MAX);
    EXPECT_EQ(pedal.ReadFloat(), 1);
    MoveAxis(kBrakeAxis, SDL_JOYSTICK_AXIS_MIN);
    EXPECT_THAT(pedal.ReadFloat(), testing::AllOf(testing::Gt(0), testing::Lt(0.01f)));
}

TEST_F(SdlDevices, KeysGoByTheirPlaceAndPointersArriveInPixelsFromTheBottomLeft) {
    // Only the scancode is filled in, not the key code, so the key must be recognised by its
    // place.
    input.Handle({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {SDL_SCANCODE_0}}}, kWindowSize);
    // The 640 by 360 window stands for 1280 by 720 pixels, so (160, 90) from the top left becomes
    // x = 320 and y = 720 - 180 = 540. The relative move doubles too, and its y changes sign.
    input.Handle({.motion = {.type = SDL_MOUSEMOTION, .x = 160, .y = 90, .xrel = 5, .yrel = 10}}, kWindowSize);
    // Finger positions are fractions of the window, so (0.5, 1) is the middle of the bottom edge.
    // The id does not fit into 32 bits and must come out as the small id 0.
    input.Handle({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 987654321012, .x = 0.5f, .y = 1}}, kWindowSize);
    RunFrames();
    EXPECT_TRUE(Input::WasPressed(Key::Digit0));
    EXPECT_EQ(Input::MousePosition(), Vec2(320, 540));
    EXPECT_NEAR(Length(Input::MouseDelta() - Vec2(10, -20)), 0, 1e-3f);
    ASSERT_EQ(Input::Pointers().size(), 2u);
    EXPECT_EQ(Input::Pointers()[1].id, 0);
    EXPECT_EQ(Input::Pointers()[1].position, Vec2(640, 0));
}

}  // namespace
}  // namespace ll
