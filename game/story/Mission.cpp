/*
 * Carries a mission from its start to its reward. Each step is passed on to whichever of the HUD
 * panel, the manager, sound and analytics exist, so a missing one is skipped. Types of mission
 * join in through SetUp and CleanUp.
 */
#include "game/story/Mission.h"

#include "game/player/PlayerStats.h"
#include "game/road/car/ControllerChanger.h"
#include "game/shell/AnalyticManager.h"
#include "game/shell/SoundManager.h"
#include "game/story/MissionManager.h"
#include "game/story/MissionPanel.h"
#include "platform/core/Log.h"

namespace ll {

void Mission::StartMission() {
    if (SetsUpBeforeAnnouncing()) SetUp();
    if (MissionPanel* panel = MissionPanel::OnHud()) panel->StartMission(*this);
    if (!SetsUpBeforeAnnouncing()) SetUp();

    // Set after SetUp, so IsUnderWay is still false while a mission sets up.
    isStarted = true;
    Log::Info("Mission Started: {}", missionID);
    if (SoundManager::Instance) SoundManager::Instance->PlayMissionStart();
    Report("started");
}

void Mission::FinishMission() {
    if (isFinished) return;
    // Set before anything is called, so a second call from one of the steps below returns at once.
    isFinished = true;
    if (MissionPanel* panel = MissionPanel::OnHud()) panel->FinishMission(*this);
    if (MissionManager::Instance) MissionManager::Instance->FinishMission(missionID);
    CleanUp();

    Log::Info("Mission Finished: {}", missionID);
    if (SoundManager::Instance) SoundManager::Instance->PlayMissionFinish();
    PayReward();
    Report("complete");
}

void Mission::ShowProgress(std::string line) {
    missionValues = std::move(line);
    if (MissionPanel* panel = MissionPanel::OnHud()) panel->UpdateMissionValues(missionValues);
}

void Mission::PayReward() const {
    // The on-foot HUD reads the saved sum when it comes back.
    if (IsPlayerInCar() || !PlayerStats::Instance) {
        AddSavedMoney(moneyReward);
    } else {
        PlayerStats::Instance->AddMoney(moneyReward);
    }
}

void Mission::Report(const char* what) const {
    if (AnalyticManager::Instance)
        AnalyticManager::Instance->ReportEvent(fmt::format("Mission_{}_{}", missionID, what));
}

}  // namespace ll
