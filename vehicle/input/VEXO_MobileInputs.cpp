/*
 * Turns the on-screen widgets into one set of driving values. Each frame the canvas is matched to
 * the touch setting, the widgets of the chosen mode are shown, and the values of all of them are
 * summed and clamped. The buttons, at tier -40, have moved on before this reader at -30, whereas
 * the wheel sets its value in the late frame, so that one dates from the frame before. Widgets
 * zero their input when they are disabled, so hidden ones can stay in the sum.
 */
#include "vehicle/input/VEXO_MobileInputs.h"

#include "platform/input/Input.h"
#include "vehicle/addons/VEXO_Nos.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/core/VEXO_Settings.h"
#include "vehicle/input/VEXO_UIController.h"
#include "vehicle/input/VEXO_UI_Joystick.h"
#include "vehicle/input/VEXO_UI_SteeringWheelController.h"

namespace ll {
namespace {

using Mode = VEXO_Settings::MobileController;

// Compares first, so that SetActive is called only for a real change.
void Show(const Component* widget, bool shown) {
    if (widget && widget->Owner().IsActiveSelf() != shown) widget->Owner().SetActive(shown);
}

float InputOf(const VEXO_UIController* button) {
    return button ? button->input : 0;
}

}  // namespace

VEXO_MobileInputs* VEXO_MobileInputs::Instance() {
    return instance;
}

void VEXO_MobileInputs::OnEnable() {
    // Announcing itself spares the hub a search of the scene in every frame without a reader.
    if (!instance) instance = this;
}

void VEXO_MobileInputs::OnFrame() {
    const bool touchEnabled = VEXOSettings().mobileControllerEnabled;
    if (mobileCanvas && mobileCanvas->IsActiveSelf() != touchEnabled) mobileCanvas->SetActive(touchEnabled);
    if (!touchEnabled) return;
    ShowWidgets();
    ReadWidgets();
}

void VEXO_MobileInputs::ShowWidgets() {
    if (VEXO_CarController* car = VEXOSceneManager().activePlayerVehicle) {
        VEXO_OtherAddons* addons = car->OtherAddonsManager();
        Show(nos, addons && addons->Nos());
    }
    const Mode mode = VEXOSettings().mobileController;
    Show(steeringWheel, mode == Mode::SteeringWheel);
    Show(joystick, mode == Mode::Joystick);
    Show(left, mode == Mode::TouchScreen);
    Show(right, mode == Mode::TouchScreen);
    // Gyro mode hides all four steering widgets above; ReadWidgets takes the tilt instead.
    if (mode == Mode::Gyro && Input::HasAccelerometer()) Input::EnableAccelerometer();
}

void VEXO_MobileInputs::ReadWidgets() {
    // Opposite buttons cancel out: right at 0.8 and left at 0.3 steer 0.5.
    float steering = InputOf(right) - InputOf(left);
    if (steeringWheel) steering += steeringWheel->input;
    if (joystick) steering += joystick->InputHorizontal();
    if (VEXOSettings().mobileController == Mode::Gyro)
        steering += Input::Acceleration().x * VEXOSettings().gyroSensitivity;

    steerInput = Clamp(steering, -1, 1);
    // The boost button also accelerates.
    throttleInput = Clamp01(InputOf(throttle) + InputOf(nos));
    brakeInput = Clamp01(InputOf(brake));
    ebrakeInput = Clamp01(InputOf(ebrake));
    nosInput = Clamp01(InputOf(nos));
}

}  // namespace ll
