/*
 * Compares the car's speed with the limit for its current gear at each physics step and switches
 * the engine's fuel cut to match. SetLimiting changes the flag and the cut together, so the two
 * agree. With autoSet the limits are replaced at every step, and values set by hand do not last.
 */
#include "vehicle/addons/VEXO_Limiter.h"

#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/core/Units.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/drivetrain/VEXO_Engine.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"

namespace ll {
namespace {

constexpr float kNoLimit = -1;

}  // namespace

void VEXO_Limiter::ResetLimits() {
    if (const VEXO_Gearbox* gearbox = CarController() ? CarController()->Gearbox() : nullptr) {
        limitSpeedAtGear.assign(gearbox->gearRatios.size(), kNoLimit);
        return;
    }
    Log::Error("No VEXO_Gearbox found on this vehicle. VEXO_Limiter requires a gearbox to limit speed by gear.");
    SetEnabled(false);
}

void VEXO_Limiter::Reload() {
    // A limiter switched off in mid-cut must not leave the engine without fuel for good.
    if (limitingNow) SetLimiting(false);
}

void VEXO_Limiter::TakeAddonSlot(VEXO_OtherAddons& addons) {
    addons.Limiter.Set(this);
}

void VEXO_Limiter::OnPhysicsStep() {
    VEXO_CarController* car = CarController();
    VEXO_Gearbox* gearbox = car ? car->Gearbox() : nullptr;
    if (!gearbox) return;
    if (autoSet) limitSpeedAtGear = gearbox->TargetSpeeds();

    const auto gear = static_cast<std::size_t>(gearbox->currentGear);
    // A gear without an entry has no limit. A negative gear becomes a huge number in the cast and
    // ends up here too.
    const float limit = gear < limitSpeedAtGear.size() ? limitSpeedAtGear[gear] : kNoLimit;
    SetLimiting(limit > 0 && car->AbsoluteSpeed() > limit);

    RigidBody& body = *car->Rigid();
    if (limitingNow && applyDownhillForce && Length(body.Velocity()) * kMpsToKmh > limit) {
        // Scaling by mass makes the braking equal for all cars: at 20 m/s2, a 1500 kg body is held
        // back with 30000 N.
        body.AddForce(Normalized(body.Velocity()) * -downhillForceStrength * body.Mass());
    }
}

void VEXO_Limiter::SetLimiting(bool limiting) {
    limitingNow = limiting;
    if (VEXO_Engine* engine = CarController() ? CarController()->Engine() : nullptr)
        engine->SetSpeedLimiterCut(limiting);
}

}  // namespace ll
