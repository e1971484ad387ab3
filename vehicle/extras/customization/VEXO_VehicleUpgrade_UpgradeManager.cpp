/*
 * Applies performance levels to the parts of a car. Initialize takes them from the loadout, StepUp
 * raises one part and commits, and TryOut sets a level without committing.
 */
#include "vehicle/extras/customization/VEXO_VehicleUpgrade_UpgradeManager.h"

namespace ll {
namespace {

void SetLevel(UpgradePart& part, int level) {
    part.SetLevel(level);
    part.UpdateStats();
}

}  // namespace

void VEXO_VehicleUpgrade_UpgradeManager::Initialize() {
    const VEXO_CustomizationLoadout* loadout = Loadout();
    if (!loadout) return;
    SetLevel(Engine(), loadout->engineLevel);
    SetLevel(Brake(), loadout->brakeLevel);
    SetLevel(Handling(), loadout->handlingLevel);
    SetLevel(Speed(), loadout->speedLevel);
}

void VEXO_VehicleUpgrade_UpgradeManager::Restore() {
    Engine().Restore();
    Brake().Restore();
    Handling().Restore();
    Speed().Restore();
}

void VEXO_VehicleUpgrade_UpgradeManager::StepUp(UpgradePart& part) {
    // If kTopLevel were 5, a part at 4 would go to 5 and be committed; the next call would return
    // here without a commit.
    if (part.Level() >= UpgradePart::kTopLevel) return;
    SetLevel(part, part.Level() + 1);
    Commit();
}

void VEXO_VehicleUpgrade_UpgradeManager::TryOut(UpgradePart& part, int level) {
    if (level < UpgradePart::kTopLevel) SetLevel(part, level);
}

}  // namespace ll
