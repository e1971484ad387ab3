#pragma once

#include "vehicle/core/VEXO_InputActions.h"

namespace ll {

/// The resource "VEXO_InputActions": the default bindings, without overrides.
VEXO_InputActions DrivingControls();

}  // namespace ll
