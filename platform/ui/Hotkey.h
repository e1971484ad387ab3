#pragma once

#include "platform/core/Component.h"
#include "platform/input/Key.h"

namespace ll {

/// Lets a key press the widget it is on: down and click as the key goes down, up as it is let go. One key press
/// presses one widget, the topmost of those that are shown, usable and not covered by another widget.
class Hotkey : public Component {
public:
    explicit Hotkey(Key pressedBy = Key::None) : key(pressedBy) {}

    Key key;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ll
