#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiRect.h"
#include "tests/support/TestInput.h"

/// Working the widgets as a player does: by a finger on a touch device, otherwise by the mouse.
namespace ll::hands {

inline void PressAt(Vec2 position) {
    IsTouchDevice() ? Tap(position) : Click(position);
}

/// Shown, and nothing lies over its middle.
inline bool CanReach(const Object& widget) {
    return widget.IsActive() && WidgetAt(widget.Require<UiRect>().ScreenCenter()) == &widget;
}

/// Presses the screen where the widget is, whatever is there.
inline void Click(const Object& widget) {
    PressAt(widget.Require<UiRect>().ScreenCenter());
}

inline void Slide(const Slider& slider, float value) {
    PressAt(slider.ScreenPositionOf(value));
}

inline void Choose(const Dropdown& dropdown, int index) {
    Click(dropdown.Owner());
    if (const UiRect* row = dropdown.Row(index)) Click(row->Owner());
}

/// The first shown widget of this name, depth first; null when there is none.
inline Object* FindWidget(std::string_view name) {
    for (const UiRect* rect : FindAllInScene<UiRect>()) {
        if (rect->Owner().Name() == name) return &rect->Owner();
    }
    return nullptr;
}

/// False, without a press, when no such widget is within reach.
[[nodiscard]] inline bool ClickWidget(std::string_view name) {
    const Object* widget = FindWidget(name);
    if (!widget || !CanReach(*widget)) return false;
    Click(*widget);
    return true;
}

}  // namespace ll::hands
