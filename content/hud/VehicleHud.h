#pragma once

#include "platform/core/Template.h"

namespace ll {

class VEXO_UIManager;

namespace hud {

/// The vehicle simulation's overlay: gauges, dashboard buttons, the banner, and the options with the rebinding rows.
/// It leaves the top left corner free, the middle where the car is, and on a touch screen the steering and the pedals.
Template<VEXO_UIManager> VehicleHud();

/// Adds the options window and the rebinding window, both hidden, to the HUD's canvas.
void AddVehicleOptions(VEXO_UIManager& manager);

}  // namespace hud
}  // namespace ll
