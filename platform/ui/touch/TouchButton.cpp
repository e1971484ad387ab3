/*
 * Combines a count of touching fingers with a key into the state of one named button, worked out
 * whenever it is read.
 */
#include "platform/ui/touch/TouchButton.h"

#include "platform/core/Time.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"

namespace ll {

VirtualControl::ButtonState TouchButton::ReadButton(std::string_view name) const {
    if (name != buttonName) return {};
    const bool keyCounts = !IsMouseButton(key) || Cursor::IsLocked();
    return {.held = fingers > 0 || (keyCounts && Input::IsHeld(key)),
            .pressed = pressFrame == Time::FrameCount() || (keyCounts && Input::WasPressed(key))};
}

void TouchButton::OnPointerDown(const PointerEvent& event) {
    // Only the first finger sets the frame: a second one that lands meanwhile makes the count 2
    // and gives no new press.
    if (event.pointerId >= 0 && ++fingers == 1) pressFrame = Time::FrameCount();
}

void TouchButton::OnPointerUp(const PointerEvent& event) {
    if (event.pointerId >= 0 && fingers > 0) --fingers;
}

void TouchButton::OnDisable() {
    VirtualControl::OnDisable();
    fingers = 0;
    pressFrame.reset();
}

}  // namespace ll
