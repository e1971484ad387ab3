#pragma once

#include "platform/math/Color.h"
#include "platform/ui/PointerHandler.h"
#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class Animator;
class Slider;
class Text;

/// Prints a slider's value with one decimal.
class VEXO_UISliderTextReader : public VEXO_UIComponent {
public:
    Ref<Slider> slider;  ///< the first at or above this object when unset
    Ref<Text> text;      ///< the first at or below it when unset

    void OnCreate() override;
    void OnFrame() override;
};

/// Eases the first text below a widget to another colour while the pointer is over it.
class VEXO_UI_ButtonTextHighlighter : public VEXO_UIComponent, public PointerHandler {
public:
    Ref<Text> text;
    Ref<Animator> animator;
    Color defaultTextColor = kWhite;  ///< taken from the text at creation
    Color targetTextColor = kBlack;
    bool hovering = false;
    float speed = 10;  ///< 1/s

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    void OnCreate() override;
    void OnEnable() override { Settle(); }
    void OnFrame() override;
    void OnDisable() override { Settle(); }

private:
    void Settle();
};

/// Keeps a sign in the world turned as the main camera is.
class VEXO_UI_3DText : public VEXO_UIComponent {
public:
    void OnFrame() override;
};

/// Shows the credits.
class VEXO_UI_CreditsText : public VEXO_UIComponent {
public:
    Ref<Text> text;  ///< the one on this object when unset

    void OnEnable() override;
};

}  // namespace ll
