#include "game/road/car/ResetCarOnRoad.h"

#include "game/road/WaySpawnManager.h"
#include "game/road/car/CarManagement.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/input/VEXO_Input.h"
#include "vehicle/input/VEXO_InputManager.h"

namespace ll {

void ResetCarOnRoad::OnStart() {
    Run(WaitForCar());
    cooldownTimer = resetCooldown;
}

Routine ResetCarOnRoad::WaitForCar() {
    co_await Until([] { return PlayerCar() != nullptr; });
    carRB = PlayerCar()->Owner().Get<RigidBody>();
}

void ResetCarOnRoad::OnFrame() {
    HoldOnHandbrake();
    if (cooldownTimer >= resetCooldown) return;
    cooldownTimer += Time::Delta();
    resetImage->fillAmount = Clamp01(cooldownTimer / resetCooldown);
    if (cooldownTimer >= resetCooldown) resetButton->interactable = true;
}

void ResetCarOnRoad::ResetCarPosition() {
    Object* point = WaySpawnManager::Instance ? WaySpawnManager::Instance->GetCurrentCarResetPoint() : nullptr;
    if (point && carRB) Run(ResetCar(point));
}

Routine ResetCarOnRoad::ResetCar(Ref<Object> newPosition) {
    cooldownTimer = 0;
    carRB->SetPosition(newPosition->Position());
    carRB->SetRotation(newPosition->Rotation());
    // A frame without dynamics takes the car's motion away.
    carRB->SetKinematic(true);
    co_await EndOfFrame();
    if (!carRB) co_return;
    carRB->SetKinematic(false);
    if (VEXO_CarController* car = PlayerCar(); car && car->Inputs()) {
        held = std::make_shared<VEXO_Inputs>();
        car->Inputs()->OverrideInputs(held);
        HoldOnHandbrake();
    }
    resetButton->interactable = cooldownTimer >= resetCooldown;
}

void ResetCarOnRoad::OnDisable() {
    ReleaseHandbrake();
}

void ResetCarOnRoad::HoldOnHandbrake() {
    if (!held) return;
    VEXO_CarController* car = PlayerCar();
    const VEXO_InputManager* hub = VEXO_InputManager::ExistingInstance();
    if (!car || !hub || !hub->inputs || !car->canControl) return ReleaseHandbrake();
    const VEXO_Inputs& driver = *hub->inputs;
    const VEXO_Input* stage = car->Inputs();
    if (driver.throttleInput > stage->throttleDeadzone || driver.brakeInput > stage->brakeDeadzone)
        return ReleaseHandbrake();
    *held = driver;
    held->handbrakeInput = 1;
}

void ResetCarOnRoad::ReleaseHandbrake() {
    if (!held) return;
    held.reset();
    if (VEXO_CarController* car = PlayerCar(); car && car->Inputs()) car->Inputs()->DisableOverrideInputs();
}

}  // namespace ll
