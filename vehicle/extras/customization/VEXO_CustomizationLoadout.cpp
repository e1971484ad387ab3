/*
 * Compares colours and copies the state of a car's customization managers into its loadout.
 * UpdateLoadout finds out the kind of component by trying one cast after another and overwrites
 * only the fields that belong to it, so one manager's report leaves the others' fields alone.
 */
#include "vehicle/extras/customization/VEXO_CustomizationLoadout.h"

#include "vehicle/extras/customization/Managers.h"

namespace ll {

bool IsSameColor(const Color& a, const Color& b) {
    constexpr float kLeastDifferenceSquared = 1e-10f;
    // The bound is the square of 0.00001, which saves taking a root. One step of 1/255 in a single
    // channel, about 0.0039, already counts as a different colour.
    return Square(a.r - b.r) + Square(a.g - b.g) + Square(a.b - b.b) + Square(a.a - b.a) < kLeastDifferenceSquared;
}

void VEXO_CustomizationLoadout::UpdateLoadout(Component* component) {
    if (const auto* wheels = dynamic_cast<VEXO_VehicleUpgrade_WheelManager*>(component)) {
        wheel = wheels->wheelIndex;
    } else if (auto* upgrades = dynamic_cast<VEXO_VehicleUpgrade_UpgradeManager*>(component)) {
        engineLevel = upgrades->EngineLevel();
        brakeLevel = upgrades->BrakeLevel();
        handlingLevel = upgrades->HandlingLevel();
        speedLevel = upgrades->SpeedLevel();
    } else if (const auto* paints = dynamic_cast<VEXO_VehicleUpgrade_PaintManager*>(component)) {
        paint = paints->color;
    } else if (const auto* spoilers = dynamic_cast<VEXO_VehicleUpgrade_SpoilerManager*>(component)) {
        spoiler = spoilers->spoilerIndex;
    } else if (const auto* sirens = dynamic_cast<VEXO_VehicleUpgrade_SirenManager*>(component)) {
        siren = sirens->sirenIndex;
    } else if (const auto* tuning = dynamic_cast<VEXO_VehicleUpgrade_CustomizationManager*>(component)) {
        // Copies the pointer, not the data: from here on loadout and manager share one block, and
        // a change through either shows in both.
        customizationData = tuning->customizationData;
    } else if (const auto* decals = dynamic_cast<VEXO_VehicleUpgrade_DecalManager*>(component)) {
        decalIndexFront = decals->index_decalFront;
        decalIndexBack = decals->index_decalBack;
        decalIndexLeft = decals->index_decalLeft;
        decalIndexRight = decals->index_decalRight;
    } else if (const auto* neons = dynamic_cast<VEXO_VehicleUpgrade_NeonManager*>(component)) {
        neonIndex = neons->index;
    }
}

}  // namespace ll
