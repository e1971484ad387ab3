/*
 * Shows one entry of the siren list and keeps what ShowOnly returns as the current index. Upgrade
 * goes on to Commit, while UpgradeWithoutSave stops short of it, so Initialize can apply the
 * loadout's siren without committing it again.
 */
#include "vehicle/extras/customization/VEXO_VehicleUpgrade_SirenManager.h"

namespace ll {

void VEXO_VehicleUpgrade_SirenManager::Upgrade(int index) {
    if (sirens.empty()) return;
    UpgradeWithoutSave(index);
    Commit();
}

void VEXO_VehicleUpgrade_SirenManager::UpgradeWithoutSave(int index) {
    if (!sirens.empty()) sirenIndex = ShowOnly(sirens, index);
}

void VEXO_VehicleUpgrade_SirenManager::Initialize() {
    if (sirens.empty()) return;
    DisableAll();
    if (const VEXO_CustomizationLoadout* loadout = Loadout()) UpgradeWithoutSave(loadout->siren);
}

void VEXO_VehicleUpgrade_SirenManager::Restore() {
    sirenIndex = ShowOnly(sirens, kNoChoice);
}

void VEXO_VehicleUpgrade_SirenManager::GetAllSirens() {
    sirens = Owner().GetAllInChildren<VEXO_VehicleUpgrade_Siren>(Inactive::Include);
}

}  // namespace ll
