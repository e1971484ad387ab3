/*
 * Switches the customization panels and keeps their tabs in step with the player's car. The tabs
 * are worked out afresh each frame, so a change of car or of its managers needs no notice.
 */
#include "vehicle/extras/customization/VEXO_UI_Customizer.h"

#include "platform/ui/Button.h"
#include "vehicle/extras/customization/VEXO_Customizer.h"

namespace ll {

// The others close first, so two are never left open by this call; a null panel just closes them.
void VEXO_UI_Customizer::OpenCustomizationPanel(Object* panel) {
    CloseCustomizationPanels();
    if (panel) panel->SetActive(true);
}

void VEXO_UI_Customizer::CloseCustomizationPanels() {
    for (Object* panel : {paints, wheels, customization, upgrades, spoilers, sirens, decals, neons}) {
        if (panel) panel->SetActive(false);
    }
}

void VEXO_UI_Customizer::OnFrame() {
    const auto offer = [this](Button* tab, auto getter) {
        if (tab) tab->interactable = PlayerManager(getter) != nullptr;
    };
    offer(paintsButton, &VEXO_Customizer::PaintManager);
    offer(wheelsButton, &VEXO_Customizer::WheelManager);
    offer(customizationButton, &VEXO_Customizer::CustomizationManager);
    offer(upgradesButton, &VEXO_Customizer::UpgradeManager);
    offer(spoilersButton, &VEXO_Customizer::SpoilerManager);
    offer(sirensButton, &VEXO_Customizer::SirenManager);
    offer(decalsButton, &VEXO_Customizer::DecalManager);
    offer(neonsButton, &VEXO_Customizer::NeonManager);
}

}  // namespace ll
