#pragma once

#include <cstdint>
#include <string>

#include "platform/input/VirtualInput.h"
#include "platform/ui/PointerHandler.h"

namespace ll {

/// An area whose drags feed two virtual axes with the motion of each frame. So does the mouse while the cursor is
/// locked.
class TouchLookPad : public VirtualControl, public PointerHandler {
public:
    std::string horizontalAxis = "Mouse X";
    std::string verticalAxis = "Mouse Y";
    /// Axis value for each canvas unit dragged. The mouse gives 0.1 a pixel.
    float sensitivity = 0.2f;

    float ReadAxis(std::string_view name) const override;

    void OnDrag(const PointerEvent& event) override;

private:
    Vec2 DragOfThisFrame() const;

    Vec2 drag;
    std::uint64_t dragFrame = 0;
};

}  // namespace ll
