/*
 * Moves a car between driving and a showroom. Entering swaps the cameras, shows the canvas, places
 * the car on its spot and takes control away; leaving reverses all but the move. The trigger
 * starts this when a car with a customizer drives in, then stays disarmed until that car is gone
 * or far enough away. The station only opens a HUD panel.
 */
#include "vehicle/extras/customization/VEXO_CustomizationDemo.h"

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "vehicle/core/VEXO.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/extras/customization/VEXO_Customizer.h"
#include "vehicle/extras/ui/VEXO_UIManager.h"
#include "vehicle/input/camera/VEXO_Camera.h"
#include "vehicle/input/camera/VEXO_ShowroomCamera.h"

namespace ll {
namespace {

constexpr float kRearmDistance = 30;  // m

VEXO_CarController* CustomizableCarOf(const Collider& collider) {
    // Searches upwards, because the collider may sit on a child of the car.
    auto* car = collider.Owner().GetInParents<VEXO_CarController>();
    return car && car->Customizer() ? car : nullptr;
}

}  // namespace

VEXO_CustomizationDemo* VEXO_CustomizationDemo::Instance() {
    if (!instance) instance = FindInScene<VEXO_CustomizationDemo>();
    return instance;
}

void VEXO_CustomizationDemo::EnableCustomization(VEXO_CarController& carController) {
    vehicle = carController;
    ShowShowroom(true);
    // Without a location the car is customized where it stands.
    if (location) VEXO::Transport(vehicle, location->Position(), location->Rotation());
    VEXO::SetControl(vehicle, false);
}

void VEXO_CustomizationDemo::DisableCustomization() {
    ShowShowroom(false);
    // Control goes back before the reference is cleared, since the call needs the car.
    VEXO::SetControl(vehicle, true);
    vehicle = nullptr;
}

void VEXO_CustomizationDemo::ShowShowroom(bool shown) const {
    if (VEXOCamera) VEXOCamera->Owner().SetActive(!shown);
    if (showroomCamera) showroomCamera->Owner().SetActive(shown);
    if (modificationCanvas) modificationCanvas->SetActive(shown);
}

void VEXO_CustomizationTrigger::OnTriggerEnter(Collider& other) {
    VEXO_CarController* car = CustomizableCarOf(other);
    if (!car || !IsArmed()) return;
    VEXO_CustomizationDemo* showroom = VEXO_CustomizationDemo::Instance();
    if (!showroom) return Log::Error("VEXO_CustomizationDemo couldn't be found in the scene.");
    showroom->EnableCustomization(*car);
    // Disarmed only once the showroom has the car, so a failed lookup leaves the trigger ready for
    // another try.
    if (trigger) trigger->SetActive(false);
    vehicle = car;
}

void VEXO_CustomizationTrigger::OnFrame() {
    if (IsArmed()) return;
    // A car that has been swapped for another is as good as gone.
    if (vehicle && Distance(Owner().Position(), vehicle->Owner().Position()) < kRearmDistance) return;
    if (trigger) trigger->SetActive(true);
    vehicle = nullptr;
}

bool VEXO_CustomizationTrigger::IsArmed() const {
    // With a trigger object, its active state is the flag; without one, holding no car means
    // armed. OnTriggerEnter records the car in both cases, so that OnFrame can measure its
    // distance.
    return trigger ? trigger->IsActiveSelf() : !vehicle;
}

void VEXO_CustomizationStation::OnTriggerEnter(Collider& other) {
    if (!CustomizableCarOf(other)) return;
    const VEXO_UIManager* hud = VEXO_UIManager::Instance();
    if (!hud) return Log::Error("VEXO_UIManager couldn't be found in the scene.");
    if (hud->customization) hud->customization->SetActive(true);
}

}  // namespace ll
