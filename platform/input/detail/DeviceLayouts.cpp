/*
 * Builds the table of device layouts, which are lists of named controls, and answers lookups in it
 * by kind, by control path and by name. Each builder fills a layout through Add, whose returned
 * indices let vectors, half axes and either-side buttons refer to the controls they are made from.
 * DualSense and RacingWheel start from a copy of another layout, so an edit to Gamepad or Joystick
 * reaches them too. The control paths are a contract with SdlController and InputState, which
 * address controls by these strings.
 */
#include <algorithm>

#include "platform/input/detail/Device.h"
#include "platform/input/detail/KeyTable.h"

namespace ll {
namespace {

using Kind = Control::Kind;

// Counts the trigger as button 1, so the numbered paths run from button2 to button32.
constexpr int kJoystickButtons = 32;

// Appends a control and returns its index, which stays good because builders only append. `first`
// and `second` are indices of source controls in the same layout, or -1 for none, so sources have
// to be added before whatever refers to them. An empty short name falls back to the long one.
int Add(DeviceLayout& layout, Kind kind, std::string path, const std::string& longName,
        const std::string& shortName = "", int first = -1, int second = -1) {
    layout.controls.push_back(
        {kind, std::move(path), longName, shortName.empty() ? longName : shortName, 0, first, second});
    return static_cast<int>(layout.controls.size()) - 1;
}

/// Two axes, their vector and their four directions.
void AddStick(DeviceLayout& layout, const std::string& path, const std::string& name, const std::string& brief) {
    // The axes go in first because the vector and the directions below need their indices.
    const int x = Add(layout, Kind::Axis, path + "/x", name + " X", brief + " X");
    const int y = Add(layout, Kind::Axis, path + "/y", name + " Y", brief + " Y");
    Add(layout, Kind::Vector, path, name, brief, x, y);
    // Up and right are the positive halves, so a device that reports y growing downwards must have
    // it negated before it is fed.
    Add(layout, Kind::PositiveHalf, path + "/up", name + " Up", brief + " Up", y);
    Add(layout, Kind::NegativeHalf, path + "/down", name + " Down", brief + " Down", y);
    Add(layout, Kind::NegativeHalf, path + "/left", name + " Left", brief + " Left", x);
    Add(layout, Kind::PositiveHalf, path + "/right", name + " Right", brief + " Right", x);
}

// Unlike a stick's, these directions are four separate buttons with no axis behind them, so each
// has to be fed by itself.
void AddDirectionPad(DeviceLayout& layout, const std::string& path, const std::string& name) {
    Add(layout, Kind::Button, path + "/up", name + " Up");
    Add(layout, Kind::Button, path + "/down", name + " Down");
    Add(layout, Kind::Button, path + "/left", name + " Left");
    Add(layout, Kind::Button, path + "/right", name + " Right");
}

DeviceLayout Keyboard() {
    DeviceLayout layout{.name = "Keyboard", .displayName = "Keyboard"};
    for (const KeyInfo& key : KeyTable()) {
        if (!IsMouseButton(key.key)) Add(layout, Kind::Button, key.control, key.longName, key.label);
    }
    // IndexOf can find the left and right keys only after the loop has added them.
    Add(layout, Kind::EitherButton, "shift", "Shift", "", layout.IndexOf("leftShift"), layout.IndexOf("rightShift"));
    Add(layout, Kind::EitherButton, "ctrl", "Control", "Ctrl", layout.IndexOf("leftCtrl"), layout.IndexOf("rightCtrl"));
    return layout;
}

DeviceLayout Mouse() {
    DeviceLayout layout{.name = "Mouse", .displayName = "Mouse"};
    for (const KeyInfo& key : KeyTable()) {
        if (IsMouseButton(key.key)) Add(layout, Kind::Button, key.control, key.longName, key.label);
    }
    // InputState writes the motion and the scrolling through the source indices of these two
    // vectors, "delta" and "scroll".
    AddStick(layout, "delta", "Mouse Motion", "Mouse");
    AddStick(layout, "scroll", "Scroll Wheel", "Scroll");
    return layout;
}

DeviceLayout Gamepad() {
    DeviceLayout layout{.name = "Gamepad", .displayName = "Gamepad"};
    Add(layout, Kind::Button, "buttonSouth", "Button South", "A");
    Add(layout, Kind::Button, "buttonEast", "Button East", "B");
    Add(layout, Kind::Button, "buttonWest", "Button West", "X");
    Add(layout, Kind::Button, "buttonNorth", "Button North", "Y");
    Add(layout, Kind::Button, "start", "Start");
    Add(layout, Kind::Button, "select", "Select");
    Add(layout, Kind::Button, "leftShoulder", "Left Shoulder", "LB");
    Add(layout, Kind::Button, "rightShoulder", "Right Shoulder", "RB");
    // The triggers are buttons by kind, yet SdlController feeds them a gradual pull between 0 and
    // 1.
    Add(layout, Kind::Button, "leftTrigger", "Left Trigger", "LT");
    Add(layout, Kind::Button, "rightTrigger", "Right Trigger", "RT");
    Add(layout, Kind::Button, "leftStickPress", "Left Stick Press", "L3");
    Add(layout, Kind::Button, "rightStickPress", "Right Stick Press", "R3");
    AddStick(layout, "leftStick", "Left Stick", "LS");
    AddStick(layout, "rightStick", "Right Stick", "RS");
    AddDirectionPad(layout, "dpad", "D-Pad");
    return layout;
}

DeviceLayout DualSense() {
    DeviceLayout layout = Gamepad();
    // The base has to take the copied name before the next line overwrites it.
    layout.base = layout.name;
    layout.name = "DualSenseGamepadHID";
    const std::pair<const char*, const char*> symbols[] = {
        {"buttonSouth", "Cross"}, {"buttonEast", "Circle"}, {"buttonWest", "Square"}, {"buttonNorth", "Triangle"},
        {"leftShoulder", "L1"},   {"rightShoulder", "R1"},  {"leftTrigger", "L2"},    {"rightTrigger", "R2"}};
    // Only the short names change; the paths stay those of Gamepad, so bindings and events use the
    // same ones for both. Each path listed must exist in Gamepad, as its index is used directly.
    for (const auto& [path, symbol] : symbols) layout.controls[layout.IndexOf(path)].shortName = symbol;
    return layout;
}

DeviceLayout Joystick() {
    DeviceLayout layout{.name = "Joystick", .displayName = "Joystick"};
    AddStick(layout, "stick", "Stick", "Stick");
    Add(layout, Kind::Axis, "z", "Z");
    Add(layout, Kind::Axis, "rz", "Rz");
    AddDirectionPad(layout, "hat", "Hat");
    Add(layout, Kind::Button, "trigger", "Trigger");
    // Starts at 2 because "trigger" stands for the first button. SDL counts from 0, so its button
    // 1 is "button2" and its button 31 is "button32"; an event for a higher one finds no control
    // and InputState drops it.
    for (int button = 2; button <= kJoystickButtons; ++button) {
        Add(layout, Kind::Button, "button" + std::to_string(button), "Button " + std::to_string(button));
    }
    return layout;
}

/// The wheel is the stick's x, the accelerator its y, the brake z and the clutch rz.
DeviceLayout RacingWheel() {
    DeviceLayout layout = Joystick();
    layout.base = layout.name;
    layout.name = "HID::Logitech G920 Driving Force Racing Wheel for Xbox One";
    layout.displayName = "Racing Wheel";
    // A pedal at rest sits at the end of its axis, not in the middle. SDL gives 1 for it, which
    // SdlController negates to -1 for stick/y, maps to (1 + 1) / 2 = 1 for z and passes on as 1
    // for rz. A change to that mapping must be made here as well.
    layout.controls[layout.IndexOf("stick/y")].rest = -1;
    layout.controls[layout.IndexOf("z")].rest = 1;
    layout.controls[layout.IndexOf("rz")].rest = 1;
    return layout;
}

// Both hands share one layout name, so only the usage and the display name tell them apart.
DeviceLayout VrHand(std::string usage, std::string displayName) {
    DeviceLayout layout{
        .name = "OculusTouchController", .displayName = std::move(displayName), .usage = std::move(usage)};
    Add(layout, Kind::Button, "trigger", "Trigger");
    Add(layout, Kind::Button, "gripPressed", "Grip");
    Add(layout, Kind::Button, "primaryButton", "Primary Button");
    Add(layout, Kind::Button, "secondaryButton", "Secondary Button");
    Add(layout, Kind::Button, "thumbstickClicked", "Thumbstick Click");
    AddStick(layout, "thumbstick", "Thumbstick", "Thumbstick");
    return layout;
}

/// In the order of DeviceKind.
const std::vector<DeviceLayout>& Layouts() {
    // Built on the first call and never changed afterwards, so the references and pointers that
    // the lookups below hand out stay valid until the program ends.
    static const std::vector<DeviceLayout> layouts = {Keyboard(),
                                                      Mouse(),
                                                      Gamepad(),
                                                      DualSense(),
                                                      Joystick(),
                                                      RacingWheel(),
                                                      VrHand("LeftHand", "Left Hand"),
                                                      VrHand("RightHand", "Right Hand")};
    return layouts;
}

}  // namespace

// The enum's value is the index, so a new DeviceKind needs its layout at the same place in the
// table.
const DeviceLayout& DeviceLayout::Of(DeviceKind kind) {
    return Layouts()[static_cast<std::size_t>(kind)];
}

const DeviceLayout* ControlPath::FindLayout() const {
    // The first match in table order wins: a path that matches both Gamepad and DualSense gives
    // Gamepad.
    const auto found = std::ranges::find_if(Layouts(), [this](const DeviceLayout& each) { return Matches(each); });
    return found == Layouts().end() ? nullptr : &*found;
}

// A layout derives from itself, even one that is not in the table. Only one step up is looked at,
// which is enough while no base has a base of its own: "DualSenseGamepadHID" derives from
// "Gamepad". An empty base is refused, or it would match layouts that have none.
bool LayoutDerivesFrom(std::string_view layout, std::string_view base) {
    if (layout == base) return true;
    const auto found = std::ranges::find(Layouts(), layout, &DeviceLayout::name);
    return found != Layouts().end() && !base.empty() && found->base == base;
}

}  // namespace ll
