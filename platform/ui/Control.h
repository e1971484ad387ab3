#pragma once

#include "platform/ui/PointerHandler.h"

namespace ll {

/// What buttons, sliders and dropdowns share. The graphics on a control's own object light up under the pointer and
/// more so while it is pressed; a control that cannot be used is drawn faint with all below it.
class Control : public Component, public PointerHandler {
public:
    bool interactable = true;

    /// `interactable`, and in no locked CanvasGroup.
    bool IsInteractable() const;
    bool IsHovered() const { return hovers > 0; }
    bool IsPressed() const { return presses > 0; }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override;

private:
    int hovers = 0;
    int presses = 0;
};

}  // namespace ll
