/*
 * Switches the on-foot panels and buttons, and writes money and health into the HUD. The trade and
 * radio panels also raise an event and click, and the weapon panel clicks and sets the time scale.
 * Warnings run as timed routines. OnEnable hides any warning left over and reads the money again
 * from the saved data, so the figure is current each time the canvas appears.
 */
#include "game/shell/CharacterCanvas.h"

#include <fmt/core.h>

#include "game/player/weapons/SelectWeaponPanel.h"
#include "game/road/car/RadioController.h"
#include "game/shell/CloseEyePanel.h"
#include "game/shell/SavedData.h"
#include "game/shell/SoundManager.h"
#include "game/story/dialogue/DialoguePanel.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ll {
namespace {

constexpr float kWarningSeconds = 3;

void Click() {
    // Without a SoundManager the panels still work, only silently.
    if (SoundManager::Instance) SoundManager::Instance->PlayButtonClickSound();
}

}  // namespace

void CharacterCanvas::UpdatePlayerMoney(int money) {
    playerMoneyText->SetText(fmt::format("{}$", money));
}

void CharacterCanvas::UpdatePlayerHealth(float health, float maxHealth) {
    // The maximum goes first, so that a change from 100 of 100 to 150 of 150 is not measured
    // against the old limit of 100.
    playerHealthSlider->SetMaxValue(maxHealth);
    playerHealthSlider->SetValue(health);
}

void CharacterCanvas::ActiveTradePanel(bool isActive) {
    // The panel is switched before the event is raised, so listeners find it in its new state.
    tradePanel->SetActive(isActive);
    (isActive ? OnOpenTradePanel : OnCloseTradePanel).Raise();
    Click();
}

void CharacterCanvas::ActiveRadioControlPanel(bool isActive) {
    radioControlPanel->Owner().SetActive(isActive);
    (isActive ? OnOpenRadioPanel : OnCloseRadioPanel).Raise();
    Click();
}

void CharacterCanvas::ActiveDialoguePanel(bool isActive) {
    dialoguePanel->Owner().SetActive(isActive);
}

void CharacterCanvas::ActiveSelectWeaponPanel(bool isActive) {
    selectWeaponPanel->Owner().SetActive(isActive);
    Click();
    // Closing sets the scale to 1 whatever it was before the panel opened.
    Time::SetScale(isActive ? 0 : 1);
}

void CharacterCanvas::ActiveCloseEyePanel(bool isActive) {
    closeEyePanel->Owner().SetActive(isActive);
}

void CharacterCanvas::ActiveSelectVeaponButton(bool isActive) {
    selectWeaponButton->SetActive(isActive);
}

void CharacterCanvas::ActiveAttackButton(bool isActive) {
    attackButton->SetActive(isActive);
}

void CharacterCanvas::ShowNoWayWithoutRVPanel() {
    Run(ShowNoWayPanel());
}

bool CharacterCanvas::IsShowingNoWayWarning() const {
    // The null check lets callers ask even where no panel has been assigned.
    return noWayWithoutRVPanel && noWayWithoutRVPanel->IsActiveSelf();
}

void CharacterCanvas::ShowNoEmptySlotWarning() {
    Run(ShowNoSlotWarning());
}

void CharacterCanvas::OnCreate() {
    Instance = this;
}

void CharacterCanvas::OnEnable() {
    // Boarding ends the routines that would have hidden them.
    noWayWithoutRVPanel->SetActive(false);
    noEmptySlotPanel->SetActive(false);
    UpdatePlayerMoney(SavedData::Money());
}

Routine CharacterCanvas::ShowNoWayPanel() {
    return ShowWarning(noWayWithoutRVPanel);
}

Routine CharacterCanvas::ShowNoSlotWarning() {
    return ShowWarning(noEmptySlotPanel);
}

// Serves both warnings. The panel is taken by value because the routine outlives the call that
// started it.
Routine CharacterCanvas::ShowWarning(Ref<Object> panel) {
    panel->SetActive(true);
    co_await Seconds(kWarningSeconds);
    panel->SetActive(false);
}

}  // namespace ll
