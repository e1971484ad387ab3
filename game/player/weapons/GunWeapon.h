#pragma once

#include "game/player/weapons/Weapon.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Template.h"

namespace ll {

class Camera;
class ParticleSystem;
struct RaycastHit;

/// Shoots along the camera's line of sight. Only the magazine is counted: reloads never run out.
class GunWeapon : public Weapon {
public:
    float fireRate = 0.5f;   ///< s from shot to shot
    float reloadTime = 2;    ///< s
    float range = 50;        ///< m
    float bulletSpread = 0;  ///< largest offset of the unit direction
    int magazineSize = 6;
    int bulletsLeft = 6;
    int bulletsPerTap = 1;    ///< has no effect: a shot is one bullet
    Ref<Object> attackPoint;  ///< has no effect: shots start at the camera
    Ref<ParticleSystem> shootEffect;

    int BulletsLeft() const { return bulletsLeft; }
    int BulletsShot() const { return bulletsShot; }
    bool IsReloading() const { return reloading; }

    void Attack() override { Shoot(); }
    virtual void Reload();
    void Shoot();

    void OnStart() override;
    void OnFrame() override { EditorInput(); }

private:
    void EditorInput();
    void Strike(const RaycastHit& hit) const;
    void ResetShot() { readyToShoot = true; }
    void ReloadFinish();

    Ref<Camera> playerCam;
    int bulletsShot = 0;
    bool shooting = false;
    bool readyToShoot = true;
    bool reloading = false;
    Template<> bulletHolePrefab;
    Template<> bulletHitPrefab;
};

/// A gun that kicks when it fires and dips out of sight to reload. Its fireRate is above 0.2 and its reloadTime
/// above 0.4.
class GunRevolver : public GunWeapon {
public:
    Ref<Object> movePoint;  ///< carries the model
    Ref<Object> startPos;   ///< its sibling, at the rest position
    AudioClipPtr shotClip;
    AudioClipPtr reloadClip;

    void Attack() override;
    void Reload() override;
};

/// Removes its object after a while.
class BulletHole : public Component {
public:
    float destroyTime = 5;  ///< s

    void OnEnable() override;
};

}  // namespace ll
