/*
 * Turns the position of one finger on the widget into two axis values. The first finger to land
 * owns the stick until it lifts or the component is disabled, and the others are ignored. Keys are
 * added on reading, and the sum is limited to length 1.
 */
#include "platform/ui/touch/TouchStick.h"

#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/ui/UiRect.h"

namespace ll {

float TouchStick::ReadAxis(std::string_view name) const {
    if (name != horizontalAxis && name != verticalAxis) return 0;
    const Vec2 keys{Input::RawAxis("Horizontal"), Input::RawAxis("Vertical")};
    const Vec2 value = ClampLength(deflection + keys, 1);
    return name == horizontalAxis ? value.x : value.y;
}

void TouchStick::OnPointerDown(const PointerEvent& event) {
    if (finger || event.pointerId < 0) return;
    finger = event.pointerId;
    OnDrag(event);
}

void TouchStick::OnDrag(const PointerEvent& event) {
    if (finger != event.pointerId) return;
    const UiRect& rect = Owner().Require<UiRect>();
    const float reach = rect.Size().x / 2 * travel;
    const Vec2 offset = ClampLength(rect.ScreenToLocal(event.position) - rect.LocalRect().Center(), reach);
    // With a reach of 70 and a dead zone of 0.08 the value starts at 5.6, so an offset of 35 gives
    // 29.4 / 64.4, about 0.46.
    deflection = Normalized(offset) * InverseLerp(deadZone * reach, reach, Length(offset));
    if (knob) knob->position = offset;
}

void TouchStick::OnPointerUp(const PointerEvent& event) {
    if (finger == event.pointerId) Release();
}

void TouchStick::OnDisable() {
    VirtualControl::OnDisable();
    Release();
}

void TouchStick::Release() {
    finger.reset();
    deflection = {};
    if (knob) knob->position = {};
}

}  // namespace ll
