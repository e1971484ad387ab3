/*
 * Shows a gamepad symbol in place of the binding text in rebinding rows. On enabling, the
 * component subscribes to the rows below it and asks each to refresh. An update brings a device
 * layout, which chooses one of two symbol sets, and a control path, which chooses the sprite in
 * it. The text gives way to the image only when a sprite is found.
 */
#include "vehicle/input/VEXO_GamepadIcons.h"

#include "platform/core/Object.h"
#include "platform/input/InputEvent.h"
#include "platform/ui/Text.h"
#include "vehicle/extras/ui/VEXO_UI_RebindInput.h"

namespace ll {
namespace {

// Goes up from the text to its parent and down to the icon object; null when the parent, the
// object or its Image is lacking.
Image* IconBeside(const Text& text) {
    const Object* row = text.Owner().Parent();
    const Object* icon = row ? row->Find("ActionBindingIcon") : nullptr;
    return icon ? icon->Get<Image>() : nullptr;
}

}  // namespace

Sprite VEXO_GamepadIcons::GamepadIcons::GetSprite(std::string_view controlPath) const {
    const std::pair<std::string_view, const Sprite&> symbols[] = {
        {"buttonSouth", buttonSouth},
        {"buttonNorth", buttonNorth},
        {"buttonEast", buttonEast},
        {"buttonWest", buttonWest},
        {"start", startButton},
        {"select", selectButton},
        {"leftTrigger", leftTrigger},
        {"rightTrigger", rightTrigger},
        {"leftTriggerButton", leftTrigger},
        {"rightTriggerButton", rightTrigger},
        {"leftShoulder", leftShoulder},
        {"rightShoulder", rightShoulder},
        {"dpad", dpad},
        {"dpad/up", dpadUp},
        {"dpad/down", dpadDown},
        {"dpad/left", dpadLeft},
        {"dpad/right", dpadRight},
        {"leftStick", leftStick},
        {"rightStick", rightStick},
        {"leftStickPress", leftStickPress},
        {"rightStickPress", rightStickPress},
    };
    // Only a whole path matches: "dpad/up" does not fall back to "dpad".
    for (const auto& [path, sprite] : symbols) {
        if (path == controlPath) return sprite;
    }
    return nullptr;
}

void VEXO_GamepadIcons::OnUpdateBindingDisplay(VEXO_UI_RebindInput& component,
                                               const std::string& /*bindingDisplayString*/,
                                               const std::string& deviceLayoutName, const std::string& controlPath) {
    Text* text = component.BindingText();
    Image* icon = text ? IconBeside(*text) : nullptr;
    if (!icon || deviceLayoutName.empty() || controlPath.empty()) return;

    // A DualSense layout is a Gamepad too, so the narrower test must come first, or it would get
    // the xbox symbols.
    const Sprite sprite = LayoutDerivesFrom(deviceLayoutName, "DualSenseGamepadHID") ? ps4.GetSprite(controlPath)
                          : LayoutDerivesFrom(deviceLayoutName, "Gamepad")           ? xbox.GetSprite(controlPath)
                                                                                     : nullptr;
    // Exactly one of the two objects is left active, so a row returns to text when its new control
    // has no symbol.
    text->Owner().SetActive(!sprite);
    icon->Owner().SetActive(sprite != nullptr);
    if (sprite) icon->sprite = sprite;
}

void VEXO_GamepadIcons::OnEnable() {
    for (VEXO_UI_RebindInput* row : Owner().GetAllInChildren<VEXO_UI_RebindInput>()) {
        // Once is enough, however often the panel is opened.
        row->updateBindingUIEvent.RemoveAll(this);
        row->updateBindingUIEvent.Add(this, &VEXO_GamepadIcons::OnUpdateBindingDisplay);
        row->UpdateBindingDisplay();
    }
}

}  // namespace ll
