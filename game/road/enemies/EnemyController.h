#pragma once

#include <vector>

#include "game/player/weapons/IDamageable.h"
#include "platform/core/Component.h"

namespace ll {

class EnemyAnimations;
class EnemyFieldOfView;
class EnemyHitBox;
class EnemyPatrolWay;
class EnemySound;
class HealthCanvas;
class NavAgent;

enum class EnemyState { Idle, Patrol, Chase, Attack, TakeDamage, Dead };

/// Stands or patrols until it sees the walker, then hunts them until one of the two is dead.
/// Its object also carries a navigation agent, EnemyAnimations and an EnemyFieldOfView.
class EnemyController : public Component, public IDamageable {
public:
    int enemyID = 0;
    int enemyMaxHealth = 100;
    float patrolSpeed = 1;     ///< m/s
    float chaseSpeed = 3;      ///< m/s
    float attackSpeed = 1;     ///< s that one attack lasts
    float attackRange = 1.5f;  ///< m
    float attackCooldown = 0;  ///< has no effect: attacks follow without a pause
    int attackDamage = 10;     ///< for each contact of a hit box
    float deathAnimTime = 3;   ///< s from death until the body is gone
    bool isPatroling = true;   ///< whether the road hands it a patrol way

    int AttackDamage() const { return attackDamage; }
    EnemyState CurrentState() const { return currentState; }
    int Health() const { return enemyHealth; }

    void TakeDamage(int damage) override;
    void SetPatrolWay(EnemyPatrolWay* newPatrolWay);
    void ActiveHitBoxes(bool isActive);
    /// Starts a flinch, unless one is running.
    void Damage();

    void OnStart() override;
    void OnFrame() override { SetCurrentState(); }

private:
    void SetCurrentState();
    void Idle();
    void Patrol();
    void Chase();
    void Attack();
    void Death();
    void AfterDeadActions();

    void WalkPatrolWay();
    bool IsTargetInRange() const;
    Routine Strike();
    Routine Flinch();

    Ref<NavAgent> agent;
    Ref<EnemyAnimations> animations;
    Ref<EnemyFieldOfView> fieldOfView;
    Ref<EnemyPatrolWay> patrolWay;
    Ref<EnemySound> enemySound;
    Ref<HealthCanvas> healthCanvas;
    EnemyState currentState = EnemyState::Idle;
    Ref<Object> currentWP;
    Ref<Object> targetPos;
    std::vector<Ref<EnemyHitBox>> hitBoxes;
    int enemyHealth = 0;
    bool isAttacking = false;
    bool isFlinching = false;
    bool hasDied = false;
    bool hadPatrolWay = false;
};

}  // namespace ll
