#pragma once

#include "platform/ui/Control.h"

namespace ll {

/// A Hotkey on the same object lets a key press it too.
class Button : public Control {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (IsInteractable()) onClick.Raise();
    }
};

}  // namespace ll
