#pragma once

#include <vector>

#include "game/player/weapons/Weapon.h"
#include "platform/ui/Image.h"

namespace ll {

class Button;
class Text;

/// A button of the weapon-choice panel; it binds its own click. The one for empty hands is never locked.
class WeaponItem : public Component {
public:
    WeaponType weaponType = WeaponType::None;
    Ref<Image> weaponImage;
    Sprite weaponSprite;
    Ref<Text> weaponNameText;  ///< hidden while locked
    bool isWeaponUnlocked = false;
    Ref<Button> button;

    virtual void UnlockWeapon();
    virtual void LockWeapon();
    virtual void SetButtonItem();
    virtual void SetOnClick();

    void OnCreate() override { SetButtonItem(); }

private:
    void Show(bool unlocked, Sprite picture);
};

/// The weapon-choice panel: the WeaponItems below it.
class SelectWeaponPanel : public Component {
public:
    /// Makes every button look as locked or unlocked as it is.
    void CheckUnlockWeapon();
    void LockAllWeapon();
    void UnlockWeapon(WeaponType weaponType);
    void LockWeapon(WeaponType weaponType);

    void OnCreate() override;
    void OnEnable() override { CheckUnlockWeapon(); }

private:
    WeaponItem* Find(WeaponType weaponType) const;

    std::vector<Ref<WeaponItem>> weaponItems;
};

}  // namespace ll
