/*
 * Sets up a prop's layers and puts its body to sleep whenever it is enabled, then times its
 * removal from the strength of a collision.
 */
#include "vehicle/extras/stations/VEXO_Prop.h"

#include "platform/physics/Collision.h"
#include "vehicle/core/VEXO_Settings.h"

namespace ll {
namespace {

// A body of 50 kg that is stopped from 2 m/s takes this much.
constexpr float kHardKnock = 100;  // N s

}  // namespace

void VEXO_Prop::Reset() {
    TakeLayer();
    IgnoreWheels();
}

void VEXO_Prop::OnEnable() {
    TakeLayer();
    if (RigidBody* body = Owner().Get<RigidBody>()) body->Sleep();
}

void VEXO_Prop::OnCollisionEnter(const Collision& collision) {
    if (Length(collision.impulse) >= kHardKnock && destroyAfterCollision > 0)
        Owner().DestroyAfter(destroyAfterCollision);
}

void VEXO_Prop::TakeLayer() {
    const VEXO_Settings& settings = VEXOSettings();
    // An empty layer name leaves the object's layer as it is.
    if (settings.setLayers && !settings.VEXOPropLayer.empty()) Owner().SetLayer(Layer::Named(settings.VEXOPropLayer));
}

void VEXO_Prop::IgnoreWheels() {
    const Layer wheels = Layer::Named(VEXOSettings().VEXOWheelColliderLayer);
    for (Collider* collider : Owner().GetAllInChildren<Collider>(Inactive::Include)) {
        // The wheels' layer is added to those already excluded, which stay excluded.
        collider->SetExcludedLayers(collider->ExcludedLayers().With(wheels));
    }
}

}  // namespace ll
