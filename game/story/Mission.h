#pragma once

#include <string>

#include "platform/core/Component.h"

namespace ll {

/// One link of the story's chain, on an inactive object below the MissionManager. A type of mission fills in its
/// set-up and clean-up, and finishes itself when its condition is met.
class Mission : public Component {
public:
    int missionID = 0;  ///< its place in the chain
    int moneyReward = 0;
    std::string missionHeader;
    std::string missionValues;  ///< the progress line under the title

    bool IsStarted() const { return isStarted; }
    bool IsFinished() const { return isFinished; }
    bool IsUnderWay() const { return isStarted && !isFinished; }

    virtual void StartMission();
    /// Announces, advances the chain and pays; only the first call counts.
    virtual void FinishMission();
    /// For the debug start: leaves the scene as the mission would, without playing it.
    virtual void ChangeStuffOnMissionComplete() {}

protected:
    /// Most types set up once the start is announced; those that count what comes after their start do so first.
    virtual bool SetsUpBeforeAnnouncing() const { return false; }
    virtual void SetUp() {}
    /// Runs when this mission's object is already inactive and the next one's is active.
    virtual void CleanUp() {}
    /// Rewrites the progress line, here and on the HUD.
    void ShowProgress(std::string line);

private:
    void PayReward() const;
    void Report(const char* what) const;

    bool isStarted = false;
    bool isFinished = false;
};

}  // namespace ll
