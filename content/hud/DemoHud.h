#pragma once

#include "platform/core/Template.h"

namespace ll {

class VEXO_CarController;
class VEXO_CarSelectionExample;

/// The canvases of the launcher and of the small demos. Each function makes `root` one.
namespace hud {

void BuildLauncher(Object& root);
void BuildCarSelection(Object& root, VEXO_CarSelectionExample& selection);
void BuildApiPanel(Object& root, const Template<VEXO_CarController>& car);
void BuildOverridePanel(Object& root);

}  // namespace hud
}  // namespace ll
