#pragma once

#include "platform/core/Template.h"

namespace ll {
class VEXO_AI;
class VEXO_CarController;
}  // namespace ll

namespace ll::vehicles {

/// Gives a car under construction a driver who is tuned for town streets, and who swerves round whatever is on the
/// obstacle layer.
VEXO_AI& AddDriver(Object& car);

}  // namespace ll::vehicles
