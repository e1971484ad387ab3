/*
 * Feeds simulated keys, sticks and triggers to a set of sample actions and checks what the actions
 * report. The fixture is test world and action set in one, and it notes the phases of a watched
 * action as letters in a string. Controls are set first and frames run after, as the actions take
 * up their input then. A second fixture builds on it to rebind actions by moving a control and
 * reads the resulting binding paths.
 */
#include <gmock/gmock.h>

#include "platform/input/RebindOperation.h"
#include "tests/platform/input/SampleActions.h"
#include "tests/support/TestInput.h"
#include "tests/support/TestWorld.h"

namespace ll {
namespace {

using namespace hands;

// Bases are built from left to right, so the world stands before the actions are made and outlasts
// them.
struct InputActions : testing::Test, TestWorld, SampleActions {
    /// Notes each start as 's', each performance as 'p' and each cancel as 'c'.
    void Watch(InputAction& action) {
        action.started.Add(&asset, [this](const InputAction&) { calls += 's'; });
        action.performed.Add(&asset, [this](const InputAction&) { calls += 'p'; });
        action.canceled.Add(&asset, [this](const InputAction&) { calls += 'c'; });
    }

    // Each value gets a frame of its own, so none is overwritten before the actions have seen it.
    void Sweep(DeviceId device, const std::string& control, std::initializer_list<float> values) {
        for (const float value : values) {
            SetControl(device, control, value);
            RunFrames();
        }
    }

    std::string calls;
};

TEST_F(InputActions, AButtonPerformsOnceWhileATriggerTremblesAtThePressPoint) {
    Watch(fire);
    // The start comes at 0.3 and the performance at 0.55. Falling back to 0.45 does not release
    // the button, so the second 0.55 is no new press, and only 0.1 cancels.
    Sweep(Input::Connect(DeviceKind::Gamepad), "rightTrigger", {0.3f, 0.55f, 0.45f, 0.55f, 1, 0.1f});
    EXPECT_EQ(calls, "spc");
}

TEST_F(InputActions, AValuePerformsAtEachChange) {
    Watch(turn);
    // The repeated 0.2 is no change and performs nothing; the return to 0 cancels instead of
    // performing.
    Sweep(Input::Connect(DeviceKind::Gamepad), "leftStick/x", {0.2f, 0.2f, -0.4f, 0});
    EXPECT_EQ(calls, "sppc");
}

TEST_F(InputActions, OnlyAValueTakesUpAControlThatWasHeldBeforeItWasEnabled) {
    Watch(fire);
    asset.Disable();
    // Both keys go down while the asset is disabled. The button ignores its key until it is
    // pressed anew, whereas the value reads its key at once.
    Hold(Key::Space);
    Hold(Key::D);
    RunFrames();
    asset.Enable();
    RunFrames();
    EXPECT_EQ(calls, "");
    EXPECT_EQ(turn.ReadFloat(), 1);

    Release(Key::Space);
    // Released and pressed again without a frame between, the key must still count as a new press.
    // Disabling then cancels it, which adds the 'c'.
    Hold(Key::Space);
    RunFrames(2);
    asset.Disable();
    EXPECT_EQ(calls, "spc");
    EXPECT_EQ(turn.ReadFloat(), 0);
}

TEST_F(InputActions, AMaskAndADeviceListNarrowWhatCounts) {
    const DeviceId first = Input::Connect(DeviceKind::Gamepad);
    const DeviceId second = Input::Connect(DeviceKind::DualSense);
    asset.SetBindingMask("Pad");
    asset.SetDevices(std::vector{second});
    // The mask shuts out the key and the device list the first pad. Both are held at full, so
    // either would show as 1 instead of 0.6.
    Hold(Key::Space);
    Sweep(first, "rightTrigger", {1});
    Sweep(second, "rightTrigger", {0.6f});
    EXPECT_EQ(fire.ReadFloat(), 0.6f);
}

TEST_F(InputActions, OverridesSurviveTheirJsonAndUnreadableTextChangesNothing) {
    fire.ApplyBindingOverride(0, "<Keyboard>/x");
    const std::string saved = asset.SaveBindingOverrides();
    fire.RemoveBindingOverride(0);
    // An override that is not in the saved text. It shows whether a failed load leaves things
    // alone, and later whether a successful one clears what it does not contain.
    turn.ApplyBindingOverride(1, "<Keyboard>/j");

    for (const char* text : {"{", "[]", R"({"bindings": 3})", R"({"bindings": [{"id": "fire-key", "path": 7}]})",
                             R"({"bindings": [{"id": "fire-key", "path": "<Keyboard>/xx"}]})"}) {
        EXPECT_FALSE(asset.LoadBindingOverrides(text)) << text;
        // Binding 0 is shown through its two parts, of which the first is overridden with J.
        EXPECT_EQ(turn.DisplayOf(0).text, "J/D") << text;
    }

    ASSERT_TRUE(asset.LoadBindingOverrides(saved));
    EXPECT_EQ(turn.DisplayOf(0).text, "A/D");
    Hold(Key::X);
    RunFrames();
    EXPECT_EQ(fire.ReadFloat(), 1);
}

TEST_F(InputActions, DisplayStringsFollowTheConnectedGamepad) {
    // With no gamepad connected the names are the general ones. The DualSense below changes the
    // text and the layout, but the control path stays the same.
    EXPECT_EQ(fire.DisplayOf(1).text, "RT");
    EXPECT_EQ(fire.DisplayOf(1, {.longNames = true, .withDevice = true}).text, "Right Trigger [Gamepad]");

    Input::Connect(DeviceKind::DualSense);
    const BindingDisplay display = fire.DisplayOf(1);
    EXPECT_EQ(display.text, "R2");
    EXPECT_EQ(display.controlPath, "rightTrigger");
    EXPECT_EQ(display.deviceLayout, "DualSenseGamepadHID");
    EXPECT_TRUE(LayoutDerivesFrom(display.deviceLayout, "Gamepad"));
}

TEST_F(InputActions, TextThatIsNoAssetThrows) {
    for (const char* text : {"", "{}", R"({"version": 2, "name": "", "maps": [], "controlSchemes": []})"}) {
        EXPECT_THROW(InputActionAsset{text}, std::runtime_error) << text;
    }
}

struct Rebinding : InputActions {
    /// Like a row of the options, this forgets the operation from inside its handlers.
    void Start(InputAction& action, int bindingIndex) {
        rebind = std::make_unique<RebindOperation>(action, bindingIndex);
        // The handler destroys the operation that is calling it, so the operation must not rely on
        // its own members once the call returns.
        rebind->onComplete = [this] { rebind.reset(), calls += "complete"; };
        rebind->onCancel = [this] { rebind.reset(), calls += "cancel"; };
        rebind->Start();
    }

