#pragma once

#include <array>
#include <vector>

#include "platform/core/Template.h"
#include "vehicle/core/SettingsAsset.h"

namespace ll {

class VEXO_CarController;

/// The cars that the demo scenes offer.
struct VEXO_DemoVehicles : SettingsAsset<VEXO_DemoVehicles> {
    static constexpr const char* kResourceName = "VEXO_DemoVehicles";

    int instanceId = 0;
    std::vector<Template<VEXO_CarController>> vehicles;
};

/// The plain cars to start a new one from. For authoring: nothing in a run reads it.
struct VEXO_PrototypeContent : SettingsAsset<VEXO_PrototypeContent> {
    static constexpr const char* kResourceName = "VEXO_PrototypeContent";

    int instanceId = 0;
    std::vector<Template<VEXO_CarController>> vehicles;
};

/// What belongs to the demos alone. For authoring too.
struct VEXO_DemoContent : SettingsAsset<VEXO_DemoContent> {
    static constexpr const char* kResourceName = "VEXO_DemoContent";

    int instanceId = 0;
    bool dontAskDemoContent = false;
    std::vector<Template<>> content;
    std::array<Template<>, 3> shaderContent;
};

}  // namespace ll
