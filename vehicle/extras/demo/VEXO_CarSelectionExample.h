#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class VEXO_Camera;
class VEXO_CarController;

/// Lines every demo car up at one spot, shows one at a time, and hands the chosen one to the player.
class VEXO_CarSelectionExample : public VEXO_GenericComponent {
public:
    std::vector<Ref<VEXO_CarController>> spawnedVehicles;
    Ref<Object> spawnPosition;
    int selectedIndex = 0;
    Ref<VEXO_Camera> VEXOCamera;  ///< the registry's when unset
    std::string nextScene;        ///< opened once a car is chosen; empty stays here

    /// Raised with each car that comes on show.
    Event<VEXO_CarController&> OnVehicleShown;

    void NextVehicle() { Page(1); }
    void PreviousVehicle() { Page(-1); }
    /// Also stores the choice for the next visit.
    void SelectVehicle();
    /// Puts the car back on its spot, with its engine off.
    void DeSelectVehicle();
    void OpenScene();

    void OnStart() override;

private:
    VEXO_CarController* Selected() const;
    void Page(int step);
    void ShowSelected();
    void SetOrbit(bool on);
};

}  // namespace ll
