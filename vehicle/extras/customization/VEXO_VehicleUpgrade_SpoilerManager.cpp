/*
 * Shows one spoiler out of a list and carries the car's paint over to it. Choosing a spoiler leads
 * to TakeCarPaint, which reads the loadout's paint and sends it through Paint to the chosen
 * material slot of every spoiler. Each spoiler remembers the colour it had at first, which lets
 * Restore undo the paint.
 */
#include "vehicle/extras/customization/VEXO_VehicleUpgrade_SpoilerManager.h"

#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"

namespace ll {

void VEXO_VehicleUpgrade_Spoiler::UpdatePaint(const Color& newColor) {
    if (index == kNoChoice) return;
    if (!bodyRenderer) return Log::Error("Body renderer of this spoiler is not selected!");
    Material& material = *bodyRenderer->OwnMaterial(index);
    // Recorded on the first call only. Later calls, including the one from StripPaint, find it set
    // and can't replace it with a paint colour.
    if (!builtColor) builtColor = material.GetColor(id);
    material.SetColor(id, newColor);
}

void VEXO_VehicleUpgrade_Spoiler::StripPaint() {
    if (builtColor) UpdatePaint(*builtColor);
}

void VEXO_VehicleUpgrade_SpoilerManager::Upgrade(int index) {
    if (spoilers.empty()) return;
    UpgradeWithoutSave(index);
    Commit();
}

void VEXO_VehicleUpgrade_SpoilerManager::UpgradeWithoutSave(int index) {
    if (spoilers.empty()) return;
    spoilerIndex = ShowOnly(spoilers, index);
    if (spoilerIndex != kNoChoice && spoilers[spoilerIndex] && spoilers[spoilerIndex]->bodyRenderer) TakeCarPaint();
}

void VEXO_VehicleUpgrade_SpoilerManager::Paint(const Color& color) {
    if (spoilerIndex == kNoChoice) return;
    for (VEXO_VehicleUpgrade_Spoiler* spoiler : spoilers) {
        if (spoiler) spoiler->UpdatePaint(color);
    }
}

void VEXO_VehicleUpgrade_SpoilerManager::Initialize() {
    if (spoilers.empty()) return;
    DisableAll();
    const VEXO_CustomizationLoadout* loadout = Loadout();
    if (!loadout) return;
    spoilerIndex = ShowOnly(spoilers, loadout->spoiler);
    TakeCarPaint();
}

void VEXO_VehicleUpgrade_SpoilerManager::Restore() {
    spoilerIndex = ShowOnly(spoilers, kNoChoice);
    // Goes to each spoiler directly, because Paint returns early when no spoiler is chosen.
    for (VEXO_VehicleUpgrade_Spoiler* spoiler : spoilers) {
        if (spoiler) spoiler->StripPaint();
    }
}

void VEXO_VehicleUpgrade_SpoilerManager::GetAllSpoilers() {
    spoilers = Owner().GetAllInChildren<VEXO_VehicleUpgrade_Spoiler>(Inactive::Include);
}

void VEXO_VehicleUpgrade_SpoilerManager::TakeCarPaint() {
    const VEXO_CustomizationLoadout* loadout = Loadout();
    if (loadout && loadout->HasPaint()) Paint(loadout->paint);
}

}  // namespace ll
