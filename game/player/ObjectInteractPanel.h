#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace ll {

class Button;
class Text;

/// The HUD's take, use, throw and drop buttons, all hidden at first. The scene binds all but the use button.
class ObjectInteractPanel : public Component {
public:
    Ref<Button> throwButton;
    Ref<Button> releaseButton;
    Ref<Button> useButton;
    Ref<Button> takeButton;
    Ref<Text> itemName;
    Ref<Text> usePrompt;  ///< the use button's label, if it has one

    /// The on-foot HUD's panel; null without one.
    static ObjectInteractPanel* OnHud();

    /// The item's name comes and goes with the button.
    void ActiveTakeButton(bool isActive);
    void SetItemName(const std::string& name);

    void ActiveUseItemButton(bool isActive);
    /// Shows the use button with this as its only handler, for as long as `owner` lives.
    void SetUseItemButton(const Tracked& owner, std::function<void()> onUse);
    void SetUsePrompt(std::string_view prompt);
    /// Hides the use button and takes its handler away.
    void ClearUseItemButton();

    /// Throw and drop. They stay hidden while a weapon is out.
    void ActivePermanentButtons();
    void DeactivePermanentButtons();

    void OnStart() override;

private:
    Ref<const Tracked> useOwner;
};

}  // namespace ll
