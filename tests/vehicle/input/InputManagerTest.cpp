/*
 * Checks the path from devices through the action asset to the hub's shared record and its events,
 * and the storage of rebinds beside it. A typical test sets a control, runs frames so that the hub
 * reads it, and then compares a field of the record or a list of events heard. Tests that swap the
 * action asset disable the hub first and enable it again afterwards, so that it takes up the new
 * maps. Two tests feed randomly damaged text from a fixed seed, which makes a failing round
 * repeatable.
 */
#include <set>

#include "platform/core/Scenes.h"
#include "platform/storage/Store.h"
#include "tests/support/MutatedText.h"
#include "tests/vehicle/input/InputRig.h"
#include "vehicle/input/VEXO_InputAction2.h"
#include "vehicle/input/VEXO_InputManager.h"
#include "vehicle/input/VEXO_RebindSaveLoad.h"

namespace ll {
namespace {

using namespace hands;
using Hub = VEXO_InputManager;
using testing::ElementsAre;

// The base is constructed before this member, so the controls are registered by the time the hub
// is asked for.
struct InputHub : InputRig {
    Hub& hub = Hub::Instance();
};

// The record holds values before the input stage limits them: half a turn of the wheel axis gives
// 2.5, beyond full steering. Each row names its field through a member pointer, and the last row
// shows that the left VR trigger leaves the throttle alone.
TEST_F(InputHub, EveryKindOfDeviceFillsTheRecord) {
    const struct {
        DeviceKind device;
        const char* control;
        float value;
        float VEXO_Inputs::*field;
        float expected;
    } cases[] = {
        {DeviceKind::Gamepad, "rightTrigger", 0.2f, &VEXO_Inputs::throttleInput, 0.6f},
        {DeviceKind::Gamepad, "leftTrigger", 1, &VEXO_Inputs::brakeInput, 1},
        {DeviceKind::DualSense, "leftStick/x", -0.4f, &VEXO_Inputs::steerInput, -0.4f},
        {DeviceKind::Gamepad, "buttonSouth", 1, &VEXO_Inputs::handbrakeInput, 1},
        {DeviceKind::RacingWheel, "stick/y", -0.5f, &VEXO_Inputs::throttleInput, 0.25f},
        {DeviceKind::RacingWheel, "z", 0.25f, &VEXO_Inputs::brakeInput, 0.75f},
        {DeviceKind::RacingWheel, "rz", -1, &VEXO_Inputs::clutchInput, 1},
        {DeviceKind::RacingWheel, "stick/x", 0.5f, &VEXO_Inputs::steerInput, 2.5f},
        {DeviceKind::RacingWheel, "trigger", 1, &VEXO_Inputs::nosInput, 1},
        {DeviceKind::VrRightHand, "trigger", 0.3f, &VEXO_Inputs::throttleInput, 0.3f},
        {DeviceKind::VrLeftHand, "trigger", 0.3f, &VEXO_Inputs::throttleInput, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.control);
        const DeviceId device = Input::Connect(row.device);
        RunFrames();
        EXPECT_EQ((*hub.inputs).*row.field, 0) << "at rest";
        SetControl(device, row.control, row.value);
        RunFrames();
        EXPECT_FLOAT_EQ((*hub.inputs).*row.field, row.expected);
        // Without this, the device would stay connected with its control still set and could
        // disturb the next row's check at rest.
        Input::Feed(DisconnectEvent{device});
    }
}

// A and D held together add up to 0 instead of the later key winning, and a connected wheel at
// rest does not hold back W. The mouse movement arrives at a quarter of its size, so (8, -4)
// becomes (2, -1).
TEST_F(InputHub, KeysDriveBesideAWheelAtRestAndOpposedKeysCancel) {
    Input::Connect(DeviceKind::RacingWheel);
    for (const Key key : {Key::W, Key::A, Key::D}) Hold(key);
    MoveMouseBy({8, -4});
    RunFrames();
    EXPECT_EQ(hub.inputs->throttleInput, 1);
    EXPECT_EQ(hub.inputs->steerInput, 0);
    EXPECT_EQ(hub.inputs->mouseInput, Vec2(2, -1));
}

TEST_F(InputHub, ButtonsRaiseTheirEventsOnceEvenWithASecondHub) {
    std::vector<std::string> heard;
    Hub::OnTrailerDetach.Add(&hub, [&] { heard.push_back("detach"); });
    Hub::OnGearShiftedUp.Add(&hub, [&] { heard.push_back("up"); });
    Hub::OnGearShiftedTo.Add(&hub, [&](int gear) { heard.push_back(std::to_string(gear)); });
    Hub::OnLookBackCamera.Add(&hub, [&](bool state) { heard.push_back(state ? "back" : "ahead"); });

    // Each load brings another hub into the scene, yet the first must survive and stay the one
    // that raises events. A second active hub would make the single T press report "detach" twice.
    Scenes::Register({"second", [](SceneBuilder& scene) { scene.Add("Second Hub").Add<Hub>(); }});
    Scenes::Load("second");
    Press(Key::T);
    Scenes::Load("second");
    // With the first hub disabled, T must stay silent, which also shows that the scene's extra hub
    // does not take over.
    hub.SetEnabled(false);
    Press(Key::T);
    hub.SetEnabled(true);
    // Digit3 asks for gear 2, as the numbers passed on start from 0. B is heard twice, once when
    // pressed and once when released.
    for (const Key key : {Key::Digit3, Key::RightShift, Key::B}) Press(key);
    SetControl(Input::Connect(DeviceKind::RacingWheel), "button12", 1);
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("detach", "2", "up", "back", "ahead", "-1"));
}

// The record is zeroed by the pause itself, as no frame runs between the pause and the check. A
// record handed in from outside keeps its 0.25 through a pause, and a null override is refused
// with a warning while the earlier one stays.
TEST_F(InputHub, APauseZeroesTheRecordUnlessItIsSomeoneElses) {
    Hold(Key::W);
    RunFrames();
    world.SetPaused(true);
    EXPECT_EQ(hub.inputs->throttleInput, 0);
    EXPECT_FALSE(Actions().IsEnabled());
    world.SetPaused(false);

    const auto own = std::make_shared<VEXO_Inputs>(VEXO_Inputs{.throttleInput = 0.25f});
    hub.OverrideInputs(own);
    hub.OverrideInputs(nullptr);
    world.SetPaused(true);
    world.SetPaused(false);
    RunFrames();
    EXPECT_EQ(hub.GetInputs()->throttleInput, 0.25f);
    EXPECT_THAT(log.Warnings(), ElementsAre("Cannot override inputs with null value"));

    // Ending the override does not bring back the former record: the hub goes on writing into the
    // one it was given, where the W key, still held, now shows as 1.
    hub.DisableOverrideInputs();
    RunFrames();
    EXPECT_EQ(own->throttleInput, 1);
}

TEST_F(InputHub, WithoutTheCameraMapNothingIsWritten) {
    std::string json(VEXO_InputAction2::DefaultJson());
    // Both quoted names are 8 characters long, and the asset stays valid JSON. The vehicle's own
    // bindings are untouched, so the 0 below comes from the missing map alone.
    json.replace(json.find("\"Camera\""), 8, "\"Lenses\"");
    hub.SetEnabled(false);
    VEXO_InputActions::Instance()->inputActions = std::make_shared<InputActionAsset>(json);
    hub.SetEnabled(true);
    Hold(Key::W);
    RunFrames();
    EXPECT_EQ(hub.inputs->throttleInput, 0);
    EXPECT_THAT(log.Errors(), ElementsAre("Could not find action map: Camera"));
}

// Loading replaces the whole set of overrides rather than merging: the unsaved J for the engine is
// gone, and the lights get back the H that was removed after saving. Text that cannot be read
// leaves that H in place.
TEST_F(InputHub, SavedRebindsReplaceThePresentOnesButUnreadableOnesDoNot) {
    InputAction& lights = *Actions().FindAction("Low Beam Lights");
    InputAction& engine = *Actions().FindAction("Start/Stop Engine");
    lights.ApplyBindingOverride(0, "<Keyboard>/h");
    VEXO_RebindSaveLoad::Save();
    lights.RemoveBindingOverride(0);
    engine.ApplyBindingOverride(0, "<Keyboard>/j");
    VEXO_RebindSaveLoad::Load();
    EXPECT_EQ(engine.DisplayOf(0).text, "I");

    for (const char* stored : {"", "{\"bindings\": [{"}) {
        Store::SetString("rebinds", stored);
        VEXO_RebindSaveLoad::Load();
        EXPECT_EQ(lights.DisplayOf(0).text, "H");
    }
    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST_F(InputHub, MutatedRebindsEitherWorkOrLeaveTheDefaultsWithAWarning) {
    const std::string defaults = Actions().SaveBindingOverrides();
    InputAction& lights = *Actions().FindAction("Low Beam Lights");
    lights.ApplyBindingOverride(0, "<Keyboard>/h");
    lights.ApplyBindingOverride(1, "<Gamepad>/dpad/down");
    const std::string sound = Actions().SaveBindingOverrides();

    RandomSource random(5);
    for (int round = 0; round < 300; ++round) {
        const std::string text = Mutated(sound, random);
        SCOPED_TRACE(text);
        // Going back to the defaults each round keeps an override accepted earlier from passing
        // for a result of this text.
        ASSERT_TRUE(Actions().LoadBindingOverrides(defaults));
        log.Clear();
        Store::SetString("rebinds", text);
        VEXO_RebindSaveLoad::Load();
        Press(Key::H);
        // A warning means refusal as a whole: exactly one message, and not a single override
        // applied from the readable part of the text.
        if (!log.Warnings().empty()) {
            EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr("unreadable")));
            EXPECT_EQ(Actions().SaveBindingOverrides(), defaults);
        }
        for (const int binding : {0, 1}) EXPECT_NE(lights.DisplayOf(binding).controlPath, "");
        // Whatever was accepted must also be fit for saving again.
        VEXO_RebindSaveLoad::Save();
    }
}

