/*
 * Turns a pointer's place along a track into a value, and the value back into a fill amount and a
 * handle position. Pointer input goes through SetValue, which clamps by way of
 * SetValueWithoutNotify, refreshes the visuals and raises the event if the stored value moved.
 * `vertical` doubles as the axis index, 0 for x and 1 for y.
 */
#include "platform/ui/Slider.h"

#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace ll {

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    if (std::isnan(newValue)) return;
    // Rounding comes before clamping, so a fractional limit can still be the value: in 0..2.5, 2.6
    // rounds to 3 and ends at 2.5.
    value = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    Show();
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Clamps the old value to the new range, raising the event if that changes it.
    SetValue(value);
}

Vec2 Slider::ScreenPositionOf(float wanted) const {
    const Rect track = Track().LocalRect();
    Vec2 local = track.Center();
    local[vertical] = Lerp(track.min[vertical], track.max[vertical], InverseLerp(minValue, maxValue, wanted));
    return Track().ToScreen()(local);
}

void Slider::OnEnable() {
    Show();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // A press already picks the value under it, without waiting for a movement.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Rect track = Track().LocalRect();
    const Vec2 local = Track().ScreenToLocal(event.position);
    const float place = InverseLerp(track.min[vertical], track.max[vertical], local[vertical]);
    SetValue(Lerp(minValue, maxValue, place));
}

const UiRect& Slider::Track() const {
    return (handle ? *handle->Owner().Parent() : Owner()).Require<UiRect>();
}

void Slider::Show() {
    if (fill) fill->fillAmount = NormalizedValue();
    // Equal anchors move the handle without stretching it.
    if (handle) handle->anchorMin[vertical] = handle->anchorMax[vertical] = NormalizedValue();
}

}  // namespace ll
