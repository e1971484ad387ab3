/*
 * Turns a drag into a deflection of at most 1 and places the knob to match; letting go, enabling
 * and disabling centre it.
 */
#include "vehicle/input/VEXO_UI_Joystick.h"

#include "platform/ui/UiRect.h"

namespace ll {

void VEXO_UI_Joystick::OnDrag(const PointerEvent& event) {
    if (!backgroundSprite) return;
    // Measured anew each time: the window may have been resized.
    joystickPosition = backgroundSprite->ScreenCenter();
    // In pixels, like the event: a pad 200 wide at scale 2 has radius 200.
    const float radius = backgroundSprite->Size().x / 2 * backgroundSprite->ScreenScale();
    if (radius > 0) Deflect(ClampLength((event.position - joystickPosition) / radius, 1));
}

void VEXO_UI_Joystick::Deflect(Vec2 deflection) {
    inputVector = deflection;
    if (handleSprite && backgroundSprite) handleSprite->position = inputVector * (backgroundSprite->Size().x / 2);
}

}  // namespace ll
