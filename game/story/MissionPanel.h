#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace ll {

class Mission;
class Text;

/// The large announcement in the middle of the screen. Its texts are empty between announcements.
class MissionInformPanel : public Component {
public:
    Ref<Text> informText;
    Ref<Text> moneyText;
    Color startColor = kWhite;
    Color completeColor{0, 1, 0, 1};

    void StartMission(const Mission& mission);
    void FinishMission(const Mission& mission);
    void ClearData();
};

/// The running mission's title and progress line on the HUD. Both are empty during an announcement.
class MissionPanel : public Component {
public:
    Ref<Text> missionHeaderText;
    Ref<Text> missionValuesText;
    Ref<MissionInformPanel> informPanel;

    /// The background canvas's panel; null without one.
    static MissionPanel* OnHud();

    /// A new announcement ends the one before.
    void StartMission(Mission& mission);
    void FinishMission(Mission& mission);
    void UpdateMissionValues(const std::string& newValues);

    void OnStart() override { ClearTexts(); }

private:
    Routine StartMissionProcess(Ref<Mission> mission);
    Routine FinishMissionProcess(Ref<Mission> mission);
    void ClearTexts();
};

}  // namespace ll
