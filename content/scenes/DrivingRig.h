#pragma once

#include "platform/core/Scenes.h"

namespace ll {

class VEXO_Camera;
class VEXO_SceneManager;
class VEXO_UIManager;

struct DrivingRig {
    VEXO_SceneManager& registry;
    VEXO_Camera& camera;
    VEXO_UIManager& hud;
};

/// What a scene needs before its first car is added: the vehicle registry, the driving camera with its mounts, the
/// touch controls and the vehicle HUD.
DrivingRig AddDrivingRig(SceneBuilder& scene);

}  // namespace ll
