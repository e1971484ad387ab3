#pragma once

#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class VEXO_Camera;
class VEXO_CarController;
class VEXO_ShowroomCamera;

/// Switches between driving and the showroom, where the car stands on its spot and the camera circles it.
class VEXO_CustomizationDemo : public VEXO_GenericComponent {
public:
    /// The scene's first; null when it has none.
    static VEXO_CustomizationDemo* Instance();

    Ref<VEXO_CarController> vehicle;  ///< the car on show
    Ref<VEXO_ShowroomCamera> showroomCamera;
    Ref<VEXO_Camera> VEXOCamera;
    Ref<Object> modificationCanvas;
    Ref<Object> location;

    void EnableCustomization(VEXO_CarController& carController);
    void DisableCustomization();

private:
    void ShowShowroom(bool shown) const;

    static inline Ref<VEXO_CustomizationDemo> instance;
};

/// A trigger that takes a customizable car into the showroom. It does so again once that car has been well away.
class VEXO_CustomizationTrigger : public VEXO_GenericComponent {
public:
    Ref<Object> trigger;  ///< another object, shown while this is armed
    Ref<VEXO_CarController> vehicle;

    void OnTriggerEnter(Collider& other) override;
    void OnFrame() override;

private:
    bool IsArmed() const;
};

/// A trigger that opens the HUD's customization panel for a customizable car, which stays under control.
class VEXO_CustomizationStation : public VEXO_GenericComponent {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ll
