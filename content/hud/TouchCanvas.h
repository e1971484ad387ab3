#pragma once

#include "platform/core/Template.h"

namespace ll {

class VEXO_MobileInputs;

namespace hud {

/// The car's touch controls: pedals at the bottom right, the steering of the selected mode at the bottom left, and
/// behind them an area that orbits the camera. They show while the vehicle settings switch the mobile controller on
/// and the root is active. The root is no widget, so it may hang below any object that is shown while driving.
Template<VEXO_MobileInputs> TouchCanvas();

}  // namespace hud

}  // namespace ll
