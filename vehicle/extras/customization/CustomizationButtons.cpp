/*
 * Turns presses of the customization buttons into calls on the managers of the player's current
 * car. The widgets hold just their own choice, such as an index or a material, and look up car,
 * customizer and manager afresh at each press, so a change of car needs no rewiring. Decals take
 * two steps: a location button first aims the decal buttons, and a decal button then applies its
 * material there.
 */
#include "vehicle/extras/customization/CustomizationButtons.h"

#include "platform/ui/Text.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/extras/customization/Managers.h"

namespace ll {

VEXO_Customizer* CustomizationWidget::PlayerCustomizer() {
    VEXO_CarController* car = VEXOSceneManager().activePlayerVehicle;
    return car ? car->Customizer() : nullptr;
}

Color VEXO_UI_Color::ColorOf(PickedColor picked) {
    using enum PickedColor;
    switch (picked) {
        // Stored loadouts hold orange with this alpha.
        case Orange: return {1, 0.5f, 0, 1.5f};
        case Red: return {1, 0, 0};
        case Green: return {0, 1, 0};
        case Blue: return {0, 0, 1};
        case Black: return kBlack;
        case White: return kWhite;
        case Cyan: return {0, 1, 1};
        case Magenta: return {1, 0, 1};
        case Pink: return {1, 0, 0.5f};
    }
    // Reached by a value outside the enumeration. A new colour without its own case would also end
    // up here.
    return kClear;
}

void VEXO_UI_Color::OnClick() {
    if (auto* manager = PlayerManager(&VEXO_Customizer::PaintManager)) manager->Paint(ColorOf(pickedColor));
}

void VEXO_UI_Spoiler::OnClick() {
    if (auto* manager = PlayerManager(&VEXO_Customizer::SpoilerManager)) manager->Upgrade(index);
}

void VEXO_UI_Siren::Upgrade() {
    if (auto* manager = PlayerManager(&VEXO_Customizer::SirenManager)) manager->Upgrade(index);
}

void VEXO_UI_Wheel::OnClick() {
    if (auto* manager = PlayerManager(&VEXO_Customizer::WheelManager)) manager->UpdateWheel(wheelIndex);
}

void VEXO_UI_Decal::Upgrade() {
    if (auto* manager = PlayerManager(&VEXO_Customizer::DecalManager)) manager->Upgrade(location, material);
}

void VEXO_UI_DecalSetLocation::Upgrade() {
    // Inactive buttons are included so that those on a hidden panel already hold the location when
    // it opens. The car itself is not touched.
    for (VEXO_UI_Decal* button : FindAllInScene<VEXO_UI_Decal>(Inactive::Include)) button->SetLocation(location);
}

void VEXO_UI_Neon::Upgrade() {
    if (auto* manager = PlayerManager(&VEXO_Customizer::NeonManager)) manager->Upgrade(material);
}

std::optional<int> VEXO_UI_Upgrade::Level() {
    auto* manager = PlayerManager(&VEXO_Customizer::UpgradeManager);
    // An empty result keeps a missing manager apart from a real level of 0.
    if (!manager) return {};
    switch (upgradeClass) {
        case UpgradeClass::Engine: return manager->EngineLevel();
        case UpgradeClass::Handling: return manager->HandlingLevel();
        case UpgradeClass::Brake: return manager->BrakeLevel();
        case UpgradeClass::Speed: return manager->SpeedLevel();
    }
    return {};
}

void VEXO_UI_Upgrade::OnClick() {
    auto* manager = PlayerManager(&VEXO_Customizer::UpgradeManager);
    if (!manager) return;
    switch (upgradeClass) {
        case UpgradeClass::Engine: manager->UpgradeEngine(); break;
        case UpgradeClass::Handling: manager->UpgradeHandling(); break;
        case UpgradeClass::Brake: manager->UpgradeBrake(); break;
        case UpgradeClass::Speed: manager->UpgradeSpeed(); break;
    }
    // Reads the level back from the manager instead of counting here, so the label shows what the
    // manager reports after the press.
    ShowLevel();
}

void VEXO_UI_Upgrade::ShowLevel() {
    const std::optional<int> level = Level();
    // Without a level the label keeps its old text.
    if (level && levelText) levelText->SetText(std::to_string(*level));
}

void VEXO_UI_DeleteCustomization::OnClick() {
    if (VEXO_Customizer* customizer = PlayerCustomizer()) customizer->Delete();
}

}  // namespace ll
