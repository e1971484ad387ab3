#pragma once

#include <vector>

#include "vehicle/core/SettingsAsset.h"

namespace ll {

/// The scenes that show the vehicle simulation off.
struct VEXO_DemoScenes : SettingsAsset<VEXO_DemoScenes> {
    static constexpr const char* kResourceName = "VEXO_DemoScenes";

    struct DemoScene {
        std::string scene;  ///< its registered name
        std::string path;
    };

    std::vector<DemoScene> scenes;

    /// Refreshes every path from its scene.
    void GetPaths();
    /// Forgets every scene and path.
    void Clean();
};

}  // namespace ll
