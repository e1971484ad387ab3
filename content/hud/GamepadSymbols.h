#pragma once

#include "vehicle/input/VEXO_GamepadIcons.h"

namespace ll::hud {

/// For a gamepad with letters on its face buttons.
const VEXO_GamepadIcons::GamepadIcons& LetteredPadSymbols();
/// For one with shapes on them.
const VEXO_GamepadIcons::GamepadIcons& ShapedPadSymbols();

}  // namespace ll::hud
