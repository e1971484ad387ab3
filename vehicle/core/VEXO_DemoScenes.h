#pragma once

#include <string>

#include "vehicle/core/SettingsAsset.h"

namespace ll {

/// The scenes that show the vehicle simulation off, each by its registered name and by its path. The paths are empty
/// until the demo launcher opens.
struct VEXO_DemoScenes : SettingsAsset<VEXO_DemoScenes> {
    static constexpr const char* kResourceName = "VEXO_DemoScenes";

    std::string city_AIO, path_city_AIO;  ///< the launcher's own
    std::string demo_City, path_demo_City;
    std::string demo_CityWithAI, path_demo_CityWithAI;
    std::string demo_CarSelection, path_demo_CarSelection;
    std::string demo_Damage, path_demo_Damage;
    std::string demo_Transport, path_demo_Transport;
    std::string demo_BlankMobile, path_demo_BlankMobile;
    std::string demo_APIBlank, path_demo_APIBlank;
    std::string demo_Customization, path_demo_Customization;
    std::string demo_OverrideInputs, path_demo_OverrideInputs;

    /// Refreshes every path from its scene.
    void GetPaths();
    /// Forgets every scene and path.
    void Clean() { *this = {}; }
};

}  // namespace ll
