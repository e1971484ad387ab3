#pragma once

#include "platform/core/Component.h"

namespace ll {

enum class WeaponType { None, Axe, Machete, Revolver, Colt, Shotgun };

/// An object in the walker's hands, active only while it is selected.
class Weapon : public Component {
public:
    WeaponType weaponType = WeaponType::None;
    int attackDamage = 0;
    bool allowButtonHold = false;  ///< keep attacking while the button is held, rather than once a press

    virtual void Attack() {}

protected:
    bool IsFireRequested() const;
};

}  // namespace ll
