/*
 * Lets the player rebind an input action from one UI row. A request resolves the stored id to a
 * binding index, switches the action off and starts an operation; its cancel and complete
 * callbacks meet in one method, which switches the action on again, tells the listeners and
 * redraws the row. For a composite, each completed part starts the next. A change of action, id or
 * display options redraws the row through that same update.
 */
#include "vehicle/extras/ui/VEXO_UI_RebindInput.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/input/InputActionAsset.h"
#include "platform/ui/Text.h"

namespace ll {

void VEXO_UI_RebindInput::SetActionReference(InputAction* newAction) {
    action = newAction;
    UpdateActionLabel();
    UpdateBindingDisplay();
}

void VEXO_UI_RebindInput::SetBindingId(std::string id) {
    bindingId = std::move(id);
    UpdateBindingDisplay();
}

void VEXO_UI_RebindInput::SetDisplayStringOptions(const DisplayStringOptions& options) {
    displayStringOptions = options;
    UpdateBindingDisplay();
}

void VEXO_UI_RebindInput::SetActionLabel(Text* label) {
    actionLabel = label;
    UpdateActionLabel();
}

void VEXO_UI_RebindInput::SetBindingText(Text* text) {
    bindingText = text;
    UpdateBindingDisplay();
}

void VEXO_UI_RebindInput::SetRebindPrompt(Text* prompt) {
    rebindText = prompt;
}

std::optional<int> VEXO_UI_RebindInput::ResolveActionAndBinding() const {
    if (!action || bindingId.empty()) return std::nullopt;
    const int index = action->FindBinding(bindingId);
    if (index >= 0) return index;
    Log::Error("Cannot find binding with ID '{}' on '{}'", bindingId, action->Name());
    return std::nullopt;
}

void VEXO_UI_RebindInput::UpdateBindingDisplay() {
    // Without an action or a matching binding the display stays empty, and both the text and the
    // listeners still get it, so a row does not go on showing a binding it no longer has.
    const int index = action ? action->FindBinding(bindingId) : -1;
    const BindingDisplay display = index >= 0 ? action->DisplayOf(index, displayStringOptions) : BindingDisplay{};
    if (bindingText) bindingText->SetText(display.text);
    updateBindingUIEvent.Raise(*this, display.text, display.deviceLayout, display.controlPath);
}

void VEXO_UI_RebindInput::StartInteractiveRebind() {
    const std::optional<int> index = ResolveActionAndBinding();
    if (!index) return;
    if (!action->Bindings()[*index].isComposite) {
        // A composite takes no control itself. Its parts follow it directly in the list, so the
        // rebinding starts at the next index, and a composite without parts starts nothing.
        Rebind(*index, false);
    } else if (IsPart(*index + 1)) {
        Rebind(*index + 1, true);
    }
}

void VEXO_UI_RebindInput::ResetToDefault() {
    const std::optional<int> index = ResolveActionAndBinding();
    if (!index) return;
    if (action->Bindings()[*index].isComposite) {
        // With a composite at 2 and its parts at 3 to 6, this clears 3, 4, 5 and 6 and stops at 7,
        // which is no part or lies past the end.
        for (int part = *index + 1; IsPart(part); ++part) action->RemoveBindingOverride(part);
    } else {
        action->RemoveBindingOverride(*index);
    }
    UpdateBindingDisplay();
}

void VEXO_UI_RebindInput::OnEnable() {
    InputActionAsset::OnBoundControlsChanged.Add(this, &VEXO_UI_RebindInput::OnBoundControlsChanged);
    // The bindings may have changed while the row was hidden.
    UpdateBindingDisplay();
}

void VEXO_UI_RebindInput::OnDisable() {
    // Only dropping the operation would leave the action switched off and the overlay up.
    if (rebindOperation) rebindOperation->Cancel();
    InputActionAsset::OnBoundControlsChanged.Remove(this, &VEXO_UI_RebindInput::OnBoundControlsChanged);
}

void VEXO_UI_RebindInput::Rebind(int bindingIndex, bool allParts) {
    // Cancelling leads to EndRebind, which enables the action again, so it has to come before the
    // Disable below.
    if (rebindOperation) rebindOperation->Cancel();
    action->Disable();
    rebindOperation = std::make_unique<RebindOperation>(*action, bindingIndex);
    rebindOperation->onCancel = [this] { EndRebind(true); };
    rebindOperation->onComplete = [this, next = bindingIndex + 1, allParts] {
        EndRebind(false);
        if (allParts && IsPart(next)) Rebind(next, true);
    };
    ShowPrompt(action->Bindings()[bindingIndex]);
    if (rebindStartEvent) rebindStartEvent->Raise(*this, *rebindOperation);
    rebindOperation->Start();
}

void VEXO_UI_RebindInput::ShowPrompt(const InputBinding& binding) {
    if (rebindOverlay) rebindOverlay->SetActive(true);
    if (rebindText) {
        const std::string part = binding.isPartOfComposite ? fmt::format("Binding '{}'. ", binding.name) : "";
        const std::string& type = rebindOperation->ExpectedControlType();
        rebindText->SetText(fmt::format("{}Waiting for {}input...", part, type.empty() ? "" : type + " "));
    }
    // The start event exists only once someone has asked for it, so its mere presence counts as
    // another display. The row's own text is replaced only when there is no overlay, prompt or
    // such event.
    const bool isShownElsewhere = rebindOverlay || rebindText || rebindStartEvent;
    if (!isShownElsewhere && bindingText) bindingText->SetText("<Waiting...>");
}

void VEXO_UI_RebindInput::EndRebind(bool cancelled) {
    if (action) action->Enable();
    // Taking the operation out first means that listeners find the row idle, yet the operation
    // they are handed lives until this method returns.
    const std::unique_ptr<RebindOperation> ended = std::move(rebindOperation);
    // Who hears of a cancelled rebinding still finds the overlay up; of a finished one, already down.
    if (cancelled) rebindStopEvent.Raise(*this, *ended);
    if (rebindOverlay) rebindOverlay->SetActive(false);
    if (!cancelled) rebindStopEvent.Raise(*this, *ended);
    UpdateBindingDisplay();
}

bool VEXO_UI_RebindInput::IsPart(int bindingIndex) const {
    // The range check comes first, so callers may ask about the index just past the last binding.
    // The signed size keeps the comparison with an int free of conversion surprises.
    return bindingIndex < std::ssize(action->Bindings()) && action->Bindings()[bindingIndex].isPartOfComposite;
}

void VEXO_UI_RebindInput::UpdateActionLabel() {
    if (actionLabel) actionLabel->SetText(action ? action->Name() : "");
}

void VEXO_UI_RebindInput::OnBoundControlsChanged(const InputActionAsset& asset) {
    if (action && &action->Map().Asset() == &asset) UpdateBindingDisplay();
}

void VEXO_UI_RebindInputReset::OnClick() {
    for (VEXO_UI_RebindInput* row : rebindInputs) {
        if (row) row->ResetToDefault();
    }
}

}  // namespace ll
