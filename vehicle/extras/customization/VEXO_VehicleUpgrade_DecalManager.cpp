/*
 * Shows a decal at up to four places on the car and remembers which was chosen at each. Places
 * ties a projector, its index member and its loadout field together, so the other methods work
 * alike for the four. Upgrade commits to the loadout, while Initialize only reads from it.
 */
#include "vehicle/extras/customization/VEXO_VehicleUpgrade_DecalManager.h"

namespace ll {

void VEXO_VehicleUpgrade_DecalManager::Upgrade(int location, const SharedMaterial& material) {
    UpgradeWithoutSave(location, material);
    Commit();
}

void VEXO_VehicleUpgrade_DecalManager::UpgradeWithoutSave(int location, const SharedMaterial& material) {
    if (ChoiceIn(Places(), location) == kNoChoice) return;
    const Place place = Places()[location];
    place.Show(material);
    // Place is const, but its index is a reference, so this sets the manager's own member.
    place.index = FindMaterialIndex(material);
}

int VEXO_VehicleUpgrade_DecalManager::IndexAt(int location) {
    return ChoiceIn(Places(), location) == kNoChoice ? kNoChoice : Places()[location].index;
}

// With everything blanked and switched off first, a place without a valid choice stays dark. A
// stored index of 5 with three decals counts as no choice.
void VEXO_VehicleUpgrade_DecalManager::Initialize() {
    DisableAll();
    const VEXO_CustomizationLoadout* loadout = Loadout();
    if (!loadout) return;
    for (const Place& place : Places()) {
        place.index = ChoiceIn(decals, loadout->*place.stored);
        if (place.index != kNoChoice) place.Show(decals[place.index]);
    }
}

void VEXO_VehicleUpgrade_DecalManager::Restore() {
    DisableAll();
    for (const Place& place : Places()) place.index = kNoChoice;
}

void VEXO_VehicleUpgrade_DecalManager::Place::Show(const SharedMaterial& material) const {
    if (!decal) return;
    decal->Owner().SetActive(true);
    decal->SetDecal(material);
}

std::array<VEXO_VehicleUpgrade_DecalManager::Place, 4> VEXO_VehicleUpgrade_DecalManager::Places() {
    return {{{decalFront, index_decalFront, &VEXO_CustomizationLoadout::decalIndexFront},
             {decalBack, index_decalBack, &VEXO_CustomizationLoadout::decalIndexBack},
             {decalLeft, index_decalLeft, &VEXO_CustomizationLoadout::decalIndexLeft},
             {decalRight, index_decalRight, &VEXO_CustomizationLoadout::decalIndexRight}}};
}

// Leaves the indices alone, so the choices outlast hiding. Without decal_Null a projector keeps
// its last material and only its object is switched.
void VEXO_VehicleUpgrade_DecalManager::BlankAll(bool active) {
    for (const Place& place : Places()) {
        if (!place.decal) continue;
        if (decal_Null) place.decal->SetDecal(decal_Null);
        place.decal->Owner().SetActive(active);
    }
}

}  // namespace ll
