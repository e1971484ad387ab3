/*
 * Backs two demo panels. One spawns a car at the main camera and passes on/off states to the
 * static VEXO calls; the other copies slider values into newInputs and hands that object to the
 * target car's input. OnFrame refills the same object in place, and sends it on only while
 * overrideNow is set.
 */
#include "vehicle/extras/demo/DemoPanels.h"

#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "vehicle/core/VEXO.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/input/VEXO_Input.h"

namespace ll {

void VEXO_UI_APITest::SpawnVEXO() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Object& eye = camera->Owner();
    spawnedVehicle = VEXO::SpawnVEXO(spawnableVehicle, eye.Position(), eye.Rotation(), false, false, false);
}

void VEXO_UI_APITest::Register(bool state) {
    // Deregistering names no car, so without this check it could release a player's car that this
    // panel never spawned.
    if (!spawnedVehicle) return;
    if (state) {
        VEXO::RegisterPlayerVehicle(spawnedVehicle);
    } else {
        VEXO::DeRegisterPlayerVehicle();
    }
}

void VEXO_UI_APITest::SetCanControl(bool state) {
    VEXO::SetControl(spawnedVehicle, state);
}

void VEXO_UI_APITest::SetEngine(bool state) {
    VEXO::SetEngine(spawnedVehicle, state);
}

void VEXO_UI_OverrideVehicleExample::EnableOverride() {
    overrideNow = true;
    if (VEXO_Input* input = TargetInput()) input->OverrideInputs(newInputs);
}

void VEXO_UI_OverrideVehicleExample::DisableOverride() {
    overrideNow = false;
    if (VEXO_Input* input = TargetInput()) input->DisableOverrideInputs();
}

void VEXO_UI_OverrideVehicleExample::OnFrame() {
    newInputs->throttleInput = throttle->Value();
    newInputs->brakeInput = brake->Value();
    newInputs->steerInput = steering->Value();
    newInputs->handbrakeInput = handbrake->Value();
    newInputs->nosInput = nos->Value();
    // Read again each frame, so the panel follows the player into another car. With the flag off,
    // targetVehicle stays as it was set.
    if (takePlayerVehicle) targetVehicle = VEXOSceneManager().activePlayerVehicle;

    VEXO_Input* input = TargetInput();
    // Repeats the call from EnableOverride, so a target that has changed since then is overridden
    // too.
    if (input && overrideNow) input->OverrideInputs(newInputs);
    if (!statusText) return;
    // Reports the input's own flag, not overrideNow. "Disabled" means there is no input to drive,
    // "False" that there is one but it isn't overridden.
    statusText->SetText(!input                        ? "Status: Disabled"
                        : input->overridePlayerInputs ? "Status: Enabled"
                                                      : "Status: False");
}

VEXO_Input* VEXO_UI_OverrideVehicleExample::TargetInput() const {
    return targetVehicle ? targetVehicle->Inputs() : nullptr;
}

}  // namespace ll
