#pragma once

#include "vehicle/core/SettingsAsset.h"

namespace ll {

class InputActionAsset;

/// The driving controls and their default bindings.
struct VEXO_InputActions : SettingsAsset<VEXO_InputActions> {
    static constexpr const char* kResourceName = "VEXO_InputActions";

    std::shared_ptr<InputActionAsset> inputActions;
};

}  // namespace ll
