/*
 * Ties dropdowns to game settings in both directions. When a widget appears it reads the present
 * setting and selects the matching entry; when the player picks an entry, the handler writes it
 * back. The entry's index is the link between the two, so the order of entries in the scene must
 * match the order used here.
 */
#include "vehicle/extras/ui/OptionWidgets.h"

#include "platform/audio/Audio.h"
#include "platform/render/Quality.h"
#include "platform/ui/Dropdown.h"
#include "vehicle/core/VEXO.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_Events.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"

namespace ll {
namespace {

using MobileController = VEXO_Settings::MobileController;

constexpr int kAudioPaused = 1;
// The order of the dropdown's entries. GetGearbox reads it from index to type and Refresh from
// type to index, so both stay in step through this one table.
constexpr std::array kTransmissions{TransmissionType::Automatic, TransmissionType::Automatic_DNRP,
                                    TransmissionType::Manual};

void ShowChoice(Dropdown* dropdown, int index) {
    // Set without notice, or showing the setting would call the handler and apply it again.
    if (dropdown) dropdown->SetValueWithoutNotify(index);
}

bool IsMobileController(int index) {
    // Checked before an index is cast to the enum and before a setting is shown, so a value
    // outside the list changes nothing.
    return index >= 0 && index <= static_cast<int>(MobileController::Joystick);
}

}  // namespace

void VEXO_UI_SetAudio::SetAudio(const Dropdown& changed) {
    Audio::SetPaused(changed.Value() == kAudioPaused);
}

void VEXO_UI_SetAudio::OnEnable() {
    if (!dropdown) dropdown = Owner().Get<Dropdown>();
    ShowChoice(dropdown, Audio::IsPaused() ? kAudioPaused : 0);
}

void VEXO_UI_SetBehaviorType::SetBehaviorType(int index) {
    VEXO::SetBehavior(index);
}

void VEXO_UI_SetBehaviorType::OnEnable() {
    ShowChoice(Owner().Get<Dropdown>(), VEXOSettings().overrideBehavior ? VEXOSettings().behaviorSelectedIndex : 0);
}

void VEXO_UI_SetGearbox::GetGearbox(int index) {
    // The car is fetched anew for each choice, as the player may have changed cars since the last
    // one.
    currentCarController = VEXOSceneManager().activePlayerVehicle;
    VEXO_Gearbox* gearbox = currentCarController ? currentCarController->Gearbox() : nullptr;
    if (gearbox && index >= 0 && index < std::ssize(kTransmissions)) gearbox->transmissionType = kTransmissions[index];
}

void VEXO_UI_SetGearbox::OnCreate() {
    // The event's car is not used; Refresh asks the scene manager for the player's car.
    VEXO_Events::OnVehicleChangedToVehicle.Add(this, [this](VEXO_CarController&) { Refresh(); });
}

void VEXO_UI_SetGearbox::Refresh() {
    currentCarController = VEXOSceneManager().activePlayerVehicle;
    const VEXO_Gearbox* gearbox = currentCarController ? currentCarController->Gearbox() : nullptr;
    // Without a car or a gearbox the dropdown keeps its last entry.
    if (!gearbox) return;
    const auto index = std::ranges::find(kTransmissions, gearbox->transmissionType) - kTransmissions.begin();
    ShowChoice(Owner().Get<Dropdown>(), static_cast<int>(index));
}

void VEXO_UI_SetMobileController::SetMobileController(int index) {
    if (IsMobileController(index)) VEXO::SetMobileController(static_cast<MobileController>(index));
}

void VEXO_UI_SetMobileController::OnEnable() {
    const int index = static_cast<int>(VEXOSettings().mobileController);
    if (IsMobileController(index)) ShowChoice(Owner().Get<Dropdown>(), index);
}

void VEXO_UI_SetQuality::SetQualityLevel(const Dropdown& changed) {
    Quality::SetLevel(changed.Value());
}

void VEXO_UI_SetQuality::OnEnable() {
    if (!dropdown) dropdown = Owner().Get<Dropdown>();
    ShowChoice(dropdown, Quality::Level());
}

}  // namespace ll
