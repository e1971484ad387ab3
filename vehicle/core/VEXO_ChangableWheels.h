#pragma once

#include "platform/core/Template.h"
#include "vehicle/core/SettingsAsset.h"

namespace ll {

/// The wheel models that a car can be fitted with.
struct VEXO_ChangableWheels : SettingsAsset<VEXO_ChangableWheels> {
    static constexpr const char* kResourceName = "VEXO_ChangableWheels";

    struct ChangableWheels {
        Template<> wheel;
    };

    std::vector<ChangableWheels> wheels;
};

}  // namespace ll
