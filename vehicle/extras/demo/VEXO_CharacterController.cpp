/*
 * Turns a car's state into four animator parameters for its driver. OnFrame smooths the steering,
 * judges reversing from the speed along the car, and lets the impact and gear values die away.
 * OnCollisionEnter only sets impactInput to 1, and the next frames carry it to the animator.
 */
#include "vehicle/extras/demo/VEXO_CharacterController.h"

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/core/VEXO_CarController.h"

namespace ll {
namespace {

constexpr float kRate = 5;  ///< 1/s
constexpr float kOnAbove = 0.5f;
constexpr float kLooksBackFrom = -2;   ///< m/s
constexpr float kLooksAheadFrom = -1;  ///< m/s
constexpr float kHardImpact = 2.5f;    ///< m/s

}  // namespace

void VEXO_CharacterController::OnStart() {
    if (!animator) animator = Owner().GetInChildren<Animator>();
    carController = Owner().Get<VEXO_CarController>();
}

void VEXO_CharacterController::OnFrame() {
    if (!carController || !animator) return;
    const float step = Time::Delta() * kRate;
    steerInput = Lerp(steerInput, carController->steerInput_V, step);
    directionInput = Owner().InverseTransformDirection(carController->Rigid()->Velocity()).z;
    // Falls by 5 a second: a hit that sets 1 drops to 0.5 after about 0.1 s, which ends the danger
    // flag, and to 0 after 0.2 s.
    impactInput = Clamp01(impactInput - step);
    // Two limits keep the flag from flickering. It sets at -2 m/s and clears only above -1, so at
    // -1.5 the earlier state holds.
    reversing = directionInput <= (reversing ? kLooksAheadFrom : kLooksBackFrom);
    gearInput = carController->shiftingNow ? 1 : Clamp01(gearInput - step);

    animator->SetBool(driverReversingParameter, reversing);
    animator->SetBool(driverDangerParameter, impactInput > kOnAbove);
    animator->SetBool(driverShiftingGearParameter, gearInput > kOnAbove);
    animator->SetFloat(driverSteeringParameter, steerInput);
}

void VEXO_CharacterController::OnCollisionEnter(const Collision& collision) {
    if (Length(collision.relativeVelocity) >= kHardImpact) impactInput = 1;
}

}  // namespace ll
