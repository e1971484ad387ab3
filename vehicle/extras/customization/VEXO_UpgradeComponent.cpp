/*
 * Connects a manager to its car's customizer, which is looked up on each call and not kept. A
 * change flows from the manager into the loadout, and from there to the store.
 */
#include "vehicle/extras/customization/VEXO_UpgradeComponent.h"

#include "platform/core/Log.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/extras/customization/VEXO_Customizer.h"

namespace ll {

VEXO_CustomizationLoadout* VEXO_UpgradeComponent::Loadout() {
    VEXO_Customizer* customizer = CustomizerOrError();
    return customizer ? &customizer->GetLoadout() : nullptr;
}

void VEXO_UpgradeComponent::Save() {
    if (VEXO_Customizer* customizer = CustomizerOrError()) customizer->Save();
}

void VEXO_UpgradeComponent::Load() {
    if (VEXO_Customizer* customizer = CustomizerOrError()) customizer->Load();
}

void VEXO_UpgradeComponent::Refresh(Component* component) {
    if (VEXO_CustomizationLoadout* loadout = Loadout()) loadout->UpdateLoadout(component);
}

void VEXO_UpgradeComponent::Initialize(VEXO_CarController* connectedCarController) {
    VEXO_Component::Initialize(connectedCarController);
}

// The refresh must come before the save, or the store would get the state from before the change.
// Returning early also keeps a missing customizer from being logged again by Refresh and Save.
void VEXO_UpgradeComponent::Commit() {
    const VEXO_Customizer* customizer = CustomizerOrError();
    if (!customizer) return;
    Refresh(this);
    if (customizer->autoSave) Save();
}

VEXO_Customizer* VEXO_UpgradeComponent::CustomizerOrError() {
    VEXO_CarController* car = CarController();
    VEXO_Customizer* customizer = car ? car->Customizer() : nullptr;
    if (!customizer)
        Log::Error("Customizer component couldn't found on the {}!", (car ? car->Owner() : Owner()).Name());
    return customizer;
}

}  // namespace ll
