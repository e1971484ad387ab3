/*
 * Gathers the missions below it and plays them one at a time. A start activates the mission's
 * object, waits and then announces it; a finish moves the counter on, deactivates the object and
 * starts the next. The chain ends when no mission has the current id.
 */
#include "game/story/MissionManager.h"

#include "game/story/Mission.h"
#include "platform/core/Object.h"

namespace ll {

void MissionManager::OnCreate() {
    if (Instance) return Owner().Destroy();
    Instance = this;
    // Missions wait on inactive objects, so a search without these would miss them.
    missions = Owner().GetAllInChildren<Mission>(Inactive::Include);
}

void MissionManager::OnStart() {
    if (debugMode) {
        StartDebugMission();
    } else {
        StartNewMission();
    }
}

Mission* MissionManager::GetCurrentMission(int missionID) const {
    Mission* found = nullptr;
    for (Mission* mission : missions) {
        if (mission && mission->missionID == missionID) found = mission;
    }
    return found;
}

void MissionManager::StartNewMission() {
    Run(StartNewMissionProcess());
}

Routine MissionManager::StartNewMissionProcess() {
    constexpr float kPause = 3;
    const Ref<Mission> mission = GetCurrentMission(currentMissionID);
    if (!mission || mission->IsFinished()) co_return;
    mission->Owner().SetActive(true);
    co_await Seconds(kPause);
    // Checked again because the mission may have been destroyed or finished during the pause.
    if (mission && !mission->IsFinished()) mission->StartMission();
}

void MissionManager::FinishMission(int missionID) {
    Mission* mission = GetCurrentMission(missionID);
    if (!mission) return;
    ++currentMissionID;
    mission->Owner().SetActive(false);
    StartNewMission();
}

void MissionManager::StartDebugMission() {
    currentMissionID = debugMissionID;
    SetMissionsToCompleteState(debugMissionID);
    if (Mission* mission = GetCurrentMission(debugMissionID)) {
        mission->Owner().SetActive(true);
        mission->StartMission();
    }
}

void MissionManager::SetMissionsToCompleteState(int missionID) {
    // Counts places in the list, not ids: a missionID of 3 completes the first three entries.
    for (int position = 0; position < missionID && position < std::ssize(missions); ++position) {
        missions[position]->ChangeStuffOnMissionComplete();
    }
}

}  // namespace ll
