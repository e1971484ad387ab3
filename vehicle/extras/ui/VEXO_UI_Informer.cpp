/*
 * Shows a text on a banner for a limited time: an event brings the text and refills a countdown,
 * which the frame update runs down, hiding the banner at zero.
 */
#include "vehicle/extras/ui/VEXO_UI_Informer.h"

#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "vehicle/core/VEXO_Events.h"

namespace ll {

VEXO_UI_Informer* VEXO_UI_Informer::Instance() {
    if (!instance) instance = FindInScene<VEXO_UI_Informer>();
    return instance;
}

void VEXO_UI_Informer::Display(const std::string& text) {
    if (!informerText || !cGroup) return;
    time = timer;
    cGroup->Owner().SetActive(true);
    if (Animator* animator = informerText->Owner().Get<Animator>()) animator->Restart();
    informerText->SetText(text);
}

void VEXO_UI_Informer::OnEnable() {
    VEXO_Events::OnVEXOUIInformer.Add(this, &VEXO_UI_Informer::Display);
}

void VEXO_UI_Informer::OnFrame() {
    // The clamp lets the test below compare with exactly zero: 0.01 s left in a frame of 0.02 s
    // gives 0, not -0.01.
    time = std::max(0.0f, time - Time::Delta());
    if (time == 0 && cGroup && cGroup->Owner().IsActiveSelf()) cGroup->Owner().SetActive(false);
}

void VEXO_UI_Informer::OnDisable() {
    VEXO_Events::OnVEXOUIInformer.Remove(this, &VEXO_UI_Informer::Display);
}

}  // namespace ll
