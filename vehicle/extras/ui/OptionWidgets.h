#pragma once

#include "vehicle/core/VEXO_GenericComponent.h"

// Each sits on the object of a dropdown, which it makes show the present setting whenever it appears. The scene binds
// the dropdown's changes to its handler.
namespace ll {

class Dropdown;
class VEXO_CarController;

/// Sound on, or paused.
class VEXO_UI_SetAudio : public VEXO_UIComponent {
public:
    Ref<Dropdown> dropdown;

    void SetAudio(const Dropdown& changed);

    void OnEnable() override;
};

/// The behaviour presets, in the settings' order.
class VEXO_UI_SetBehaviorType : public VEXO_UIComponent {
public:
    void SetBehaviorType(int index);

    void OnEnable() override;
};

/// The player car's transmission: automatic, D N R P, or manual.
class VEXO_UI_SetGearbox : public VEXO_UIComponent {
public:
    Ref<VEXO_CarController> currentCarController;

    /// Despite its name it sets the type.
    void GetGearbox(int index);

    void OnCreate() override;
    void OnEnable() override { Refresh(); }

private:
    void Refresh();
};

/// The ways to steer on a touch screen.
class VEXO_UI_SetMobileController : public VEXO_UIComponent {
public:
    void SetMobileController(int index);

    void OnEnable() override;
};

/// The graphics quality levels.
class VEXO_UI_SetQuality : public VEXO_UIComponent {
public:
    Ref<Dropdown> dropdown;

    void SetQualityLevel(const Dropdown& changed);

    void OnEnable() override;
};

}  // namespace ll
