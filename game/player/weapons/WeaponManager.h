#pragma once

#include <vector>

#include "game/player/weapons/Weapon.h"
#include "platform/core/Event.h"
#include "platform/core/Template.h"
#include "platform/ui/Image.h"

namespace ll {

class GunWeapon;

/// Keeps at most one weapon in the hands, and never beside an item. Its object must stay active while the player
/// drives, or a pending unlock is lost.
class WeaponManager : public Component {
public:
    static inline Ref<WeaponManager> Instance;

    std::vector<Ref<Weapon>> playerWeapons;  ///< one a type
    Template<> bulletHolePrefab;
    Template<> enemyHitPrefab;
    Sprite lockWeaponSprite;

    Event<WeaponType> OnWeaponSelected;

    bool IsWeaponInHands() const { return isWeaponInHands; }
    const Sprite& LockWeaponSprite() const { return lockWeaponSprite; }
    Weapon* GetWeapon(WeaponType weaponType) const;
    const Template<>& GetBulletHole() const { return bulletHolePrefab; }
    const Template<>& GetEnemyHitPrefab() const { return enemyHitPrefab; }

    /// A type without a weapon empties the hands.
    void SelectWeapon(WeaponType weaponType);
    /// Takes effect when the weapon-choice panel is next open.
    void UnlockNewWeapon(WeaponType weaponType);
    void HideAllWeapon();

    void OnCreate() override { Instance = this; }

private:
    Routine UnlockWhenPanelOpens(WeaponType weaponType);

    bool isWeaponInHands = false;
};

/// False too in a scene without a WeaponManager.
bool IsWeaponOut();
/// The weapon in the walker's hands; none while nothing or an item is held, or without a WeaponManager.
const Weapon* WeaponInHands();
/// The gun in the walker's hands; none while a blade or nothing is held, or without a WeaponManager.
const GunWeapon* GunInHands();

}  // namespace ll
