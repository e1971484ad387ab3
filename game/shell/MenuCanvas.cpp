/*
 * Carries out the menu's button and slider actions. Link buttons pass an address from the config
 * to the Links service, and slider changes go straight to the saved data. Opening or closing the
 * settings and moving the slider also play a sound through MenuSound, whose instance must exist by
 * then.
 */
#include "game/shell/MenuCanvas.h"

#include "game/shell/SavedData.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/services/Links.h"
#include "platform/ui/Slider.h"

namespace ll {

void MenuCanvas::ActiveSettingsPanel(bool isActive) {
    MenuSound::Instance->PlayButtonClick();
    settingsPanel->SetActive(isActive);
}

void MenuCanvas::GoogleLink() {
    Service<Links>().Open(config.storePage);
}

void MenuCanvas::TelegramLink() {
    Service<Links>().Open(config.messengerChannel);
}

void MenuCanvas::YoutubeLink() {
    Service<Links>().Open(config.videoChannel);
}

void MenuCanvas::PromoButtonClick() {
    Service<Links>().Open(config.promotedGame);
}

void MenuSettingsPanel::OnSliderChange() {
    SavedData::SetControlSensitivity(senceSlider->Value());
    MenuSound::Instance->PlaySliderChange();
}

void MenuSettingsPanel::OnStart() {
    // A notification here would run OnSliderChange, which would store the value again and play the
    // slider sound.
    senceSlider->SetValueWithoutNotify(SavedData::ControlSensitivity());
}

void MenuSound::PlayButtonClick() {
    buttonClick->Play();
}

void MenuSound::PlaySliderChange() {
    sliderChange->Play();
}

}  // namespace ll
