#pragma once

#include "platform/core/Object.h"

namespace ll {

class VEXO_CustomizationDemo;
class VEXO_UIManager;
struct VEXO_CustomizationSetups;

namespace hud {

/// Each panel is a row of widgets that is as wide as its content.
VEXO_CustomizationSetups CustomizationSetups();

/// Makes `root` the showroom's canvas, hidden at first. While it is shown it stands in for the driving HUD.
void BuildShowroomCanvas(Object& root, VEXO_CustomizationDemo& showroom, VEXO_UIManager& drivingHud);
/// Gives the driving HUD the panel that a station opens. It hangs at the top, clear of the car and the pedals.
void AddStationPanel(VEXO_UIManager& drivingHud);

}  // namespace hud
}  // namespace ll
