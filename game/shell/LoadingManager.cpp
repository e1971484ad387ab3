/*
 * Reports a press of Play, starts an asynchronous scene load and feeds its progress to the slider
 * until the load is done. Play is recognised by the game scene's index, so other scenes load
 * without an event.
 */
#include "game/shell/LoadingManager.h"

#include "game/shell/AnalyticManager.h"
#include "game/shell/FirstInstance.h"
#include "game/shell/GameScene.h"
#include "game/shell/MenuCanvas.h"
#include "platform/core/Scenes.h"
#include "platform/ui/Slider.h"

namespace ll {

void LoadingManager::LoadScene(int sceneIndex) {
    if (sceneIndex == kGameSceneIndex && AnalyticManager::Instance) {
        AnalyticManager::Instance->ReportEvent("Button_Play_in_MainMenu_pushed");
    }
    Run(AsyncLoad(sceneIndex));
    MenuSound::Instance->PlayButtonClick();
}

void LoadingManager::OnCreate() {
    ClaimInstance(*this);
}

Routine LoadingManager::AsyncLoad(int sceneIndex) {
    loadingPanel->SetActive(true);
    loading = Scenes::LoadAsync(sceneIndex);
    while (!loading->isDone) {
        // Dividing by kReady fills the bar when progress reaches that value, and the clamp holds
        // it at 1 beyond.
        loadingSlider->SetValue(Clamp01(loading->progress / LoadOperation::kReady));
        co_await NextFrame();
    }
}

}  // namespace ll
