/*
 * Hangs the caliper on a pivot under its wheel collider's object, and late in each frame moves
 * that pivot with the wheel model's hub.
 */
#include "vehicle/feedback/effects/VEXO_Caliper.h"

#include "platform/core/Log.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"

namespace ll {

void VEXO_Caliper::OnCreate() {
    if (!wheelCollider) {
        Log::Error("WheelCollider is not selected for this caliper named {}", Owner().Name());
        SetEnabled(false);
        return;
    }
    newPivot = wheelCollider->Owner().AddChild("Pivot_" + Owner().Name());
    Owner().SetParent(newPivot);
    defLocalRotation = newPivot->LocalRotation();
}

void VEXO_Caliper::OnLateFrame() {
    VEXO_WheelCollider* wheel = wheelCollider;
    if (!wheel || !wheel->wheelModel || !newPivot) return;
    const WheelCollider& collider = wheel->GetWheelCollider();
    // Caster and camber change sign with the side of the car.
    const float side = Sign(wheel->Owner().LocalPosition().x);
    const Vec3 hub = wheel->Owner().InverseTransformPoint(wheel->wheelModel->Position());
    // With 0.2 m of travel, a hub 0.1 m below the collider gives no offset.
    newPivot->SetLocalPose(hub + kUp * (collider.suspensionDistance / 2),
                           defLocalRotation * Euler(side * wheel->caster, collider.steerAngle, side * wheel->camber));
}

}  // namespace ll
