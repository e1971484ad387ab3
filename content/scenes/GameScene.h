#pragma once

#include "platform/core/Scenes.h"

namespace ll {

/// The game: the yard, the van, the walker, the endless road and the story.
SceneDefinition GameScene();

}  // namespace ll
