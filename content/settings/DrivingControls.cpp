/*
 * Wraps the default input bindings, given as JSON, in a new asset on each call.
 */
#include "content/settings/DrivingControls.h"

#include "vehicle/input/VEXO_InputAction2.h"

namespace ll {

VEXO_InputActions DrivingControls() {
    return {.inputActions = std::make_shared<InputActionAsset>(VEXO_InputAction2::DefaultJson())};
}

}  // namespace ll
