/*
 * Shows a mission's start or finish as a large announcement, with the title and progress line
 * emptied meanwhile. After a start they are filled in from the mission; after a finish they stay
 * empty until the next start has been announced.
 */
#include "game/story/MissionPanel.h"

#include "game/shell/BackgroundCanvas.h"
#include "game/story/Mission.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace ll {

namespace {

constexpr float kStartSeconds = 3;
// Shorter than the manager's pause of 3 s before the next mission, so the finish is cleared before
// that start is announced.
constexpr float kFinishSeconds = 2;

}  // namespace

void MissionInformPanel::StartMission(const Mission& mission) {
    informText->SetText(mission.missionHeader);
    informText->color = startColor;
    moneyText->SetText("");
}

void MissionInformPanel::FinishMission(const Mission& mission) {
    informText->SetText("Mission Complete");
    informText->color = completeColor;
    moneyText->SetText(fmt::format("+{}$", mission.moneyReward));
}

void MissionInformPanel::ClearData() {
    informText->SetText("");
    moneyText->SetText("");
}

MissionPanel* MissionPanel::OnHud() {
    return BackgroundCanvas::Instance ? BackgroundCanvas::Instance->missionPanel.Get() : nullptr;
}

void MissionPanel::StartMission(Mission& mission) {
    // An older routine left waiting would wake up and clear the new announcement too early.
    StopAllRoutines();
    Run(StartMissionProcess(mission));
}

void MissionPanel::FinishMission(Mission& mission) {
    StopAllRoutines();
    Run(FinishMissionProcess(mission));
}

void MissionPanel::UpdateMissionValues(const std::string& newValues) {
    // During an announcement the title is empty, and the line waits with it: the mission's own copy is shown after.
    if (missionHeaderText->GetText().empty()) return;
    missionValuesText->SetText(newValues);
}

Routine MissionPanel::StartMissionProcess(Ref<Mission> mission) {
    informPanel->StartMission(*mission);
    ClearTexts();
    co_await Seconds(kStartSeconds);
    informPanel->ClearData();
    // The mission may be destroyed during the wait, so the reference is tested before its texts
    // are read.
    if (!mission) co_return;
    missionHeaderText->SetText(mission->missionHeader);
    // Read only now, so progress made during the announcement is included.
    missionValuesText->SetText(mission->missionValues);
}

Routine MissionPanel::FinishMissionProcess(Ref<Mission> mission) {
    informPanel->FinishMission(*mission);
    ClearTexts();
    co_await Seconds(kFinishSeconds);
    informPanel->ClearData();
}

void MissionPanel::ClearTexts() {
    missionHeaderText->SetText("");
    missionValuesText->SetText("");
}

}  // namespace ll
