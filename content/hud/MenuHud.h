#pragma once

#include "game/shell/Config.h"

namespace ll {

class Object;

namespace hud {

/// Makes `root` the menu's canvas: title, buttons, settings, loading screen and their sounds.
void BuildMenuCanvas(Object& root, Config config);

}  // namespace hud
}  // namespace ll
