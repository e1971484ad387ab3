#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Image.h"
#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class VEXO_UI_RebindInput;

/// Has the rebinding rows below it show a gamepad's controls as symbols in place of text. Each row needs an image on an
/// object named "ActionBindingIcon" beside its binding text.
class VEXO_GamepadIcons : public VEXO_GenericComponent {
public:
    struct GamepadIcons {
        Sprite buttonSouth, buttonNorth, buttonEast, buttonWest;
        Sprite startButton, selectButton;
        Sprite leftTrigger, rightTrigger, leftShoulder, rightShoulder;
        Sprite dpad, dpadUp, dpadDown, dpadLeft, dpadRight;
        Sprite leftStick, rightStick, leftStickPress, rightStickPress;

        /// Null for a control without a symbol.
        Sprite GetSprite(std::string_view controlPath) const;
    };

    GamepadIcons xbox;
    GamepadIcons ps4;

    void OnUpdateBindingDisplay(VEXO_UI_RebindInput& component, const std::string& bindingDisplayString,
                                const std::string& deviceLayoutName, const std::string& controlPath);

    void OnEnable() override;
};

}  // namespace ll
