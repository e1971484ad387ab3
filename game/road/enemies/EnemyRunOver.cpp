#include "game/road/enemies/EnemyRunOver.h"

#include "game/road/enemies/EnemyController.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_Settings.h"

namespace ll {
namespace {

/// Below this a car only nudges.
constexpr float kHarmlessKmh = 8;
constexpr float kDamagePerKmh = 8;
/// One blow a pass: the body is still in the car's way for a moment after it.
constexpr double kBlowSeconds = 1;
/// Of the car's speed over the ground that the body is thrown with, and the most it is thrown with, m/s. From a
/// town's speed he slides about two metres.
constexpr float kThrownShare = 0.5f;
constexpr float kFastestThrow = 7;
/// m/s² by which the ground stops the sliding body.
constexpr float kGroundDrag = 11;
/// Degrees a second by which he swings round to fall along the throw.
constexpr float kSwing = 540;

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
        const RigidBody* body = part->AttachedBody();
        if (enemy->CurrentState() == EnemyState::Dead && body) Throw(body->Velocity());
        return;
    }
}

void EnemyRunOver::Throw(const Vec3& carVelocity) {
    const Vec3 along = Flat(carVelocity);
    if (Length(along) < 0.1f) return;
    thrown = along * std::min(kThrownShare, kFastestThrow / Length(along));
    falling = LookRotation(fallsForward ? along : -along);
}

void EnemyRunOver::OnFrame() {
    if (thrown == Vec3{}) return;
    const float delta = Time::Delta();
    Owner().SetPosition(Owner().Position() + thrown * delta);
    Owner().SetRotation(RotateTowards(Owner().Rotation(), falling, kSwing * delta));
    thrown = MoveTowards(thrown, {}, kGroundDrag * delta);
}

}  // namespace ll
