#pragma once

#include "platform/ui/Control.h"

namespace ll {

class Image;
class UiRect;

/// A value in a range, set by pressing or dragging along the widget.
class Slider : public Control {
public:
    Ref<Image> fill;     ///< its fill amount shows the value
    Ref<UiRect> handle;  ///< anchored at the value's place in its parent, which is then also the track
    bool vertical = false;
    bool wholeNumbers = false;
    /// A bar that only shows: pointers pass through it.
    bool displayOnly = false;

    /// Raised when the value changes, by the pointer or by code.
    Event<float> onValueChanged;

    float Value() const { return value; }
    /// Clamped to the range.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// In 0..1.
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

    /// 0 to 1 at first. Changing the range clamps the value.
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    void SetMaxValue(float max) { SetRange(minValue, max); }

    /// The pixel at which a press picks this value.
    Vec2 ScreenPositionOf(float wanted) const;

    bool TakesPointers() const override { return !displayOnly; }
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    const UiRect& Track() const;
    void Show();

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
};

}  // namespace ll
