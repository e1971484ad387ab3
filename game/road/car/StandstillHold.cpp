#include "game/road/car/StandstillHold.h"

#include "platform/core/Time.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/input/VEXO_Input.h"
#include "vehicle/input/VEXO_InputManager.h"

namespace ll {

void StandstillHold::OnFrame() {
    if (!car) car = Owner().Get<VEXO_CarController>();
    if (!car || !ShouldHold(*car)) return Release();
    // A car that only passes through a standstill, or is set down and sent off again, is not stopped.
    stillFor += Time::Delta();
    if (!held && stillFor < settleSeconds) return;
    if (!held) {
        held = std::make_shared<VEXO_Inputs>();
        car->Inputs()->OverrideInputs(held);
    }
    *held = *VEXO_InputManager::ExistingInstance()->inputs;
    held->handbrakeInput = 1;
}

bool StandstillHold::ShouldHold(VEXO_CarController& controlled) const {
    const VEXO_Input* stage = controlled.Inputs();
    const VEXO_InputManager* hub = VEXO_InputManager::ExistingInstance();
    if (!stage || !hub || !hub->inputs || !controlled.canControl || controlled.externalControl) return false;
    // Once held, the car is let go only by the driver, not by being nudged.
    if (!held && controlled.AbsoluteSpeed() >= holdBelow) return false;
    return hub->inputs->throttleInput <= stage->throttleDeadzone && hub->inputs->brakeInput <= stage->brakeDeadzone;
}

void StandstillHold::Release() {
    stillFor = 0;
    if (!held) return;
    held.reset();
    if (car && car->Inputs()) car->Inputs()->DisableOverrideInputs();
}

}  // namespace ll
