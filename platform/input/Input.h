#pragma once

#include <span>
#include <string_view>

#include "platform/input/Key.h"
#include "platform/math/Vector.h"

namespace ll {

/// A finger, or the mouse while its cursor is free. Screen positions are pixels from the bottom left corner, Y up.
/// A pointer never goes down and up in one frame, nor moves on in the frame it went down.
struct Pointer {
    static constexpr int kMouse = -1;

    int id = kMouse;  ///< a finger keeps its id, 0 or more, until it lifts
    Vec2 position;
    Vec2 delta;             ///< since the last frame
    bool isDown = false;    ///< the mouse also hovers
    bool pressed = false;   ///< went down this frame
    bool released = false;  ///< went up this frame; a finger is gone in the next
    bool canceled = false;  ///< released by a lost focus or a locked cursor, which is no click

    bool IsMouse() const { return id == kMouse; }
};

/// What the devices say in this frame. However short a press, it is held for at least one frame.
namespace Input {

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);

Vec2 MousePosition();
/// Pixels moved in this frame, Y up; also while the cursor is locked.
Vec2 MouseDelta();

/// "Horizontal" and "Vertical" (W A S D and the arrows) are in -1..1; "Mouse X" and "Mouse Y" are a tenth of the pixels
/// moved in this frame. Any other name reads 0.
float RawAxis(std::string_view name);
/// Like RawAxis, but the keys' axes take a third of a second to rise and to fall.
float Axis(std::string_view name);
/// "Jump" (Space), "Fire1" (left button, left Control), "Fire2" (right button) and "Fire3" (left Shift).
bool IsButtonHeld(std::string_view name);

/// The mouse first, then the fingers in the order they landed. On a touch device the mouse is a finger and no more.
std::span<const Pointer> Pointers();

bool HasAccelerometer();
bool IsAccelerometerEnabled();
void EnableAccelerometer();
/// Gravity in the screen's frame, in g: x grows as the right edge dips. Zero until the accelerometer is enabled.
Vec3 Acceleration();

}  // namespace Input

}  // namespace ll
