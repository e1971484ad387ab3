/*
 * Ramps a held button's value up and down by frame time, so a tap gives a gentle input; at 5 a
 * second, full travel takes 0.2 s.
 */
#include "vehicle/input/VEXO_UIController.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"

namespace ll {

void VEXO_UIController::OnCreate() {
    if (!button) button = Owner().Get<Button>();
}

void VEXO_UIController::OnFrame() {
    // Drops the press too.
    if (button && !button->interactable) return Reset();
    input = Clamp01(input + Time::Delta() * (isPressing ? sensitivity : -gravity));
}

void VEXO_UIController::Reset() {
    input = 0;
    isPressing = false;
}

}  // namespace ll