TEST_F(InputHub, AMutatedActionAssetIsRefusedWithItsReasonOrElseRuns) {
    const DeviceId gamepad = Input::Connect(DeviceKind::Gamepad);
    SetControl(gamepad, "leftStick/x", 0.5f);
    Hold(Key::W);

    constexpr int kRounds = 80;
    RandomSource random(5);
    int refused = 0;
    for (int round = 0; round < kRounds; ++round) {
        const std::string text = Mutated(std::string(VEXO_InputAction2::DefaultJson()), random);
        hub.SetEnabled(false);
        try {
            // If the constructor throws, the assignment does not happen and the asset of an
            // earlier round stays in use. The hub can therefore be enabled again after either
            // outcome.
            VEXO_InputActions::Instance()->inputActions = std::make_shared<InputActionAsset>(text);
        } catch (const std::runtime_error& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr("input-action asset"));
            ++refused;
        }
        hub.SetEnabled(true);
        Press(Key::L);
        // One infinite or NaN operand makes the sum non-finite, so a single check covers both
        // fields.
        EXPECT_TRUE(std::isfinite(hub.inputs->throttleInput + hub.inputs->steerInput)) << "round " << round;
    }
    // Both outcomes must occur, or the damage would be too heavy or too light to test one of the
    // two paths.
    EXPECT_TRUE(refused > 0 && refused < kRounds) << refused;
}

