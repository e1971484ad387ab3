/*
 * Presents one open SDL joystick, with its game controller interface if it has one, as an input
 * device. Construction picks the kind and connects the device, Handle turns SDL events into values
 * for the control paths of that kind's layout, and destruction disconnects it. Events that carry
 * another instance id are ignored, so the same event can be offered to several controllers. SDL's
 * y axes grow downwards and the layouts' upwards, hence the negated values.
 */
#include "platform/input/detail/SdlController.h"

#include "platform/input/detail/Processors.h"

namespace ll {
namespace {

// Pulls below this are fed as exactly zero, so that a resting trigger counts as let go.
constexpr float kTriggerDeadZone = 0.02f;
/// A control at exactly zero counts as let go, which a pedal on the floor must not.
constexpr float kFlooredBrake = 1e-3f;

/// In the order of SDL_GameControllerButton.
constexpr const char* kGamepadButtons[] = {
    "buttonSouth", "buttonEast",     "buttonWest",      "buttonNorth",  "select",        "",
    "start",       "leftStickPress", "rightStickPress", "leftShoulder", "rightShoulder", "dpad/up",
    "dpad/down",   "dpad/left",      "dpad/right"};

/// In -1..1, and never exactly zero.
float AxisValue(Sint16 raw) {
    // The half step makes the range symmetrical: -32768 gives -1, 32767 gives 1, and 0 gives about
    // 0.000015 rather than zero.
    return (static_cast<float>(raw) + 0.5f) / (SDL_JOYSTICK_AXIS_MAX + 0.5f);
}

DeviceKind KindOf(SDL_Joystick* joystick, SDL_GameController* gamepad) {
    // Without a gamepad interface the joystick's own type decides, so a wheel opened as a gamepad
    // is treated as a gamepad.
    if (!gamepad) {
        return SDL_JoystickGetType(joystick) == SDL_JOYSTICK_TYPE_WHEEL ? DeviceKind::RacingWheel
                                                                        : DeviceKind::Joystick;
    }
    const SDL_GameControllerType type = SDL_GameControllerGetType(gamepad);
    return type == SDL_CONTROLLER_TYPE_PS4 || type == SDL_CONTROLLER_TYPE_PS5 ? DeviceKind::DualSense
                                                                              : DeviceKind::Gamepad;
}

}  // namespace

// Takes over both handles, and `openGamepad` may be null. The initializers read earlier members,
// so the class must declare joystick and gamepad before instanceId and kind, and kind before
// device.
SdlController::SdlController(SDL_Joystick* openJoystick, SDL_GameController* openGamepad)
    : joystick(openJoystick),
      gamepad(openGamepad),
      instanceId(SDL_JoystickInstanceID(joystick)),
      kind(KindOf(joystick, gamepad)),
      device(Input::Connect(kind)) {}

// Closes both handles, so nothing else may close them or use them afterwards.
SdlController::~SdlController() {
    Input::Feed(DisconnectEvent{device});
    if (gamepad) SDL_GameControllerClose(gamepad);
    SDL_JoystickClose(joystick);
}

void SdlController::Handle(const SDL_Event& event) const {
    // SDL also sends joystick events for a device opened as a gamepad. Handling just one family
    // keeps each input from being fed twice.
    if (gamepad) {
        HandleAsGamepad(event);
    } else {
        HandleAsJoystick(event);
    }
}

void SdlController::HandleAsGamepad(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.which == instanceId) FeedGamepadAxis(event.caxis.axis, AxisValue(event.caxis.value));
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Button numbers past the end of the table have no name here and are ignored.
            if (event.cbutton.which != instanceId || event.cbutton.button >= std::size(kGamepadButtons)) break;
            Feed(kGamepadButtons[event.cbutton.button], event.cbutton.state == SDL_PRESSED);
            break;
    }
}

