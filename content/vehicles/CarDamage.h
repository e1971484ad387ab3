#pragma once

#include "content/models/CarBody.h"
#include "platform/core/Object.h"

namespace ll {
class VEXO_Damage;
}

namespace ll::vehicles {

/// Hangs the body's bonnet, boot, doors and bumpers on the car, below a child "Panels".
void AddPanels(Object& root, const models::CarBody& body);

/// Tuned so that a wall at 50 km/h dents the nose, breaks a lamp and takes the bumper.
VEXO_Damage& AddDamage(Object& root, const models::CarBody& body);
/// Gives the damage the skin to dent: the shell, the panels and the lenses. What is inside is fixed to a frame that
/// holds: dented with the skin, the dashboard would come away from its dials and sink, and show the lamps behind it.
void ListBodywork(Object& root, VEXO_Damage& damage);
/// Shallow dents, and wheels that stay where they are: no crash can strand the car or close it to the walker.
void Toughen(VEXO_Damage& damage);

}  // namespace ll::vehicles
