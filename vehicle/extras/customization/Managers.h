#pragma once

#include "vehicle/extras/customization/VEXO_Customizer.h"
#include "vehicle/extras/customization/VEXO_VehicleUpgrade_CustomizationManager.h"
#include "vehicle/extras/customization/VEXO_VehicleUpgrade_DecalManager.h"
#include "vehicle/extras/customization/VEXO_VehicleUpgrade_NeonManager.h"
#include "vehicle/extras/customization/VEXO_VehicleUpgrade_PaintManager.h"
#include "vehicle/extras/customization/VEXO_VehicleUpgrade_SirenManager.h"
#include "vehicle/extras/customization/VEXO_VehicleUpgrade_SpoilerManager.h"
#include "vehicle/extras/customization/VEXO_VehicleUpgrade_UpgradeManager.h"
#include "vehicle/extras/customization/VEXO_VehicleUpgrade_WheelManager.h"