TEST_F(InputHub, EveryDefaultBindingHasItsOwnIdAndNamesARealControl) {
    std::set<std::string> ids;
    for (const InputAction* action : Actions().Actions()) {
        // The index moves along with the binding inside the DisplayOf call. A shown text ending in
        // a bracket carries its device, which tells that the path was resolved; empty paths are
        // exempt.
        for (int i = 0; const InputBinding& binding : action->Bindings()) {
            EXPECT_TRUE(ids.insert(binding.id).second) << binding.id;
            const std::string shown = action->DisplayOf(i++, {.withDevice = true}).text;
            EXPECT_TRUE(binding.path.empty() || shown.ends_with(']')) << binding.path;
        }
    }
}

// One press and release makes three calls, so a receiver registered twice would count 6. Passing
// null removes it, and the second press adds nothing. The receiver is declared before the wrapper
// and so outlives it.
TEST_F(InputHub, TheTypedWrapperCallsEachReceiverOnce) {
    struct Receiver : Tracked, VEXO_InputAction2::IOptionalActions {
        void OnRecord(VEXO_InputAction2::Context) override { ++calls; }
        void OnReplay(VEXO_InputAction2::Context) override {}
        int calls = 0;
    } receiver;
    VEXO_InputAction2 wrapper;
    wrapper.Optional.Enable();
    wrapper.Optional.AddCallbacks(&receiver);
    wrapper.Optional.AddCallbacks(&receiver);
    Press(Key::R);
    wrapper.Optional.SetCallbacks(nullptr);
    Press(Key::R);
    EXPECT_EQ(receiver.calls, 3) << "started, performed and canceled";
    EXPECT_FALSE(wrapper.Vehicle.IsEnabled());
    EXPECT_EQ(wrapper.G920Scheme().bindingGroup, "G920");
}

// The wrapper carries an asset of its own, so an action of the same name from the shared asset
// does not belong to it. An unknown name gives null, or throws when the second argument is true.
TEST_F(InputHub, TheTypedWrapperSearchesOnlyItsOwnAsset) {
    const VEXO_InputAction2 wrapper;
    EXPECT_TRUE(wrapper.Contains(*wrapper.FindAction("Camera/Hold", true)));
    EXPECT_FALSE(wrapper.Contains(*Actions().FindAction("Camera/Hold")));
    EXPECT_EQ(wrapper.FindAction("Horn"), nullptr);
    EXPECT_THROW(wrapper.FindAction("Horn", true), std::runtime_error);
    EXPECT_EQ(wrapper.FindBinding(wrapper.Bindings().back().id), std::pair(&wrapper.Optional.Replay, 0));
}

}  // namespace
}  // namespace ll
