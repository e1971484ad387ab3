#pragma once

#include "platform/core/Scenes.h"

namespace ll {

/// The title, before the van pulled up at a roadside camp.
SceneDefinition MenuScene();

}  // namespace ll
