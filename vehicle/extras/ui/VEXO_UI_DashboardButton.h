#pragma once

#include <optional>

#include "platform/ui/PointerHandler.h"
#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class Slider;
class VEXO_CarController;

/// Raises one of the input hub's actions when its widget is clicked.
class VEXO_UI_DashboardButton : public VEXO_UIComponent, public PointerHandler {
public:
    // clang-format off
    /// Low, Med, High, SH and TurnHelper do nothing. TrailAttachDetach unhitches the player's trailer on a click only,
    /// never when its image is checked, and has no image of its own.
    enum class ButtonType {
        StartEngine, StopEngine, ABS, ESP, TCS, Headlights, LeftIndicator, RightIndicator, Low, Med, High, SH,
        GearUp, GearDown, HazardLights, ChangeCamera, SteeringHelper, TractionHelper, AngularDragHelper, TurnHelper,
        TrailAttachDetach, GearToggle, AutomaticGear_D, AutomaticGear_N, AutomaticGear_R, AutomaticGear_P,
        GearToggleAutomatic, GearToggleDNRP, GearToggleManual, Options
    };
    // clang-format on

    ButtonType buttonType = ButtonType::ChangeCamera;
    Ref<Object> imageOn;  ///< shown while what the button switches is on

    /// Runs when the button is shown or clicked, and when the player has another car.
    void CheckImage();

    void OnPointerClick(const PointerEvent& event) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Act();
    void DetachTrailer();
    /// Nothing when this kind of button mirrors no state, or the car lacks the part that holds it.
    std::optional<bool> MirroredState(VEXO_CarController& car) const;
};

/// The D, N, R, P selector: a slider over 0..3, of whose value the whole part counts.
class VEXO_UI_DashboardSlider : public VEXO_UIComponent {
public:
    enum class ButtonType { AutomaticGear_D, AutomaticGear_N, AutomaticGear_R, AutomaticGear_P };

    ButtonType buttonType = ButtonType::AutomaticGear_D;  ///< a note for templates
    Ref<Slider> slider;                                   ///< the one on this object when unset
    int sliderValue = 0;
    int sliderValueOld = 0;

    void OnValueChanged();

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace ll
