#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace ll {
class WeaponManager;
}

namespace ll::player {

/// Puts the machete and the colt, both put away, into `hands`, which has the camera's pose.
void AddWeapons(WeaponManager& manager, Object& hands);

// For the weapon-choice panel.
Sprite MacheteIcon();
Sprite ColtIcon();

}  // namespace ll::player
