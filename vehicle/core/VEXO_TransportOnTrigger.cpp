/*
 * Sends a car whose solid collider enters the volume to the target's position, keeping the car's
 * own rotation when resetRotation is off; trigger colliders and objects outside a car are ignored.
 */
#include "vehicle/core/VEXO_TransportOnTrigger.h"

#include "platform/physics/Collider.h"
#include "vehicle/core/VEXO.h"
#include "vehicle/core/VEXO_CarController.h"

namespace ll {

void VEXO_TransportOnTrigger::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger() || !transportToHere) return;
    auto* car = other.Owner().GetInParents<VEXO_CarController>();
    if (!car) return;
    const Quat rotation = resetRotation ? transportToHere->Rotation() : car->Owner().Rotation();
    VEXO::Transport(car, transportToHere->Position(), rotation, resetVelocity);
}

}  // namespace ll
