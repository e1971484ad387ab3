#pragma once

#include "platform/core/Object.h"

namespace ll {
class VEXO_AI;
}  // namespace ll

namespace ll::vehicles {

/// Gives a car under construction a driver who is tuned for town streets, and who swerves round other cars and
/// whatever is on the obstacle layer.
VEXO_AI& AddDriver(Object& car);

}  // namespace ll::vehicles
