/*
 * Turns fire and reload input into timed shots along the camera's view. Each frame EditorInput
 * decides between a reload, a shot and nothing. Attack leads to Shoot, which casts a ray and
 * passes a hit to Strike. Delayed calls set readyToShoot and clear reloading again, so these two
 * flags pace the gun. GunRevolver adds camera shake, motion and sound around the same steps.
 */
#include "game/player/weapons/GunWeapon.h"

#include "game/player/CameraMovement.h"
#include "game/player/weapons/IDamageable.h"
#include "game/player/weapons/WeaponManager.h"
#include "game/road/Tags.h"
#include "game/shell/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Tween.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

namespace ll {

namespace {

constexpr float kShotShakeSeconds = 0.1f;
constexpr float kShotShakeStrength = 0.1f;
constexpr float kKickPitch = -12;  // degrees
// A motion ends this long before the gun is ready again.
constexpr float kSettleSeconds = 0.2f;
constexpr float kReloadDrop = -0.3f;  // m
constexpr float kReloadPitch = 90;    // degrees

}  // namespace

void GunWeapon::OnStart() {
    playerCam = Camera::Main();
    // Without a manager both templates stay empty: shots leave no marks but still do damage.
    if (!WeaponManager::Instance) return;
    bulletHolePrefab = WeaponManager::Instance->GetBulletHole();
    bulletHitPrefab = WeaponManager::Instance->GetEnemyHitPrefab();
}

void GunWeapon::EditorInput() {
    shooting = IsFireRequested();
    // Handled before the check below, so a reload started here also blocks a shot in the same
    // frame.
    if (Input::WasPressed(Key::R) && bulletsLeft < magazineSize && !reloading) Reload();
    if (!shooting || !readyToShoot || reloading) return;
    // Firing with an empty magazine starts a reload instead of a shot.
    if (bulletsLeft <= 0) return Reload();
    bulletsShot = 0;
    Attack();
}

void GunWeapon::Shoot() {
    readyToShoot = false;
    const float spreadX = Random().Range(-bulletSpread, bulletSpread);
    const float spreadY = Random().Range(-bulletSpread, bulletSpread);
    if (shootEffect) shootEffect->Play();

    if (playerCam) {
        const Object& eye = playerCam->Owner();
        // The offset changes the vector's length, so it is normalized again. With bulletSpread 0
        // the shot goes straight ahead.
        const Vec3 direction = Normalized(eye.Forward() + Vec3{spreadX, spreadY, 0});
        if (const auto hit = Physics::Raycast(eye.Position(), direction, range, layers::Seen())) Strike(*hit);
    }

    --bulletsLeft;
    ++bulletsShot;
    // With fireRate 0.5 the gun accepts the next shot half a second later, whether or not this one
    // hit.
    CallAfter(fireRate, [this] { ResetShot(); });
}

void GunWeapon::Strike(const RaycastHit& hit) const {
    Object& struck = hit.collider->Owner();
    Log::Info("Hit: {}", struck.Name());
    const Quat outwards = LookRotation(hit.normal);
    // A target that can be hurt gets the hit effect and the damage; anything else gets a bullet
    // hole, never both.
    if (IDamageable* victim = struck.Get<IDamageable>()) {
        if (bulletHitPrefab) bulletHitPrefab.Instantiate(hit.point, outwards, &struck);
        victim->TakeDamage(attackDamage);
    } else if (bulletHolePrefab) {
        bulletHolePrefab.Instantiate(hit.point, outwards);
    }
}

void GunWeapon::Reload() {
    reloading = true;
    Log::Info("Reloading...");
    CallAfter(reloadTime, [this] { ReloadFinish(); });
}

void GunWeapon::ReloadFinish() {
    Log::Info("Reload Complete!");
    reloading = false;
    // The magazine is refilled only now, at the end of the wait, and rounds still in it are not
    // added on top.
    bulletsLeft = magazineSize;
}

void GunRevolver::Attack() {
    if (CameraMovement::Instance) CameraMovement::Instance->ShakeCamera(kShotShakeSeconds, kShotShakeStrength);
    // The kick lasts 0.5 - 0.2 = 0.3 s at the default fireRate, so it is over before the next
    // shot.
    Tween::PunchRotation(*movePoint, {kKickPitch, 0, 0}, fireRate - kSettleSeconds, {.vibrato = 2, .elasticity = 0});
    if (SoundManager::Instance) SoundManager::Instance->PlayWeaponShot(shotClip);
    Shoot();
}

void GunRevolver::Reload() {
    // Each of the two legs takes 2 / 2 - 0.2 = 0.8 s at the default reloadTime: down and back end
    // after 1.6 s of the 2 s.
    const float half = reloadTime / 2 - kSettleSeconds;
    // These run after Reload has returned, so they hold a copy of half.
    const auto moveBack = [this, half] { Tween::LocalMove(*movePoint, startPos->LocalPosition(), half); };
    const auto turnBack = [this, half] { Tween::LocalRotate(*movePoint, {}, half); };
    Tween::LocalMove(*movePoint, {0, kReloadDrop, 0}, half, {.onComplete = moveBack});
    Tween::LocalRotate(*movePoint, Euler(kReloadPitch, 0, 0), half, {.onComplete = turnBack});
    if (SoundManager::Instance) SoundManager::Instance->PlayWeaponReload(reloadClip);
    GunWeapon::Reload();
}

void BulletHole::OnEnable() {
    Owner().DestroyAfter(destroyTime);
}

}  // namespace ll
