#pragma once

#include "platform/core/Template.h"
#include "platform/math/Vector.h"

namespace ll {

class VEXO_MobileInputs;

namespace hud {

/// The car's touch controls: pedals at the bottom right, the steering of the selected mode at the bottom left, and
/// behind them an area that orbits the camera. They show while the vehicle settings switch the mobile controller on
/// and the root is active. The root is no widget, so it may hang below any object that is shown while driving.
Template<VEXO_MobileInputs> TouchCanvas();

/// Where thumbs rest: the pedals and the buttons over them fill this much of the bottom right corner.
Vec2 PedalsCorner();
/// From the screen's edges to the controls, and between them.
inline constexpr float kTouchInset = 36;
inline constexpr float kTouchSpacing = 20;

}  // namespace hud

}  // namespace ll
