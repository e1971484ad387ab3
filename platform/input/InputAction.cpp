/*
 * Turns the controls bound to an action into its value and its started, performed and canceled
 * events. Resolve builds the readable bindings from the definition, so each change of an override
 * ends in a new Resolve. Update reads them, compares the magnitude with a threshold and raises the
 * events; `underWay` is set from the start to the cancel, which pairs the two.
 */
#include "platform/input/InputAction.h"

#include <algorithm>
#include <utility>

#include "platform/core/World.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/detail/InputState.h"
#include "platform/input/detail/ResolvedBindings.h"

namespace ll {
namespace {

/// Below the press point, so that a trigger held there does not chatter.
constexpr float kReleasePoint = 0.75f * kPressPoint;

// The first connected device that fits the path decides, so the text names that device's own
// controls. Without one, the layout named by the path serves; null means that it is unknown.
const DeviceLayout* LayoutToShow(const ControlPath& path) {
    for (const auto& device : Service<InputState>().devices) {
        if (path.Matches(device->layout)) return &device->layout;
    }
    return path.FindLayout();
}

BindingDisplay DisplayOfControl(const InputBinding& binding, DisplayStringOptions options) {
    const ControlPath path = ControlPath::Parse(options.ignoreOverrides ? binding.path : binding.EffectivePath());
    const DeviceLayout* layout = LayoutToShow(path);
    if (!layout) return {std::string(path.control), std::string(path.layout), std::string(path.control)};

    const Control& control = layout->controls[layout->IndexOf(path.control)];
    std::string text = options.longNames ? control.longName : control.shortName;
    if (options.withDevice) text += " [" + layout->displayName + "]";
    return {std::move(text), layout->name, control.path};
}

}  // namespace

InputAction::InputAction(InputActionMap& ownerMap, Definition actionDefinition)
    : map(ownerMap), definition(std::move(actionDefinition)) {
    Resolve();
}

InputAction::~InputAction() = default;

void InputAction::Enable() {
    if (enabled) return;
    enabled = true;
    // A control that is already held does not count until it is let go, unless the definition asks
    // for the initial state.
    awaitsRelease = !definition.initialStateCheck && Length(resolved->Read()) >= kPressPoint;
}

void InputAction::Disable() {
    enabled = false;
    // The value is cleared before Cancel, so that a handler of `canceled` reads zero and finds the
    // action disabled.
    value = {};
    Cancel();
}

int InputAction::FindBinding(std::string_view id) const {
    const auto found = std::ranges::find(definition.bindings, id, &InputBinding::id);
    return found == definition.bindings.end() ? -1 : static_cast<int>(found - definition.bindings.begin());
}

BindingDisplay InputAction::DisplayOf(int bindingIndex, DisplayStringOptions options) const {
    const std::vector<InputBinding>& bindings = definition.bindings;
    if (!bindings.at(bindingIndex).isComposite) return DisplayOfControl(bindings[bindingIndex], options);

    std::string text;
    // The parts end at the first binding that is not one. A part without text adds no slash: "A",
    // "" and "D" give "A/D".
    for (auto part = bindings.begin() + bindingIndex + 1; part != bindings.end() && part->isPartOfComposite; ++part) {
        const std::string partText = DisplayOfControl(*part, options).text;
        text += text.empty() || partText.empty() ? partText : "/" + partText;
    }
    return {text};
}

void InputAction::ApplyBindingOverride(int bindingIndex, std::string path) {
    // A wrong index, such as the -1 of FindBinding, throws std::out_of_range before anything
    // changes.
    definition.bindings.at(bindingIndex).overridePath = std::move(path);
    Resolve();
    InputActionAsset::OnBoundControlsChanged.Raise(map.Asset());
}

void InputAction::RemoveBindingOverride(int bindingIndex) {
    definition.bindings.at(bindingIndex).ClearOverride();
    Resolve();
    InputActionAsset::OnBoundControlsChanged.Raise(map.Asset());
}

void InputAction::Resolve() {
    resolved = std::make_unique<ResolvedBindings>(definition, map.Asset());
}

void InputAction::Update() {
    if (!enabled) return;
    const Vec2 now = resolved->Read();
    const float magnitude = Length(now);
    // The wait ends below the release point, and this same update then goes on as usual. Until
    // then the value stays zero.
    awaitsRelease = awaitsRelease && magnitude >= kReleasePoint;
    if (awaitsRelease) return;

    const bool hasChanged = std::exchange(value, now) != now;
    const bool pressLike = resolved->IsPressLike();
    // A press begins at kPressPoint and lasts until the magnitude falls below three quarters of
    // it. Any other action is actuated by whatever is above zero.
    const bool actuated = pressLike ? magnitude >= (underWay ? kReleasePoint : kPressPoint) : magnitude > 0;
    if (!actuated) return Cancel();

    const bool begins = !std::exchange(underWay, true);
    const Ref<InputAction> self(this);
    if (begins) started.Raise(*this);
    // A handler may have disabled the action, or destroyed its asset.
    if (self && underWay && (begins || (hasChanged && !pressLike))) performed.Raise(*this);
}

void InputAction::Cancel() {
    // The flag is cleared before the event, so a handler that disables the action does not raise
    // `canceled` a second time.
    if (std::exchange(underWay, false)) canceled.Raise(*this);
}

}  // namespace ll
