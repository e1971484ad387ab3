/*
 * Acts on cars through trigger events, each of which names a single collider that is first traced
 * to the car above it. A car with several colliders inside therefore causes several calls in a
 * step. The speed limiter alone keeps a list between calls, to restore each car's damping on
 * leaving or when it is disabled.
 */
#include "vehicle/extras/stations/Stations.h"

#include "platform/physics/RigidBody.h"
#include "vehicle/addons/VEXO_FuelTank.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/feedback/damage/VEXO_Damage.h"

namespace ll {
namespace {

// At 50 km/h the damping is 1, at 100 km/h it is 2.
constexpr float kDampingPerKmh = 0.02f;

// Null when the collider belongs to no car, which callers that use the result themselves must
// check.
VEXO_CarController* CarOf(const Collider& collider) {
    return collider.Owner().GetInParents<VEXO_CarController>();
}

}  // namespace

void VEXO_GasStation::OnTriggerStay(Collider& other) {
    VEXO_CarController* car = CarOf(other);
    VEXO_OtherAddons* addons = car && car->Damage() ? car->OtherAddonsManager() : nullptr;
    if (addons && addons->FuelTank()) addons->FuelTank()->Refill(refillSpeed);
}

void VEXO_RepairStation::OnTriggerEnter(Collider& other) {
    VEXO::Repair(CarOf(other));
}

void VEXO_Teleporter::OnTriggerEnter(Collider& other) {
    // A car's trigger colliders are passed over, so only its solid parts set off the move.
    if (!other.IsTrigger() && spawnPoint) VEXO::Transport(CarOf(other), spawnPoint->Position(), spawnPoint->Rotation());
}

void VEXO_SpeedLimiter::Visitor::GiveBack() const {
    // The car may have been destroyed while it was inside.
    if (car) car->Rigid()->linearDamping = defaultDrag;
}

void VEXO_SpeedLimiter::OnTriggerStay(Collider& other) {
    VEXO_CarController* car = CarOf(other);
    if (!car) return;
    float& damping = car->Rigid()->linearDamping;
    const auto isThisCar = [car](const Visitor& visitor) { return visitor.car == car; };
    // The damping has to be noted before the line below replaces it, and only once for each car. A
    // second note would hold the limiter's own value and hand that back.
    if (std::ranges::none_of(visitors, isThisCar)) visitors.push_back({car, damping});
    damping = car->AbsoluteSpeed() * kDampingPerKmh;
}

void VEXO_SpeedLimiter::OnTriggerExit(Collider& other) {
    // A car that is still partly inside is taken up again by its next stay.
    const VEXO_CarController* car = other.Owner().GetInParents<VEXO_CarController>(Inactive::Include);
    std::erase_if(visitors, [car](const Visitor& visitor) {
        const bool leaves = !visitor.car || visitor.car == car;
        if (leaves) visitor.GiveBack();
        return leaves;
    });
}

void VEXO_SpeedLimiter::OnDisable() {
    for (const Visitor& visitor : std::exchange(visitors, {})) visitor.GiveBack();
}

void VEXO_SpikeStrip::OnCreate() {
    col = Owner().Get<BoxCollider>();
    if (col) col->SetTrigger(true);
}

void VEXO_SpikeStrip::OnTriggerStay(Collider& other) {
    VEXO_CarController* car = CarOf(other);
    if (!car || !col) return;
    const WorldBounds spikes = col->GetBounds();
    for (VEXO_WheelCollider* wheel : car->AllWheelColliders()) {
        // The event only tells that some part of the car touches the strip, so each wheel's centre
        // is tested against the box.
        if (!wheel || !spikes.Contains(wheel->Owner().Position())) continue;
        wheel->Deflate();
        if (VEXO_Damage* damage = car->Damage()) {
            damage->deformingNow = true;
            damage->deformed = damage->repairNow = damage->repaired = false;
        }
    }
}

}  // namespace ll
