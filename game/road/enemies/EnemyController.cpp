/*
 * Runs an enemy as a state machine: each frame the handler of the current state acts and may name
 * the state for the next frame. Idle and Patrol give way to the chase once the field of view
 * reports the player, and Chase and Attack then alternate by distance. A strike and a flinch
 * outlast a frame, so they run as routines guarded by isAttacking and isFlinching. Damage comes
 * from outside through TakeDamage, which sets the state at once, whatever handler was active.
 */
#include "game/road/enemies/EnemyController.h"

#include "game/road/car/ControllerChanger.h"
#include "game/road/enemies/EnemyAnimations.h"
#include "game/road/enemies/EnemyFieldOfView.h"
#include "game/road/enemies/EnemyHitBox.h"
#include "game/road/enemies/EnemyPatrolWay.h"
#include "game/road/enemies/EnemySound.h"
#include "game/road/enemies/HealthCanvas.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace ll {

namespace {

constexpr float kFlinchSeconds = 0.2f;

void LogUnassignedPatrolWay() {
    Log::Error("PatrolWay is not assigned.");
}

}  // namespace

void EnemyController::OnStart() {
    enemyHealth = enemyMaxHealth;
    agent = Owner().Require<NavAgent>();
    animations = Owner().Require<EnemyAnimations>();
    fieldOfView = Owner().Require<EnemyFieldOfView>();
    enemySound = Owner().GetInChildren<EnemySound>(Inactive::Include);
    healthCanvas = Owner().GetInChildren<HealthCanvas>(Inactive::Include);
    // Inactive children count too, since Strike leaves the hit boxes switched off between attacks
    // and a search of active ones could miss them.
    hitBoxes = Owner().GetAllInChildren<EnemyHitBox>(Inactive::Include);

    if (healthCanvas) healthCanvas->Initialize(*this);
    if (ControllerChanger::Instance) targetPos = ControllerChanger::Instance->player;
    currentState = patrolWay ? EnemyState::Patrol : EnemyState::Idle;
}

void EnemyController::SetPatrolWay(EnemyPatrolWay* newPatrolWay) {
    patrolWay = newPatrolWay;
    // Lets Patrol tell a way that has since gone from one that was never assigned.
    hadPatrolWay = newPatrolWay != nullptr;
    currentState = newPatrolWay ? EnemyState::Patrol : EnemyState::Idle;
    if (!newPatrolWay) LogUnassignedPatrolWay();
}

void EnemyController::SetCurrentState() {
    switch (currentState) {
        case EnemyState::Idle: return Idle();
        case EnemyState::Patrol: return Patrol();
        case EnemyState::Chase: return Chase();
        case EnemyState::Attack: return Attack();
        case EnemyState::TakeDamage: return Damage();
        case EnemyState::Dead: return Death();
    }
}

void EnemyController::Idle() {
    agent->speed = 0;
    animations->PlayIdleAnimation();
    if (fieldOfView->IsPlayerFound()) currentState = EnemyState::Chase;
}

void EnemyController::Patrol() {
    agent->speed = patrolSpeed;
    animations->PlayPatrolAnimation();
    if (patrolWay) {
        WalkPatrolWay();
    } else if (hadPatrolWay) {
        Log::Error("PatrolWay is missing.");
    } else {
        LogUnassignedPatrolWay();
    }
    if (fieldOfView->IsPlayerFound()) currentState = EnemyState::Chase;
    if (enemySound) enemySound->PatrolSound();
}

void EnemyController::WalkPatrolWay() {
    // Runs each frame, but asks for the next point only when no path is pending and the agent is
    // within its stopping distance of the present one.
    if (agent->PathPending() || agent->RemainingDistance() > agent->stoppingDistance) return;
    currentWP = patrolWay->GetNextWayPoint();
    if (currentWP) agent->SetDestination(currentWP->Position());
}

// Does not ask the field of view, so an enemy that has begun to hunt keeps on when the player gets
// out of sight.
void EnemyController::Chase() {
    agent->speed = chaseSpeed;
    animations->PlayChasingAnimation();
    if (targetPos) agent->SetDestination(targetPos->Position());
    if (IsTargetInRange()) {
        currentState = EnemyState::Attack;
    } else if (!isAttacking) {
        // A flinch leads here from an attack without passing the place where its animation ends.
        animations->PlayAttackAnimation(false);
    }
    if (enemySound) enemySound->PursuitSound();
}

void EnemyController::Attack() {
    // Range is judged only between strikes: a player who steps away in mid-strike is chased once
    // it ends, and one who stays is struck again.
    if (isAttacking) return;
    if (IsTargetInRange()) {
        Run(Strike());
    } else {
        currentState = EnemyState::Chase;
        animations->PlayAttackAnimation(false);
    }
}

bool EnemyController::IsTargetInRange() const {
    // The limit itself counts: with a range of 1.5 m a target at exactly 1.5 m is hit. Without a
    // target the answer is false.
    return targetPos && Distance(Owner().Position(), targetPos->Position()) <= attackRange;
}

Routine EnemyController::Strike() {
    isAttacking = true;
    agent->speed = 0;
    if (enemySound) enemySound->AttackSound();
    ActiveHitBoxes(true);
    animations->PlayAttackAnimation(true);
    co_await Seconds(attackSpeed);
    ActiveHitBoxes(false);
    isAttacking = false;
}

void EnemyController::ActiveHitBoxes(bool isActive) {
    for (EnemyHitBox* hitBox : hitBoxes) {
        if (hitBox) hitBox->Owner().SetActive(isActive);
    }
}

void EnemyController::TakeDamage(int damage) {
    enemyHealth -= damage;
    if (healthCanvas) healthCanvas->TargetHit(enemyHealth, enemyMaxHealth);
    // EnemyRunOver reads the state straight after this call to learn whether its blow killed, so
    // it must be set here and not a frame later. From 100 health, a blow of 40 leaves 60 and a
    // flinch; another of 60 leaves 0 and death.
    currentState = enemyHealth <= 0 ? EnemyState::Dead : EnemyState::TakeDamage;
}

void EnemyController::Damage() {
    // Called each frame of the state, and a second hit during a flinch neither restarts nor
    // lengthens it.
    if (!isFlinching) Run(Flinch());
}

Routine EnemyController::Flinch() {
    isFlinching = true;
    agent->speed = 0;
    animations->PlayHitAnimation();
    if (enemySound) enemySound->HitSound();
    co_await Seconds(kFlinchSeconds);
    isFlinching = false;
    // A further hit during the wait may have killed the enemy, and an unconditional Chase would
    // overwrite Dead.
    if (enemyHealth > 0) currentState = EnemyState::Chase;
}

void EnemyController::Death() {
    // The handler runs on every frame of Dead; without this guard each would start the animation
    // again and queue another switch-off.
    if (hasDied) return;
    hasDied = true;
    // Kinematic, so that forces no longer move the body once its collider is off.
    if (RigidBody* body = Owner().Get<RigidBody>()) body->SetKinematic(true);
    // The body lies where it fell, and the walker steps over it.
    if (Collider* upright = Owner().Get<Collider>()) upright->SetEnabled(false);
    animations->PlayDeathAnimation();
    if (enemySound) enemySound->DeathSound();
    agent->speed = 0;
    CallAfter(deathAnimTime, [this] { AfterDeadActions(); });
}

void EnemyController::AfterDeadActions() {
    Owner().SetActive(false);
}

}  // namespace ll
