/*
 * Connects on-screen sliders to the tuning manager of the player's car. On being enabled, a widget
 * copies the car's values into its sliders; after that, movement flows the other way. The
 * suspension slider passes its value on when it changes, through a setter looked up in a table,
 * while the colour picker compares its sliders with the last accepted colour in each frame. With
 * no manager to reach, nothing is applied.
 */
#include "vehicle/extras/customization/TuningWidgets.h"

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "vehicle/extras/customization/VEXO_Customizer.h"
#include "vehicle/extras/customization/VEXO_VehicleUpgrade_CustomizationManager.h"
#include "vehicle/extras/ui/WholeNumber.h"

namespace ll {
namespace {

using Data = VEXO_CustomizationData;
using Tuner = VEXO_VehicleUpgrade_CustomizationManager;

// Pairs the field a slider starts from with the setter that applies its movement, so one index
// chooses both.
struct Setting {
    float Data::*field;
    void (Tuner::*set)(float);
};

/// By CustomizationClass.
constexpr Setting kSettings[] = {
    {&Data::cambersFront, &Tuner::SetFrontCambers},
    {&Data::cambersRear, &Tuner::SetRearCambers},
    {&Data::suspensionSpringForceFront, &Tuner::SetFrontSuspensionsSpringForce},
    {&Data::suspensionSpringForceRear, &Tuner::SetRearSuspensionsSpringForce},
    {&Data::suspensionDistanceFront, &Tuner::SetFrontSuspensionsDistances},
    {&Data::suspensionDistanceRear, &Tuner::SetRearSuspensionsDistances},
    {&Data::suspensionDamperFront, &Tuner::SetFrontSuspensionsSpringDamper},
    {&Data::suspensionDamperRear, &Tuner::SetRearSuspensionsSpringDamper},
    {&Data::suspensionTargetFront, &Tuner::SetFrontSuspensionsTargetPos},
    {&Data::suspensionTargetRear, &Tuner::SetRearSuspensionsTargetPos},
};

// The enum value is the array index, so the rows of kSettings must keep the order of
// CustomizationClass: Cambers_Rear is 1 and picks the second row. A new value needs its row at the
// same place.
const Setting& SettingOf(VEXO_UI_CustomizationSlider::CustomizationClass kind) {
    return kSettings[static_cast<int>(kind)];
}

}  // namespace

void VEXO_UI_CustomizationSlider::OnSlider() {
    Tuner* tuner = PlayerManager(&VEXO_Customizer::CustomizationManager);
    if (tuner) (tuner->*SettingOf(customizationClass).set)(slider->Value());
    ShowValue();
}

void VEXO_UI_CustomizationSlider::OnCreate() {
    // The other methods use the slider without a check, so this object must carry one.
    slider = Owner().Get<Slider>();
}

void VEXO_UI_CustomizationSlider::OnEnable() {
    if (VEXO_Customizer* customizer = PlayerCustomizer()) {
        // Unary * binds tighter than .*, so the data is dereferenced first and the field picked
        // from it.
        slider->SetValue(*customizer->GetLoadout().customizationData.*SettingOf(customizationClass).field);
    }
    ShowValue();
}

void VEXO_UI_CustomizationSlider::ShowValue() const {
    if (sliderValue) sliderValue->SetText(WholeNumber(slider->Value()));
}

void VEXO_ColorPickerBySliders::OnEnable() {
    if (const Tuner* tuner = PlayerManager(&VEXO_Customizer::CustomizationManager)) {
        const Data& data = *tuner->customizationData;
        color = colorType == ColorType::WheelSmoke ? data.wheelSmokeColor : data.headlightColor;
    }
    // OnFrame measures a change from the colour just read.
    oldColor = color;
    redSlider->SetValue(color.r);
    greenSlider->SetValue(color.g);
    blueSlider->SetValue(color.b);
}

void VEXO_ColorPickerBySliders::OnFrame() {
    color = {redSlider->Value(), greenSlider->Value(), blueSlider->Value()};
    if (!IsSameColor(color, oldColor)) {
        Tuner* tuner = PlayerManager(&VEXO_Customizer::CustomizationManager);
        // The change is offered again in every frame until a car takes it.
        if (!tuner) return;
        colorType == ColorType::WheelSmoke ? tuner->SetSmokeColor(color) : tuner->SetHeadlightsColor(color);
    }
    oldColor = color;
}

}  // namespace ll
