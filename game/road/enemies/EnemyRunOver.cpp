#include "game/road/enemies/EnemyRunOver.h"

#include "game/road/enemies/EnemyController.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_Settings.h"

namespace ll {
namespace {

/// Below this a car only nudges.
constexpr float kHarmlessKmh = 8;
constexpr float kDamagePerKmh = 8;
/// One blow a pass: the body is still in the car's way for a moment after it.
constexpr double kBlowSeconds = 1;

}  // namespace

void EnemyRunOver::OnStart() {
    enemy = Owner().Get<EnemyController>();
}

void EnemyRunOver::OnPhysicsStep() {
    if (!enemy || enemy->CurrentState() == EnemyState::Dead) return;
    if (struckAt >= 0 && Time::Now() - struckAt < kBlowSeconds) return;
    static const LayerMask cars = LayerMask::Of({VEXO_Settings{}.VEXOLayer});
    Physics::OverlapSphere(touching, Owner().Position() + kUp * height, radius, {cars, Triggers::Ignore});
    for (const Ref<Collider>& part : touching) {
        const VEXO_CarController* car = part->Owner().GetInParents<VEXO_CarController>();
        if (!car || car->AbsoluteSpeed() < kHarmlessKmh) continue;
        struckAt = Time::Now();
        enemy->TakeDamage(static_cast<int>(car->AbsoluteSpeed() * kDamagePerKmh));
        return;
    }
}

}  // namespace ll
