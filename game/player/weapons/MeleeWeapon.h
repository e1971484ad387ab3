#pragma once

#include <vector>

#include "game/player/weapons/Weapon.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Event.h"

namespace ll {

class Animator;

/// A trigger below a melee weapon, switched on for part of each swing: hurts each enemy in it once.
class MeleeWeaponHitBox : public Component {
public:
    Event<> OnHitEnemy;

    /// Switches the collider alone.
    void ActiveHitBox(bool isActive);

    void OnEnable() override { struck.clear(); }
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    int damage = 0;
    std::vector<Ref<Collider>> struck;
};

/// Counts swings and keeps their pace. Using the hit box is left to derived weapons.
class MeleeWeapon : public Weapon {
public:
    float attackCooldown = 1;  ///< s from swing to swing
    float attackSpeed = 1;     ///< has no effect: the animation sets the pace
    AudioClipPtr hitSound;
    AudioClipPtr attackSwing;

    void Attack() override { MeleeAttack(); }
    void MeleeAttack();
    void PlaySwingSound();
    void PlayHitSound();

    void OnStart() override;
    void OnFrame() override { EditorInput(); }
    void OnDisable() override { SwitchHitBox(false); }

protected:
    int AttackCount() const { return attackCount; }
    void SwitchHitBox(bool on);

private:
    void EditorInput();
    void ResetAttack() { canAttack = true; }

    Ref<MeleeWeaponHitBox> hitBox;
    bool isAttacking = false;
    bool canAttack = true;
    int attackCount = 0;
};

/// A blade that swings forehand and backhand in turn, by the triggers "FirstAttack" and "SecondAttack".
class MeleeAxe : public MeleeWeapon {
public:
    Ref<Animator> animator;
    float prepareAttackTime = 0.2f;  ///< s until the hit box comes on
    float attackTime = 0.2f;         ///< s that it stays on

    void Attack() override;
    void AttackAnimation();

private:
    Routine Swing();
};

}  // namespace ll
