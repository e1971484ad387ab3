#pragma once

#include "platform/ui/PointerHandler.h"
#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class UiRect;

/// A pad with a knob that follows a drag.
class VEXO_UI_Joystick : public VEXO_UIComponent, public PointerHandler {
public:
    Ref<UiRect> backgroundSprite;
    Ref<UiRect> handleSprite;  ///< a centred child of the pad
    Vec2 inputVector;          ///< no longer than 1
    Vec2 joystickPosition;     ///< the pad's centre, pixels

    float InputHorizontal() const { return inputVector.x; }
    float InputVertical() const { return inputVector.y; }

    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { Deflect({}); }

    void OnEnable() override { Deflect({}); }
    void OnDisable() override { Deflect({}); }

private:
    void Deflect(Vec2 deflection);
};

}  // namespace ll
