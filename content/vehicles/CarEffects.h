#pragma once

#include "content/models/CarBody.h"
#include "platform/core/Object.h"

namespace ll {
class VEXO_Exhaust;
class VEXO_Lights;
class VEXO_WheelCollider;
}  // namespace ll

/// For the builders of cars: fits a body's lamps and effects.
namespace ll::effects {

/// A lamp with its lens; a headlamp gets its high beam too.
void AddLamp(Object& holder, const models::BodyLamp& place);
/// The light switches as a child of `car`, and below them a lamp with its lens for each of the body's.
VEXO_Lights& AddLamps(Object& car, const models::CarBody& body);
/// The parts that need the car's add-on registry go below `addons`.
VEXO_Exhaust& AddTailpipe(Object& addons, const models::CarBody& body);
void AddWheelBlur(Object& addons, const models::CarBody& body);
/// Call it once the wheel has its place and its suspension.
void AddCaliper(VEXO_WheelCollider& wheel, const models::CarBody& body);

}  // namespace ll::effects
