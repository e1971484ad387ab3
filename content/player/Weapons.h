#pragma once

#include "game/player/weapons/Weapon.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace ll {
class WeaponManager;
}

namespace ll::player {

/// Puts the machete and the colt, both put away, into `hands`, which has the camera's pose.
void AddWeapons(WeaponManager& manager, Object& hands);

/// For the weapon-choice panel; a bare fist for WeaponType::None.
Sprite WeaponIcon(WeaponType type);

}  // namespace ll
