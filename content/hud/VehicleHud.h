#pragma once

#include "platform/core/Template.h"

namespace ll {

class VEXO_UIManager;

namespace hud {

/// The vehicle simulation's overlay: gauges, dashboard buttons, the banner, and the options with the rebinding rows.
/// It leaves the top left corner and the two bottom ones of a touch screen free.
Template<VEXO_UIManager> VehicleHud();

/// Adds the options window and the rebinding window, both hidden, to the HUD's canvas.
void AddVehicleOptions(VEXO_UIManager& manager);

}  // namespace hud
}  // namespace ll
