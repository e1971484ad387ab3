#pragma once

#include "game/shell/Config.h"
#include "platform/core/Component.h"

namespace ll {

class AudioSource;
class Slider;

/// What the menu's buttons do, apart from Play.
class MenuCanvas : public Component {
public:
    Ref<Object> settingsPanel;
    Config config;

    void ActiveSettingsPanel(bool isActive);

    void GoogleLink();
    void TelegramLink();
    void YoutubeLink();
    void PromoButtonClick();
};

/// Shows the saved control sensitivity and stores every change at once.
class MenuSettingsPanel : public Component {
public:
    Ref<Slider> senceSlider;

    void OnSliderChange();

    void OnStart() override;
};

/// The menu's two sounds.
class MenuSound : public Component {
public:
    static inline Ref<MenuSound> Instance;

    Ref<AudioSource> buttonClick;
    Ref<AudioSource> sliderChange;

    void PlayButtonClick();
    void PlaySliderChange();

    void OnCreate() override { Instance = this; }
};

}  // namespace ll
