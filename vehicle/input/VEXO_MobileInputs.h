#pragma once

#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class VEXO_UIController;
class VEXO_UI_Joystick;
class VEXO_UI_SteeringWheelController;

/// Shows the widgets of the selected touch mode and sums them up for the input hub. Any widget may be absent.
class VEXO_MobileInputs : public VEXO_GenericComponent {
public:
    /// The scene's first active reader; none is ever made.
    static VEXO_MobileInputs* Instance();

    /// Holds all the widgets. The reader itself sits outside it, or it could not show it again.
    Ref<Object> mobileCanvas;
    Ref<VEXO_UIController> throttle;
    Ref<VEXO_UIController> brake;
    Ref<VEXO_UIController> left;
    Ref<VEXO_UIController> right;
    Ref<VEXO_UIController> ebrake;
    Ref<VEXO_UIController> nos;
    Ref<VEXO_UI_SteeringWheelController> steeringWheel;
    Ref<VEXO_UI_Joystick> joystick;

    // The results. Steering is -1..1, the rest 0..1.
    float throttleInput = 0;
    float steerInput = 0;
    float brakeInput = 0;
    float ebrakeInput = 0;
    float nosInput = 0;

    void OnEnable() override;
    /// Ahead of whatever reads it this frame.
    int Tier() const override { return -30; }
    void OnFrame() override;

private:
    void ShowWidgets();
    void ReadWidgets();

    static inline Ref<VEXO_MobileInputs> instance;
};

}  // namespace ll
