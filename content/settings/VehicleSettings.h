#pragma once

#include "vehicle/core/VEXO_GroundMaterials.h"
#include "vehicle/core/VEXO_Settings.h"

namespace ll::settings {

/// The behaviour presets, in the order the settings list them.
enum Preset { kBalanced, kArcade, kDrift, kSimulation };

VEXO_Settings Vehicle();
VEXO_GroundMaterials GroundMaterials();

}  // namespace ll::settings
