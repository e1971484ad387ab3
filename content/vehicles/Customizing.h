#pragma once

#include <vector>

#include "content/models/CarBody.h"

namespace ll {
class VEXO_CarController;
struct VEXO_ChangableWheels;
}  // namespace ll

namespace ll::vehicles {

/// Gives an assembled car a customizer with all eight managers. Its loadout is stored under the car's name.
void AddCustomizer(VEXO_CarController& car, const models::CarBody& body);

// These follow the lists of models/Accessories.h.
VEXO_ChangableWheels ChangableWheels();
const std::vector<SharedMaterial>& DecalMaterials();
const std::vector<SharedMaterial>& NeonMaterials();
/// Projects nothing.
const SharedMaterial& BlankProjection();

}  // namespace ll::vehicles
