#pragma once

#include "vehicle/extras/customization/CustomizationButtons.h"

namespace ll {

class Button;

/// Shows one of eight panels at a time, and greys out the tabs of those that the player's car has no manager for.
class VEXO_UI_Customizer : public CustomizationWidget {
public:
    Ref<Object> paints;
    Ref<Object> wheels;
    Ref<Object> customization;
    Ref<Object> upgrades;
    Ref<Object> spoilers;
    Ref<Object> sirens;
    Ref<Object> decals;
    Ref<Object> neons;

    Ref<Button> paintsButton;
    Ref<Button> wheelsButton;
    Ref<Button> customizationButton;
    Ref<Button> upgradesButton;
    Ref<Button> spoilersButton;
    Ref<Button> sirensButton;
    Ref<Button> decalsButton;
    Ref<Button> neonsButton;

    void OpenCustomizationPanel(Object* panel);
    void CloseCustomizationPanels();

    void OnFrame() override;
};

}  // namespace ll
