#pragma once

#include "platform/core/Scenes.h"

namespace ll::scenes {

/// The title, before the van pulled up at a roadside camp.
SceneDefinition Menu();

}  // namespace ll::scenes
