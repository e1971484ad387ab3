#pragma once

#include "platform/core/Template.h"

namespace ll {
class VEXO_CarController;
}

/// Each car stands on its origin. A builder that wants more on a car calls its Build function, then adds to the root.
namespace ll::vehicles {

/// The car by which the handling is measured: 1,350 kg, rear drive, 240 km/h.
VEXO_CarController& BuildSaloon(Object& root);
/// Lighter, and turbocharged.
VEXO_CarController& BuildCoupe(Object& root);
/// Slower, with front drive.
VEXO_CarController& BuildEstate(Object& root);
/// The player's van: 130 km/h, heavy, safe and tough. Its root carries its colliders and the tag "Car". The side door
/// and whatever else the walker uses are the game's to add, at models::GetCamperFittings().
VEXO_CarController& BuildCamper(Object& root);

// The three road cars come with a customizer, and so look as the player last left them.
Template<VEXO_CarController> Saloon();
Template<VEXO_CarController> Coupe();
Template<VEXO_CarController> Estate();
Template<VEXO_CarController> Camper();

}  // namespace ll::vehicles
