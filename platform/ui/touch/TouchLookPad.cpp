/*
 * Sums the finger motion of the current frame and offers it, scaled, as two axes that fall back to
 * zero without any reset.
 */
#include "platform/ui/touch/TouchLookPad.h"

#include "platform/core/Time.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

namespace ll {

float TouchLookPad::ReadAxis(std::string_view name) const {
    if (name != horizontalAxis && name != verticalAxis) return 0;
    Vec2 motion = DragOfThisFrame() * sensitivity;
    if (Cursor::IsLocked()) motion += Vec2{Input::RawAxis("Mouse X"), Input::RawAxis("Mouse Y")};
    return name == horizontalAxis ? motion.x : motion.y;
}

void TouchLookPad::OnDrag(const PointerEvent& event) {
    if (event.pointerId < 0) return;
    // Moves of 3 and 4 units in one frame add up to 7, while a sum from an earlier frame counts as
    // zero.
    drag = DragOfThisFrame() + event.delta / Canvas::ScreenScale();
    dragFrame = Time::FrameCount();
}

Vec2 TouchLookPad::DragOfThisFrame() const {
    return dragFrame == Time::FrameCount() ? drag : Vec2{};
}

}  // namespace ll
