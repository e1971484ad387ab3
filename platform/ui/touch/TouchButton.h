#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/input/Key.h"
#include "platform/input/VirtualInput.h"
#include "platform/ui/PointerHandler.h"

namespace ll {

/// Holds a virtual button down for as long as a finger is on its widget, or its key is held. A Button on the same
/// object makes it light up.
class TouchButton : public VirtualControl, public PointerHandler {
public:
    explicit TouchButton(std::string name = {}, Key heldBy = Key::None) : buttonName(std::move(name)), key(heldBy) {}

    std::string buttonName;
    /// A mouse button counts only while the cursor is locked, so that a click on a panel does nothing here.
    Key key;

    ButtonState ReadButton(std::string_view name) const override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override;

private:
    int fingers = 0;
    std::optional<std::uint64_t> pressFrame;
};

}  // namespace ll
