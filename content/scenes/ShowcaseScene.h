#pragma once

#include "platform/core/Scenes.h"

namespace ll {

inline constexpr const char* kShowcaseScene = "showcase";

/// A walled court with a character to walk about, a revolver on a plinth and a camera to fly. They share keys, so
/// tabs hand the controls to one of them at a time.
SceneDefinition ShowcaseScene();

}  // namespace ll