void SdlController::HandleAsJoystick(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_JOYAXISMOTION:
            if (event.jaxis.which == instanceId) FeedJoystickAxis(event.jaxis.axis, AxisValue(event.jaxis.value));
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (event.jbutton.which != instanceId) break;
            // SDL counts buttons from 0 and the layout from 1: button 0 is "trigger", button 1 is
            // "button2".
            Feed(event.jbutton.button == 0 ? "trigger" : "button" + std::to_string(event.jbutton.button + 1),
                 event.jbutton.state == SDL_PRESSED);
            break;
        case SDL_JOYHATMOTION:
            // The layout has one hat, so only the first is read.
            if (event.jhat.which != instanceId || event.jhat.hat != 0) break;
            // A hat event carries the whole state. Feeding all four directions also lets go of
            // those no longer held, and a diagonal sets two at once.
            Feed("hat/up", (event.jhat.value & SDL_HAT_UP) != 0);
            Feed("hat/down", (event.jhat.value & SDL_HAT_DOWN) != 0);
            Feed("hat/left", (event.jhat.value & SDL_HAT_LEFT) != 0);
            Feed("hat/right", (event.jhat.value & SDL_HAT_RIGHT) != 0);
            break;
    }
}

void SdlController::FeedGamepadAxis(int axis, float value) const {
    // Also removes negative values. Without it a trigger at raw 0 would still count as pulled,
    // since AxisValue never gives zero.
    const float pull = value < kTriggerDeadZone ? 0 : value;
    switch (axis) {
        // The left stick loses its dead zone one axis at a time, so a slight sideways drift is
        // dropped while it is pushed up.
        case SDL_CONTROLLER_AXIS_LEFTX: return Feed("leftStick/x", RemoveDeadZone(value));
        case SDL_CONTROLLER_AXIS_LEFTY: return Feed("leftStick/y", RemoveDeadZone(-value));
        // Bindings read the right stick as a vector and give it a round dead zone of their own.
        case SDL_CONTROLLER_AXIS_RIGHTX: return Feed("rightStick/x", value);
        case SDL_CONTROLLER_AXIS_RIGHTY: return Feed("rightStick/y", -value);
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return Feed("leftTrigger", pull);
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return Feed("rightTrigger", pull);
    }
}

void SdlController::FeedJoystickAxis(int axis, float value) const {
    // A wheel has the same paths as a joystick, but its pedals rest at an end of their axes, where
    // a dead zone around the middle makes no sense.
    if (kind == DeviceKind::RacingWheel) return FeedWheelAxis(axis, value);
    switch (axis) {
        case 0: return Feed("stick/x", RemoveDeadZone(value));
        case 1: return Feed("stick/y", RemoveDeadZone(-value));
        case 2: return Feed("z", value);
        case 3: return Feed("rz", value);
    }
}

void SdlController::FeedWheelAxis(int axis, float value) const {
    // SDL reports each pedal from 1 at rest to -1 on the floor. Bindings take the brake as 1 - |z|, so its whole
    // travel goes into the upper half of that axis.
    switch (axis) {
        // No dead zone, so the smallest turn of the wheel counts.
        case 0: return Feed("stick/x", value);
        // The accelerator runs from -1 at rest to 1 on the floor, in line with the rest value in
        // its layout.
        case 1: return Feed("stick/y", -value);
        // At rest 1 gives 1, halfway 0 gives 0.5, and on the floor -1 gives 0, which is raised to
        // 0.001. The brake then reads 1 - 0.001 = 0.999 instead of dropping out as a control at
        // zero.
        case 2: return Feed("z", std::max((value + 1) / 2, kFlooredBrake));
        case 3: return Feed("rz", value);
    }
}

// Buttons arrive here as bools and become 1 or 0. The path must be spelled as in the device's
// layout, since InputState ignores one that it cannot find.
void SdlController::Feed(std::string control, float value) const {
    Input::Feed(ControlEvent{device, std::move(control), value});
}

}  // namespace ll
