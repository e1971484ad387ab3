#pragma once

#include "platform/core/Template.h"

namespace ll::hud {

/// The live values of the player's car, down the left of the screen.
Template<> TelemetryPanel();

}  // namespace ll::hud
