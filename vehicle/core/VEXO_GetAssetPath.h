#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace ll {

struct VEXO_GetAssetPath {
    /// Always empty: assets are made by code and have no path in the running game.
    static std::string GetAssetPath(const Tracked* asset);
};

}  // namespace ll
