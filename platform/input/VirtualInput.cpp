/*
 * Combines the on-screen controls into named axes and buttons. A VirtualControl enters one shared
 * list when it is enabled and leaves it when disabled, and the queries look at nothing but that
 * list.
 */
#include "platform/input/VirtualInput.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace ll {
namespace {

struct ShownControls {
    struct Entry {
        Ref<VirtualControl> control;
        Ref<TouchRig> rig;
    };

    std::vector<Entry> entries;
};

std::vector<ShownControls::Entry>& Shown() {
    return Service<ShownControls>().entries;
}

}  // namespace

float VirtualInput::Axis(std::string_view name) {
    float sum = 0;
    for (const auto& [control, rig] : Shown()) {
        const float value = control->ReadAxis(name);
        // Values add up without a limit: 0.5 under a rig with scale 2 and 0.5 without a rig make
        // 1.5.
        sum += value != 0 && rig ? value * rig->AxisScale(name) : value;
    }
    return sum;
}

bool VirtualInput::IsHeld(std::string_view name) {
    return std::ranges::any_of(Shown(), [name](const auto& entry) { return entry.control->ReadButton(name).held; });
}

bool VirtualInput::WasPressed(std::string_view name) {
    return std::ranges::any_of(Shown(), [name](const auto& entry) { return entry.control->ReadButton(name).pressed; });
}

void VirtualControl::OnEnable() {
    // The rig is looked up only here and kept with the entry until the control is disabled.
    Shown().push_back({this, Owner().GetInParents<TouchRig>()});
}

void VirtualControl::OnDisable() {
    std::erase_if(Shown(), [this](const ShownControls::Entry& entry) { return entry.control == this; });
}

float TouchRig::AxisScale(std::string_view axis) const {
    const auto found = scales.find(axis);
    return found == scales.end() ? 1 : found->second;
}

void TouchRig::SetAxisScale(std::string axis, float scale) {
    scales[std::move(axis)] = scale;
}

}  // namespace ll
