#pragma once

#include "vehicle/extras/customization/CustomizationButtons.h"

namespace ll {

class Slider;

/// Ties the slider on its object to one value of the suspension.
class VEXO_UI_CustomizationSlider : public CustomizationWidget {
public:
    enum class CustomizationClass {
        Cambers_Front,
        Cambers_Rear,
        SuspensionSprings_Front,
        SuspensionSprings_Rear,
        SuspensionDistances_Front,
        SuspensionDistances_Rear,
        SuspensionDampers_Front,
        SuspensionDampers_Rear,
        SuspensionTargets_Front,
        SuspensionTargets_Rear,
    };

    CustomizationClass customizationClass = CustomizationClass::Cambers_Front;
    Ref<Slider> slider;
    Ref<Text> sliderValue;  ///< shows no decimals

    /// To be bound to the slider's change of value.
    void OnSlider();

    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowValue() const;
};

/// Mixes the colour of the tyre smoke or of the headlights with three sliders.
class VEXO_ColorPickerBySliders : public CustomizationWidget {
public:
    enum class ColorType { WheelSmoke, Headlights };

    ColorType colorType = ColorType::WheelSmoke;
    Color color = kWhite;
    Color oldColor = kWhite;  ///< the last that a car has taken
    Ref<Slider> redSlider;
    Ref<Slider> greenSlider;
    Ref<Slider> blueSlider;

    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace ll
