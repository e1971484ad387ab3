/*
 * Darkens the screen whenever the panel is enabled, and on request shows the distance with a
 * button that loads the game scene again. The fade and the text are independent, so the caller
 * decides when the text appears.
 */
#include "game/shell/CloseEyePanel.h"

#include <fmt/core.h>

#include "game/shell/GameScene.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ll {

void CloseEyePanel::ShowDistanceText(int distance) {
    distanceText->Owner().SetActive(true);
    distanceText->SetText(fmt::format("Distance traveled: {}m", distance));
    restartButton->SetActive(true);
}

void CloseEyePanel::RestartButton() {
    Scenes::Load(kGameSceneIndex);
}

void CloseEyePanel::OnCreate() {
    eyeImage = Owner().Get<Image>();
}

void CloseEyePanel::OnEnable() {
    Run(CloseEye());
}

Routine CloseEyePanel::CloseEye() {
    for (float alpha = 0; alpha < 1;) {
        // Each frame covers a share of what is left: at speed 1 and frames of 0.1 s, alpha goes
        // 0.1, 0.19, 0.271.
        alpha = Lerp(alpha, 1, Time::Delta() * darkSpeed);
        eyeImage->color = startPanelColor.WithAlpha(alpha);
        co_await NextFrame();
    }
}

}  // namespace ll
