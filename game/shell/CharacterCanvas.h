#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace ll {

class CloseEyePanel;
class DialoguePanel;
class MessagePanel;
class ObjectInteractPanel;
class RadioControlPanel;
class SelectWeaponPanel;
class Slider;
class Text;

/// The part of the HUD that is shown on foot, and the way to its panels.
class CharacterCanvas : public Component {
public:
    static inline Ref<CharacterCanvas> Instance;

    Ref<ObjectInteractPanel> objectInteractPanel;
    Ref<RadioControlPanel> radioControlPanel;
    Ref<DialoguePanel> dialoguePanel;
    Ref<SelectWeaponPanel> selectWeaponPanel;
    Ref<CloseEyePanel> closeEyePanel;
    Ref<MessagePanel> messagePanel;
    Ref<Object> tradePanel;
    Ref<Object> noWayWithoutRVPanel;
    Ref<Object> noEmptySlotPanel;
    Ref<Object> selectWeaponButton;
    Ref<Object> attackButton;
    Ref<Slider> playerHealthSlider;
    Ref<Text> playerMoneyText;

    Event<> OnOpenTradePanel;
    Event<> OnCloseTradePanel;
    Event<> OnOpenRadioPanel;
    Event<> OnCloseRadioPanel;

    void UpdatePlayerMoney(int money);
    void UpdatePlayerHealth(float health, float maxHealth);

    void ActiveTradePanel(bool isActive);
    void ActiveRadioControlPanel(bool isActive);
    void ActiveDialoguePanel(bool isActive);
    /// The game stands still while the panel is open.
    void ActiveSelectWeaponPanel(bool isActive);
    void ActiveCloseEyePanel(bool isActive);
    void ActiveSelectVeaponButton(bool isActive);
    void ActiveAttackButton(bool isActive);

    /// Warnings last a few seconds. One asked for while driving is dropped.
    void ShowNoWayWithoutRVPanel();
    bool IsShowingNoWayWarning() const;
    void ShowNoEmptySlotWarning();

    void OnCreate() override;
    void OnEnable() override;

private:
    Routine ShowNoWayPanel();
    Routine ShowNoSlotWarning();
    Routine ShowWarning(Ref<Object> panel);
};

}  // namespace ll
