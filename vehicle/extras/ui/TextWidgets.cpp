/*
 * Small widgets that keep texts up to date: a slider's value, a highlight under the pointer, a
 * sign that faces as the camera does, and the credits. References left unset are looked up on or
 * near the widget's own object, and a widget that finds none does nothing.
 */
#include "vehicle/extras/ui/TextWidgets.h"

#include <fmt/core.h>

#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ll {

void VEXO_UISliderTextReader::OnCreate() {
    if (!slider) slider = Owner().GetInParents<Slider>();
    if (!text) text = Owner().GetInChildren<Text>();
}

void VEXO_UISliderTextReader::OnFrame() {
    if (slider && text) text->SetText(fmt::format("{:.1f}", slider->Value()));
}

void VEXO_UI_ButtonTextHighlighter::OnPointerEnter(const PointerEvent& /*event*/) {
    hovering = true;
    if (animator) animator->Restart();
}

void VEXO_UI_ButtonTextHighlighter::OnPointerExit(const PointerEvent& /*event*/) {
    hovering = false;
}

void VEXO_UI_ButtonTextHighlighter::OnCreate() {
    text = Owner().GetInChildren<Text>();
    animator = Owner().GetInChildren<Animator>();
    // Must be taken before OnFrame starts to blend, or a half-blended colour would become the
    // default.
    if (text) defaultTextColor = text->color;
}

void VEXO_UI_ButtonTextHighlighter::OnFrame() {
    // Covers a share of the remaining difference: at 60 frames a second and speed 10, a sixth of
    // it each frame.
    if (text) text->color = Lerp(text->color, hovering ? targetTextColor : defaultTextColor, Time::Delta() * speed);
}

// A widget hidden under the pointer may get no exit event, so the highlight is dropped both on
// hiding and on showing.
void VEXO_UI_ButtonTextHighlighter::Settle() {
    hovering = false;
    if (text) text->color = defaultTextColor;
}

void VEXO_UI_3DText::OnFrame() {
    if (const Camera* camera = Camera::Main()) Owner().SetRotation(camera->Owner().Rotation());
}

void VEXO_UI_CreditsText::OnEnable() {
    if (!text) text = Owner().Get<Text>();
    if (text)
        text->SetText(
            "The vehicle simulation of Last Litre. Set in Inter by Rasmus Andersson (SIL Open Font License).");
}

}  // namespace ll
