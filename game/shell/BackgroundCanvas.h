#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"

namespace ll {

class MissionPanel;
class Slider;
class Text;
class VEXO_CarController;

/// The part of the HUD that is always on: fuel, distance and the mission panel. The first instance wins.
class BackgroundCanvas : public Component {
public:
    static inline Ref<BackgroundCanvas> Instance;

    Ref<Slider> fuelSlider;
    Ref<Text> carDistanceText;
    Ref<MissionPanel> missionPanel;

    /// True once the player's car is known.
    bool IsInitialize() const { return isInitialize; }
    /// The distance with its unit.
    std::string WayDistance() const;

    void OnCreate() override;
    void OnFrame() override;
    /// The gauge is set once every OnFrame has had its say on the tank, such as the yard's emptying it on the first
    /// frame, and before the gauge's own late hooks, which were added after this.
    void OnLateFrame() override;

private:
    Routine WaitInitialize();
    void SetFuelRange();
    void ShowDistance();

    Ref<VEXO_CarController> car;
    bool isInitialize = false;
    std::optional<int> shownDistance;
};

}  // namespace ll
