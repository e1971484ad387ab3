/*
 * Shows one neon material at a time on a part that is found or added on first use. Upgrade commits
 * the choice; Initialize reads it back from the loadout.
 */
#include "vehicle/extras/customization/VEXO_VehicleUpgrade_NeonManager.h"

namespace ll {

void VEXO_VehicleUpgrade_NeonManager::Upgrade(const SharedMaterial& material) {
    UpgradeWithoutSave(material);
    Commit();
}

void VEXO_VehicleUpgrade_NeonManager::UpgradeWithoutSave(const SharedMaterial& material) {
    Switch(true, material);
    index = FindMaterialIndex(material);
}

void VEXO_VehicleUpgrade_NeonManager::Initialize() {
    // Blanked first, so that a loadout without a valid choice does not leave the previous material
    // showing.
    Neon().SetNeonMaterial(neon_Null);
    const VEXO_CustomizationLoadout* loadout = Loadout();
    if (!loadout) return;
    index = ChoiceIn(neons, loadout->neonIndex);
    if (index != kNoChoice) Switch(true, neons[index]);
}

void VEXO_VehicleUpgrade_NeonManager::Restore() {
    if (!neon_Null) return;
    DisableAll();
    index = kNoChoice;
}

void VEXO_VehicleUpgrade_NeonManager::Switch(bool active, const SharedMaterial& material) {
    Neon().Owner().SetActive(active);
    Neon().SetNeonMaterial(material);
}

}  // namespace ll
