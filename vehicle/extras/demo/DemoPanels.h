#pragma once

#include <memory>

#include "platform/core/Template.h"
#include "vehicle/core/VEXO_GenericComponent.h"
#include "vehicle/input/VEXO_Inputs.h"

namespace ll {

class Slider;
class Text;
class VEXO_CarController;
class VEXO_Input;

/// Tries the static API on a car of its own. Until it has spawned one, the other calls do nothing.
class VEXO_UI_APITest : public VEXO_UIComponent {
public:
    Template<VEXO_CarController> spawnableVehicle;
    Ref<VEXO_CarController> spawnedVehicle;

    /// Where the main camera is.
    void SpawnVEXO();
    void Register(bool state);
    void SetCanControl(bool state);
    void SetEngine(bool state);
};

/// Drives a car from five sliders in place of the player's devices.
class VEXO_UI_OverrideVehicleExample : public VEXO_UIComponent {
public:
    Ref<VEXO_CarController> targetVehicle;
    bool takePlayerVehicle = true;
    std::shared_ptr<VEXO_Inputs> newInputs = std::make_shared<VEXO_Inputs>();
    bool overrideNow = false;
    Ref<Text> statusText;
    Ref<Slider> throttle;
    Ref<Slider> brake;
    Ref<Slider> steering;
    Ref<Slider> handbrake;
    Ref<Slider> nos;

    void EnableOverride();
    void DisableOverride();

    void OnFrame() override;

private:
    VEXO_Input* TargetInput() const;
};

}  // namespace ll
