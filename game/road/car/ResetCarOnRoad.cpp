/*
 * Sets the player's car on the current road piece's reset point and runs the button's cooldown.
 * WaitForCar stores the body once the registry has a car; a request before that does nothing.
 * ResetCar zeroes the timer, and OnFrame counts it up again.
 */
#include "game/road/car/ResetCarOnRoad.h"

#include "game/road/WaySpawnManager.h"
#include "game/road/car/CarManagement.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "vehicle/core/VEXO_CarController.h"

namespace ll {

void ResetCarOnRoad::OnStart() {
    Run(WaitForCar());
    // Begins as already run out, so OnFrame has nothing to count until the first reset.
    cooldownTimer = resetCooldown;
}

Routine ResetCarOnRoad::WaitForCar() {
    co_await Until([] { return PlayerCar() != nullptr; });
    carRB = PlayerCar()->Owner().Get<RigidBody>();
}

void ResetCarOnRoad::OnFrame() {
    if (cooldownTimer >= resetCooldown) return;
    cooldownTimer += Time::Delta();
    // After 3 s of a 10 s cooldown the image is filled to 0.3.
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
    if (carRB) carRB->SetKinematic(false);
    // OnFrame doesn't free the button when the cooldown is 0, so the comparison here does.
    resetButton->interactable = cooldownTimer >= resetCooldown;
}

}  // namespace ll
