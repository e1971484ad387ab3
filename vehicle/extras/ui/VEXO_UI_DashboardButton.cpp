/*
 * Turns dashboard clicks and a gear slider into commands for the player's car. A button passes its
 * type to the input manager, except for the trailer, which it unhitches itself, and then sets its
 * image from the car's present state. The image is also checked when the button appears and when
 * the player's vehicle changes. The slider is polled at each frame and sends a gear when its whole
 * value changes.
 */
#include "vehicle/extras/ui/VEXO_UI_DashboardButton.h"

#include "platform/ui/Slider.h"
#include "vehicle/chassis/VEXO_Stability.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_Events.h"
#include "vehicle/core/VEXO_SceneManager.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"
#include "vehicle/extras/trailer/VEXO_TrailerController.h"
#include "vehicle/feedback/lights/VEXO_Lights.h"
#include "vehicle/input/VEXO_InputManager.h"

namespace ll {
namespace {

// Tells a part that is missing from a flag that is off: the first gives no value, the second gives
// false. CheckImage leaves the image alone for the first and hides it for the second.
template <class Part>
std::optional<bool> FlagOf(const Part* part, bool Part::*flag) {
    return part ? std::optional(part->*flag) : std::nullopt;
}

std::optional<bool> IsOfType(const VEXO_Gearbox* gearbox, TransmissionType type) {
    return gearbox ? std::optional(gearbox->transmissionType == type) : std::nullopt;
}

}  // namespace

void VEXO_UI_DashboardButton::CheckImage() {
    // A button without an image does not look for a car at all, and without a car the image keeps
    // its last state.
    VEXO_CarController* car = imageOn ? VEXOSceneManager().activePlayerVehicle.Get() : nullptr;
    if (!car) return;
    if (const std::optional<bool> on = MirroredState(*car)) imageOn->SetActive(*on);
}

void VEXO_UI_DashboardButton::OnPointerClick(const PointerEvent& /*event*/) {
    // The action comes first, so that the image shows the state after the click.
    Act();
    CheckImage();
}

void VEXO_UI_DashboardButton::OnEnable() {
    CheckImage();
    // The image is checked before this too, because the vehicle may have changed while the button
    // was disabled and not listening.
    VEXO_Events::OnVehicleChanged.Add(this, &VEXO_UI_DashboardButton::CheckImage);
}

void VEXO_UI_DashboardButton::OnDisable() {
    VEXO_Events::OnVehicleChanged.Remove(this, &VEXO_UI_DashboardButton::CheckImage);
}

void VEXO_UI_DashboardButton::Act() {
    using enum ButtonType;
    VEXO_InputManager& hub = VEXO_InputManager::Instance();
    // Types without a case fall to the default and do nothing. A new button type needs a case
    // here, and one in MirroredState if its image is to follow the car.
    switch (buttonType) {
        case StartEngine: return hub.StartEngine();
        case StopEngine: return hub.StopEngine();
        case ABS: return hub.ABS();
        case ESP: return hub.ESP();
        case TCS: return hub.TCS();
        case Headlights: return hub.LowBeamHeadlights();
        case LeftIndicator: return hub.IndicatorLeftlights();
        case RightIndicator: return hub.IndicatorRightlights();
        case GearUp: return hub.GearShiftUp();
        case GearDown: return hub.GearShiftDown();
        case HazardLights: return hub.Indicatorlights();
        case ChangeCamera: return hub.ChangeCamera();
        case SteeringHelper: return hub.SteeringHelper();
        case TractionHelper: return hub.TractionHelper();
        case AngularDragHelper: return hub.AngularDragHelper();
        // This only unhitches, whatever the type's name says; hitching comes from the attachers'
        // triggers.
        case TrailAttachDetach: return DetachTrailer();
        case AutomaticGear_D: return hub.AutomaticGear(SemiAutomaticDNRPGear::D);
        case AutomaticGear_N: return hub.AutomaticGear(SemiAutomaticDNRPGear::N);
        case AutomaticGear_R: return hub.AutomaticGear(SemiAutomaticDNRPGear::R);
        case AutomaticGear_P: return hub.AutomaticGear(SemiAutomaticDNRPGear::P);
        // Does the same as GearToggleAutomatic, but has no case in MirroredState, so its image
        // does not follow the gearbox.
        case GearToggle:
        case GearToggleAutomatic: return hub.ToggleGear(TransmissionType::Automatic);
        case GearToggleDNRP: return hub.ToggleGear(TransmissionType::Automatic_DNRP);
        case GearToggleManual: return hub.ToggleGear(TransmissionType::Manual);
        case Options: return hub.Options();
        default: return;
    }
}

void VEXO_UI_DashboardButton::DetachTrailer() {
    VEXO_CarController* car = VEXOSceneManager().activePlayerVehicle;
    // Asks the car for the trailer that is really connected, and does nothing when there is none.
    if (VEXO_TrailerController* trailer = car ? car->ConnectedTrailer() : nullptr) trailer->DetachTrailer();
}

std::optional<bool> VEXO_UI_DashboardButton::MirroredState(VEXO_CarController& car) const {
    using enum ButtonType;
    // Types with a lasting state give it here. The others, such as GearUp or ChangeCamera, give no
    // value and leave their image as the scene set it.
    switch (buttonType) {
        case ABS: return FlagOf(car.Stability(), &VEXO_Stability::ABS);
        case ESP: return FlagOf(car.Stability(), &VEXO_Stability::ESP);
        case TCS: return FlagOf(car.Stability(), &VEXO_Stability::TCS);
        case SteeringHelper: return FlagOf(car.Stability(), &VEXO_Stability::steeringHelper);
        case TractionHelper: return FlagOf(car.Stability(), &VEXO_Stability::tractionHelper);
        case AngularDragHelper: return FlagOf(car.Stability(), &VEXO_Stability::angularDragHelper);
        case Headlights: return FlagOf(car.Lights(), &VEXO_Lights::lowBeamHeadlights);
        case GearToggleAutomatic: return IsOfType(car.Gearbox(), TransmissionType::Automatic);
        case GearToggleDNRP: return IsOfType(car.Gearbox(), TransmissionType::Automatic_DNRP);
        case GearToggleManual: return IsOfType(car.Gearbox(), TransmissionType::Manual);
        default: return std::nullopt;
    }
}

void VEXO_UI_DashboardSlider::OnValueChanged() {
    if (!slider) slider = Owner().Get<Slider>();
    // The slider's whole values stand for gears in the enum's order. One below 0 or above P is
    // ignored, so the cast below stays within the enum.
    if (sliderValue < 0 || sliderValue > static_cast<int>(SemiAutomaticDNRPGear::P)) return;
    VEXO_InputManager::Instance().AutomaticGear(static_cast<SemiAutomaticDNRPGear>(sliderValue));
}

void VEXO_UI_DashboardSlider::OnCreate() {
    if (!slider) slider = Owner().Get<Slider>();
    // Both values start equal, so the slider's first position does not send a gear by itself.
    if (slider) sliderValue = sliderValueOld = static_cast<int>(slider->Value());
}

void VEXO_UI_DashboardSlider::OnFrame() {
    if (!slider) return;
    // The cast drops the fraction: a slider at 1.9 still counts as 1, and the next gear is sent
    // only at 2.
    sliderValue = static_cast<int>(slider->Value());
    if (sliderValue != sliderValueOld) OnValueChanged();
    // Stored even when the value was refused as out of range, so each change is reported once and
    // not at every frame.
    sliderValueOld = sliderValue;
}

}  // namespace ll
