/*
 * Takes binding paths apart, matches them with device layouts and keeps the values of a device's
 * controls. Write stores a value and notes whether it crossed the press point in this frame; Read
 * serves stored values and the views computed from them.
 */
#include "platform/input/detail/Device.h"

#include <algorithm>

#include <fmt/core.h>

namespace ll {
namespace {

// The sign does not matter: -0.7 is pressed, and so is exactly 0.5.
bool IsPressed(float value) {
    return std::abs(value) >= kPressPoint;
}

/// Takes "<open>...<close>" off the front of the text; empty when it is not there.
std::string_view TakeEnclosed(std::string_view& text, char open, char close) {
    // From "<Gamepad>/buttonSouth" this takes "Gamepad" and leaves "/buttonSouth". Asked for
    // braces next, it finds none and leaves the text as it is.
    const std::size_t end = text.find(close);
    if (!text.starts_with(open) || end == text.npos) return {};
    const std::string_view inside = text.substr(1, end - 1);
    text.remove_prefix(end + 1);
    return inside;
}

}  // namespace

int DeviceLayout::IndexOf(std::string_view controlPath) const {
    const auto found = std::ranges::find(controls, controlPath, &Control::path);
    return found == controls.end() ? -1 : static_cast<int>(found - controls.begin());
}

// The parts are views into `text`, so the path must not outlive it.
ControlPath ControlPath::Parse(std::string_view text) {
    const std::string_view layout = TakeEnclosed(text, '<', '>');
    const std::string_view usage = TakeEnclosed(text, '{', '}');
    if (layout.empty() || !text.starts_with('/')) return {};
    return {layout, usage, text.substr(1)};
}

bool ControlPath::Matches(const DeviceLayout& candidate) const {
    if (layout.empty() || (layout != candidate.name && layout != candidate.base)) return false;
    return (usage.empty() || usage == candidate.usage) && candidate.IndexOf(control) >= 0;
}

Device::Device(DeviceId deviceId, DeviceKind deviceKind)
    : id(deviceId), kind(deviceKind), layout(DeviceLayout::Of(deviceKind)) {
    // Views get a slot as well, so that one index serves both lists.
    for (const Control& control : layout.controls) states.push_back({control.rest});
}

Vec2 Device::Read(int index) const {
    const Control& control = layout.controls[index];
    switch (control.kind) {
        case Control::Kind::Button:
        case Control::Kind::Axis: return {states[index].value, 0};
        // A stick at -0.8 reads 0 in its positive half and 0.8 in its negative one.
        case Control::Kind::PositiveHalf: return {std::max(states[control.first].value, 0.0f), 0};
        case Control::Kind::NegativeHalf: return {std::max(-states[control.first].value, 0.0f), 0};
        case Control::Kind::EitherButton:
            return {std::max(states[control.first].value, states[control.second].value), 0};
        case Control::Kind::Vector: return {states[control.first].value, states[control.second].value};
    }
    return {};
}

void Device::Write(int control, float value) {
    State& state = states[control];
    // Must run before the value is overwritten. Once set, the mark stays until BeginFrame, even if
    // the control goes back.
    state.flipped |= IsPressed(value) != IsPressed(state.value);
    state.value = value;
}

// After a press from 0 to 1 in this frame, a write of 0 gives true, but 0.9 gives false because it
// is still pressed.
bool Device::WouldHideChange(int control, float value) const {
    return states[control].flipped && IsPressed(value) != IsPressed(states[control].value);
}

void Device::BeginFrame() {
    for (State& state : states) state.flipped = false;
}

std::string Device::PathOf(int control) const {
    // A binding made on one make of gamepad should work on the next.
    const std::string& name = kind == DeviceKind::DualSense ? layout.base : layout.name;
    const std::string usage = layout.usage.empty() ? "" : "{" + layout.usage + "}";
    return fmt::format("<{}>{}/{}", name, usage, layout.controls[control].path);
}

}  // namespace ll
