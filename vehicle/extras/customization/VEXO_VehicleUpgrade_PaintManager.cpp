/*
 * Paints a car through its painters, which colour their own copies of a shared body material, and
 * passes the colour on to the spoilers. Since the shared material is never painted, its colour
 * remains the built one, and Initialize can read the defaults from it even after painting.
 */
#include "vehicle/extras/customization/VEXO_VehicleUpgrade_PaintManager.h"

#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/extras/customization/VEXO_Customizer.h"
#include "vehicle/extras/customization/VEXO_VehicleUpgrade_SpoilerManager.h"

namespace ll {

void VEXO_VehicleUpgrade_Paint::UpdatePaint(const Color& newColor) {
    if (!paintMaterial) {
        Log::Error("Body material is not selected for this painter, disabling this painter!");
        return SetEnabled(false);
    }
    // Repeated for each paint, so slots that have come to hold the shared material since the last
    // one are painted too. Copies taken earlier stay in the list.
    TakeCopies();

    constexpr float kRimLift = 0.35f;
    // The lift is not clamped: a red of 0.8 gives a rim red of 1.15.
    const Color rim{newColor.r + kRimLift, newColor.g + kRimLift, newColor.b + kRimLift, newColor.a + kRimLift};
    for (const auto& material : instanceMaterials) {
        if (!material) continue;
        material->SetColor(id, newColor);
        material->SetColor("_RimColor", rim);
    }
}

void VEXO_VehicleUpgrade_Paint::TakeCopies() {
    if (!CarController()) return;
    // A copy takes the shared material's place, so no slot is met twice.
    for (MeshRenderer* renderer : CarController()->Owner().GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
            if (renderer->GetMaterial(slot) == paintMaterial) instanceMaterials.push_back(renderer->OwnMaterial(slot));
        }
    }
}

void VEXO_VehicleUpgrade_PaintManager::Paint(const Color& newColor) {
    // Checked here as well as below, so that a manager without painters does not commit.
    if (paints.empty()) return;
    PaintWithoutSave(newColor);
    Commit();
}

void VEXO_VehicleUpgrade_PaintManager::PaintWithoutSave(const Color& newColor) {
    if (paints.empty()) return;
    color = newColor;
    for (VEXO_VehicleUpgrade_Paint* painter : paints) {
        if (painter) painter->UpdatePaint(color);
    }
    VEXO_Customizer* customizer = CarController() ? CarController()->Customizer() : nullptr;
    VEXO_VehicleUpgrade_SpoilerManager* spoilers = customizer ? customizer->SpoilerManager() : nullptr;
    if (spoilers && !IsSameColor(color, kNoPaint)) spoilers->Paint(color);
}

void VEXO_VehicleUpgrade_PaintManager::Initialize() {
    const VEXO_CustomizationLoadout* loadout = paints.empty() ? nullptr : Loadout();
    if (!loadout) return;
    // On the first run no defaults are recorded yet, so Restore takes over the loadout's colour
    // and repaints nothing.
    loadout->HasPaint() ? Paint(loadout->paint) : Restore();

    defaultColors.clear();
    for (const VEXO_VehicleUpgrade_Paint* painter : paints) {
        if (painter && painter->paintMaterial) defaultColors.push_back(painter->paintMaterial->GetColor(painter->id));
    }
}

void VEXO_VehicleUpgrade_PaintManager::Restore() {
    const VEXO_CustomizationLoadout* loadout = Loadout();
    if (!loadout) return;
    color = loadout->paint;
    std::size_t next = 0;
    for (VEXO_VehicleUpgrade_Paint* painter : paints) {
        // The test matches the one in Initialize, which keeps colours and painters paired: if the
        // second of three painters has no material, the third takes defaultColors[1]. The order of
        // `paints` must not change in between.
        if (painter && painter->paintMaterial && next < defaultColors.size())
            painter->UpdatePaint(defaultColors[next++]);
    }
}

void VEXO_VehicleUpgrade_PaintManager::GetAllPainters() {
    paints = Owner().GetAllInChildren<VEXO_VehicleUpgrade_Paint>(Inactive::Include);
}

void VEXO_VehicleUpgrade_PaintManager::Reset() {
    GetAllPainters();
    if (paints.empty()) paints.emplace_back(Owner().AddChild("Paint_1").Add<VEXO_VehicleUpgrade_Paint>());
}

}  // namespace ll
