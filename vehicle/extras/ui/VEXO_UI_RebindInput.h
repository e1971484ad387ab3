#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/InputAction.h"
#include "platform/input/RebindOperation.h"
#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class InputActionAsset;
class Text;

/// A row that shows one binding of an action and lets the player choose another control for it. A composite is
/// rebound part by part.
class VEXO_UI_RebindInput : public VEXO_UIComponent {
public:
    Ref<Object> rebindOverlay;  ///< shown while the row waits for a control

    /// The row, the display string, the device's layout and the control's path.
    Event<VEXO_UI_RebindInput&, const std::string&, const std::string&, const std::string&> updateBindingUIEvent;
    using RebindEvent = Event<VEXO_UI_RebindInput&, RebindOperation&>;
    /// Whoever asks for this one is taken to show that the row is waiting.
    RebindEvent& StartRebindEvent() { return rebindStartEvent ? *rebindStartEvent : rebindStartEvent.emplace(); }
    RebindEvent& StopRebindEvent() { return rebindStopEvent; }

    InputAction* ActionReference() const { return action; }
    void SetActionReference(InputAction* newAction);
    const std::string& BindingId() const { return bindingId; }
    void SetBindingId(std::string id);
    const DisplayStringOptions& GetDisplayStringOptions() const { return displayStringOptions; }
    void SetDisplayStringOptions(const DisplayStringOptions& options);
    Text* ActionLabel() const { return actionLabel; }
    void SetActionLabel(Text* label);
    Text* BindingText() const { return bindingText; }
    void SetBindingText(Text* text);
    Text* RebindPrompt() const { return rebindText; }
    void SetRebindPrompt(Text* prompt);
    /// Null while the row is idle.
    RebindOperation* OngoingRebind() const { return rebindOperation.get(); }

    /// The binding's index in the action. An id that the action lacks logs an error.
    std::optional<int> ResolveActionAndBinding() const;
    void UpdateBindingDisplay();
    void StartInteractiveRebind();
    void ResetToDefault();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Rebind(int bindingIndex, bool allParts);
    void ShowPrompt(const InputBinding& binding);
    void EndRebind(bool cancelled);
    bool IsPart(int bindingIndex) const;
    void UpdateActionLabel();
    void OnBoundControlsChanged(const InputActionAsset& asset);

    Ref<InputAction> action;
    std::string bindingId;
    DisplayStringOptions displayStringOptions;
    Ref<Text> actionLabel;
    Ref<Text> bindingText;
    Ref<Text> rebindText;
    std::optional<RebindEvent> rebindStartEvent;
    RebindEvent rebindStopEvent;
    std::unique_ptr<RebindOperation> rebindOperation;
};

/// Puts a list of rows back to their defaults.
class VEXO_UI_RebindInputReset : public VEXO_UIComponent {
public:
    std::vector<Ref<VEXO_UI_RebindInput>> rebindInputs;

    void OnClick();
};

}  // namespace ll
