#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/input/Key.h"
#include "platform/math/Vector.h"

namespace ll {

/// Names one connection of one device: plugged in again, it is another.
enum class DeviceId : int {};

enum class DeviceKind {
    Keyboard,
    Mouse,
    Gamepad,
    DualSense,  ///< a gamepad with other symbols on its buttons
    Joystick,
    RacingWheel,  ///< a joystick whose pedals rest at the ends of their axes
    VrLeftHand,
    VrRightHand
};

/// Whether a layout name is `base` or a special kind of it, as "DualSenseGamepadHID" is of "Gamepad".
bool LayoutDerivesFrom(std::string_view layout, std::string_view base);

struct KeyEvent {
    Key key = Key::None;
    bool down = false;
};

/// Pixels from the bottom left corner, Y up.
struct MouseMoveEvent {
    Vec2 position;
    Vec2 delta;
};

/// In notches of the wheel.
struct ScrollEvent {
    Vec2 delta;
};

struct TouchEvent {
    enum class Kind { Down, Move, Up };

    Kind kind = Kind::Down;
    int finger = 0;  ///< 0 or more
    Vec2 position;
};

/// The first one tells that the device has an accelerometer.
struct TiltEvent {
    Vec3 acceleration;  ///< g
};

/// A new value of a button (0 or 1) or an axis (-1..1, up and right positive; triggers 0..1), by its path on the
/// device: "buttonSouth", "rightTrigger", "leftStick/x", "dpad/up", "stick/y", "rz", "button13", "thumbstick/x".
struct ControlEvent {
    DeviceId device{};
    std::string control;
    float value = 0;
};

struct DisconnectEvent {
    DeviceId device{};
};

/// Lets go of every key and finger, whose own releases would go to another window. The world's loss of focus sends it.
struct ReleaseAllEvent {};

using InputEvent = std::variant<KeyEvent, MouseMoveEvent, ScrollEvent, TouchEvent, TiltEvent, ControlEvent,
                                DisconnectEvent, ReleaseAllEvent>;

/// The one way in, for real devices and for tests alike.
namespace Input {

/// Events take effect in order, from the start of the next frame.
void Feed(InputEvent event);

/// Plugs in a device with all its controls at rest. The keyboard and the mouse are always there.
DeviceId Connect(DeviceKind kind);

}  // namespace Input

}  // namespace ll
