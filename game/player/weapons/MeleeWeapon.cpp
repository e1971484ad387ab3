/*
 * Swings a melee weapon and hurts enemies that its trigger meets. EditorInput starts an attack
 * when the cooldown allows, and MeleeAxe plays an animation while a routine switches the hit box
 * object on and off. Enabling that object clears its list of struck colliders, so each swing
 * starts afresh.
 */
#include "game/player/weapons/MeleeWeapon.h"

#include "game/player/weapons/IDamageable.h"
#include "game/road/Tags.h"
#include "game/shell/SoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace ll {

void MeleeWeaponHitBox::OnStart() {
    // Copied once: a later change of the weapon's attackDamage does not reach the hit box.
    if (const Weapon* weapon = Owner().GetInParents<Weapon>()) damage = weapon->attackDamage;
}

void MeleeWeaponHitBox::ActiveHitBox(bool isActive) {
    Owner().Require<Collider>().SetEnabled(isActive);
}

void MeleeWeaponHitBox::OnTriggerEnter(Collider& other) {
    IDamageable* victim = other.Owner().HasTag(tags::kEnemy) ? other.Owner().Get<IDamageable>() : nullptr;
    // A collider that leaves and enters again during one swing is not hurt twice.
    if (!victim || std::count(struck.begin(), struck.end(), &other) > 0) return;
    struck.emplace_back(other);
    victim->TakeDamage(damage);
    OnHitEnemy.Raise();
}

void MeleeWeapon::OnStart() {
    // The hit box is off between swings, so inactive children must be searched too.
    hitBox = Owner().GetInChildren<MeleeWeaponHitBox>(Inactive::Include);
    if (hitBox) hitBox->OnHitEnemy.Add(this, &MeleeWeapon::PlayHitSound);
}

void MeleeWeapon::EditorInput() {
    isAttacking = IsFireRequested();
    if (isAttacking && canAttack) Attack();
}

void MeleeWeapon::MeleeAttack() {
    if (!canAttack) return;
    canAttack = false;
    ++attackCount;
    CallAfter(attackCooldown, [this] { ResetAttack(); });
}

void MeleeWeapon::SwitchHitBox(bool on) {
    if (hitBox) hitBox->Owner().SetActive(on);
}

void MeleeWeapon::PlaySwingSound() {
    if (SoundManager::Instance) SoundManager::Instance->PlayWeaponShot(attackSwing);
}

void MeleeWeapon::PlayHitSound() {
    if (SoundManager::Instance) SoundManager::Instance->PlayHitEnemy(hitSound);
}

void MeleeAxe::Attack() {
    // Counts the swing first, because Swing picks its trigger by the count: 1 gives FirstAttack, 2
    // SecondAttack, 3 FirstAttack again.
    MeleeAttack();
    AttackAnimation();
}

void MeleeAxe::AttackAnimation() {
    Run(Swing());
}

Routine MeleeAxe::Swing() {
    animator->SetTrigger(AttackCount() % 2 == 1 ? "FirstAttack" : "SecondAttack");
    // With the defaults the hit box is on from 0.2 s to 0.4 s after the start.
    co_await Seconds(prepareAttackTime);
    SwitchHitBox(true);
    PlaySwingSound();
    co_await Seconds(attackTime);
    SwitchHitBox(false);
}

}  // namespace ll
