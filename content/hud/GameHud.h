#pragma once

#include "platform/ui/Image.h"

namespace ll {

class ControllerChanger;
class PlayerStats;
class RadioController;
class SceneBuilder;
class WeaponManager;

namespace hud {

/// What the HUD is wired to.
struct GameHudLinks {
    ControllerChanger& changer;  ///< is given its carCanvas, playerCanvas and playerControls
    PlayerStats& stats;          ///< is given its touchRig
    WeaponManager& weapons;      ///< is given its lockWeaponSprite
    RadioController& radio;
    Sprite machetePicture;
    Sprite coltPicture;
};

/// Adds the game's three canvases with all their panels, the walker's controls and the ResetCarOnRoad, laid out for the
/// world's device. The controls are virtual on every device, so the InputManager needs `isDebugMobileInput`.
void AddGameHud(SceneBuilder& scene, const GameHudLinks& links);

}  // namespace hud
}  // namespace ll
