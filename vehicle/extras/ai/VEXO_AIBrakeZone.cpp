/*
 * Finds the AI driver of a car that touches a zone, keeps the listed zones on the layer that rays
 * ignore, and draws their boxes.
 */
#include "vehicle/extras/ai/VEXO_AIBrakeZone.h"

#include "platform/physics/Collider.h"
#include "platform/render/DebugLines.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/extras/ai/VEXO_AI.h"

namespace ll {

VEXO_AI* VEXO_AIBrakeZone::DriverOf(const Collider& collider) {
    // The collider may sit deep inside the car, so the search goes up through its parents.
    auto* car = collider.Owner().GetInParents<VEXO_CarController>();
    VEXO_OtherAddons* addons = car ? car->OtherAddonsManager() : nullptr;
    return addons ? addons->AI() : nullptr;
}

void VEXO_AIBrakeZone::OnCreate() {
    trigger = Owner().Get<BoxCollider>();
}

void VEXO_AIBrakeZonesContainer::GetAllBrakeZones() {
    brakeZones = Owner().GetAllInChildren<VEXO_AIBrakeZone>(Inactive::Include);
}

void VEXO_AIBrakeZonesContainer::OnCreate() {
    // Reaches only zones already in the list, so GetAllBrakeZones has to have filled it
    // beforehand.
    for (const VEXO_AIBrakeZone* zone : brakeZones) {
        if (zone) zone->Owner().SetLayer(kIgnoreRaycastLayer);
    }
}

void VEXO_AIBrakeZonesContainer::OnDrawOverlay() {
    for (const VEXO_AIBrakeZone* zone : brakeZones) {
        if (!zone || !zone->trigger || !zone->Owner().IsActive()) continue;
        const Object& object = zone->Owner();
        // The trigger's centre and size are in the object's own space, hence the transform and the
        // scale.
        DebugLines::WireBox(object.TransformPoint(zone->trigger->Center()), zone->trigger->Size() * object.Scale(),
                            object.Rotation(), {1, 0, 0, 0.25f});
    }
}

}  // namespace ll
