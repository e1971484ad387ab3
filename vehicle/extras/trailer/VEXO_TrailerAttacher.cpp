/*
 * Hitches a trailer to a car when the trigger boxes of two attachers touch. The attacher on the
 * car does the work: it looks for an attacher on the object it met, asks that one for its trailer
 * and hands the trailer its own car. The attacher on the trailer gets no trailer from the car's
 * side and returns.
 */
#include "vehicle/extras/trailer/VEXO_TrailerAttacher.h"

#include "platform/physics/Collider.h"
#include "platform/render/DebugLines.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/extras/trailer/VEXO_TrailerController.h"

namespace ll {
namespace {

const Vec3 kSizeOnTrailer{1, 0.5f, 0.1f};
const Vec3 kSizeOnCar{0.2f, 0.75f, 0.1f};

}  // namespace

VEXO_TrailerController* VEXO_TrailerAttacher::Trailer() {
    // Looked up once and then kept. On a car the search finds nothing, so it runs again at each
    // call.
    if (!trailer) trailer = Owner().GetInParents<VEXO_TrailerController>(Inactive::Include);
    return trailer;
}

void VEXO_TrailerAttacher::Reset() {
    Owner().SetLayer(kIgnoreRaycastLayer);
    trigger = Owner().Get<BoxCollider>();
    if (!trigger) trigger = Owner().Add<BoxCollider>();
    const bool isOnCar = Owner().GetInParents<VEXO_CarController>(Inactive::Include);
    trigger->SetSize(isOnCar ? kSizeOnCar : kSizeOnTrailer).SetTrigger(true);
}

void VEXO_TrailerAttacher::OnCreate() {
    VEXO_Addon::OnCreate();
    trigger = Owner().Get<BoxCollider>();
}

void VEXO_TrailerAttacher::OnTriggerEnter(Collider& other) {
    auto* coupling = other.Owner().Get<VEXO_TrailerAttacher>();
    if (!coupling || !coupling->Trailer()) return;
    attachedTrailer = coupling->Trailer();
    // No check for a car is needed here, as AttachTrailer refuses a null one.
    attachedTrailer->AttachTrailer(CarController());
}

void VEXO_TrailerAttacher::OnDrawOverlay() {
    if (!trigger) return;
    DebugLines::WireBox(Owner().TransformPoint(trigger->Center()), trigger->Size() * Owner().Scale(),
                        Owner().Rotation(), kWhite);
}

void VEXO_TrailerAttacher::TakeAddonSlot(VEXO_OtherAddons& addons) {
    addons.TrailAttacher.Set(this);
}

}  // namespace ll
