#pragma once

#include "content/vehicles/RunningGear.h"

namespace ll::vehicles {

/// Builds a whole car on `root`. Beside the running gear's children it has "Body", with "Shell", "Interior" and
/// "Steering Wheel" below it, "Panels", "Lights", "Damage" and "Addons".
VEXO_CarController& AssembleCar(Object& root, const models::CarBody& body, const Tuning& tuning);

}  // namespace ll::vehicles
