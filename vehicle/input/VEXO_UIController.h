#pragma once

#include "platform/ui/PointerHandler.h"
#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class Button;

/// A pedal or a steering button: its value rises while it is held and falls when it is let go.
class VEXO_UIController : public VEXO_UIComponent, public PointerHandler {
public:
    /// The one on the same object unless it is set. While it cannot be used the widget reads 0.
    Ref<Button> button;
    float input = 0;        ///< 0..1
    float sensitivity = 5;  ///< rise a second
    float gravity = 5;      ///< fall a second
    bool isPressing = false;

    void OnPointerDown(const PointerEvent& /*event*/) override { isPressing = true; }
    void OnPointerUp(const PointerEvent& /*event*/) override { isPressing = false; }

    void OnCreate() override;
    void OnEnable() override { Reset(); }
    /// Ahead of whatever reads it this frame.
    int Tier() const override { return -40; }
    void OnFrame() override;
    void OnDisable() override { Reset(); }

private:
    void Reset();
};

}  // namespace ll