    std::unique_ptr<RebindOperation> rebind;
};

TEST_F(Rebinding, WhatRestsOffZeroOrWasHeldAtTheStartCapturesNothing) {
    const DeviceId wheel = Input::Connect(DeviceKind::RacingWheel);
    // Held before the rebinding starts, so it must not be taken for the answer.
    Hold(Key::Enter);
    RunFrames();
    Start(pedal, 0);
    MoveMouseBy({50, 0});
    Input::Connect(DeviceKind::RacingWheel);
    // Values near 1 are far from zero and still capture nothing, because what counts is the
    // distance from where the pedal rests. The drop to 0.3 is then large enough.
    Sweep(wheel, "rz", {0.9f, 1});
    EXPECT_EQ(calls, "");

    Sweep(wheel, "rz", {0.7f, 0.3f});
    EXPECT_EQ(calls, "complete");
    EXPECT_THAT(pedal.Bindings()[0].EffectivePath(), testing::EndsWith(">/rz"));
}

TEST_F(Rebinding, AStickGivesAnAxisItsAxisAndAnythingElseItsDirection) {
    const DeviceId pad = Input::Connect(DeviceKind::DualSense);
    // Binding 3 of the turn takes a whole axis, so the stick's X is stored. Binding 1 is one side
    // of a pair and the fire binding a button, and both store the direction pushed, left for -0.8.
    const std::tuple<InputAction&, int, const char*> cases[] = {{turn, 3, "<Gamepad>/rightStick/x"},
                                                                {turn, 1, "<Gamepad>/rightStick/left"},
                                                                {fire, 0, "<Gamepad>/rightStick/left"}};
    for (const auto& [action, index, path] : cases) {
        Start(action, index);
        // Going back to 0 lets the next case start with the stick at rest.
        Sweep(pad, "rightStick/x", {-0.8f, 0});
        EXPECT_EQ(action.Bindings()[index].EffectivePath(), path);
    }
}

TEST_F(Rebinding, EscapeCancels) {
    Start(fire, 0);
    Press(Key::Escape);
    // The operation is already over, so this key must neither complete it nor become the binding.
    Press(Key::X);
    EXPECT_EQ(calls, "cancel");
    EXPECT_FALSE(fire.Bindings()[0].HasOverride());
}

}  // namespace
}  // namespace ll
