#pragma once

#include <optional>
#include <string>

#include "platform/input/VirtualInput.h"
#include "platform/ui/PointerHandler.h"

namespace ll {

class UiRect;

/// A thumb stick as large as its widget, which feeds two virtual axes. W A S D and the arrows push it too.
class TouchStick : public VirtualControl, public PointerHandler {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    Ref<UiRect> knob;        ///< a centred child that follows the finger
    float travel = 0.7f;     ///< how far out a finger gives the full value, as a share of the widget's radius
    float deadZone = 0.08f;  ///< share of the travel, 0..1

    float ReadAxis(std::string_view name) const override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override;

private:
    void Release();

    std::optional<int> finger;
    Vec2 deflection;
};

}  // namespace ll
