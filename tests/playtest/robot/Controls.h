#pragma once

#include <memory>

#include "platform/math/Vector.h"

namespace ll {

class Object;

/// What a player holds down.
enum class Action { Sprint, Jump, Crouch, Fire, Throttle, Brake, Handbrake, SteerLeft, SteerRight, Count };

/// The robot's only way into the game: every call becomes device events, which take effect in the next frame.
class Controls {
public:
    virtual ~Controls() = default;

    /// By about this many degrees, to the right and up.
    virtual void Turn(Vec2 degrees) = 0;
    /// X is sideways and Y forward, each -1, 0 or 1. It holds until changed.
    virtual void Walk(Vec2 direction) = 0;
    virtual void Hold(Action action, bool held) = 0;
    /// Goes down on a button of the HUD; false when that cannot be reached.
    [[nodiscard]] virtual bool Push(const Object& button) = 0;
    virtual void EndPush() = 0;
    /// Lets go of everything.
    virtual void Rest() = 0;
};

/// Buttons are clicked while the cursor is free, and otherwise pressed by their keys.
std::unique_ptr<Controls> KeyboardAndMouse();
/// A finger for each control in use.
std::unique_ptr<Controls> TouchScreen();

}  // namespace ll
