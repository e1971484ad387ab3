#pragma once

#include "platform/core/Scenes.h"

namespace ll {

/// What a scene needs before its first car is added: the vehicle registry, the driving camera with its mounts, the
/// touch controls and the vehicle HUD.
void AddDrivingRig(SceneBuilder& scene);

}  // namespace ll
