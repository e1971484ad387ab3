#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace ll {

class Mission;

/// Runs the missions below it in the order of their ids, from 0 to the first gap.
class MissionManager : public Component {
public:
    static inline Ref<MissionManager> Instance;

    bool debugMode = false;  ///< begin at debugMissionID, as if the missions before it had been played
    int debugMissionID = 0;

    int CurrentMissionID() const { return currentMissionID; }
    /// The last mission with this id, or null.
    Mission* GetCurrentMission(int missionID) const;

    /// Moves the chain on by one, whichever mission it is that has finished.
    void FinishMission(int missionID);
    void StartNewMission();

    /// Last of all, because the debug start changes what other components have set up.
    int Tier() const override { return 20; }
    void OnCreate() override;
    void OnStart() override;

private:
    Routine StartNewMissionProcess();
    void StartDebugMission();
    void SetMissionsToCompleteState(int missionID);

    std::vector<Ref<Mission>> missions;
    int currentMissionID = 0;
};

}  // namespace ll
