/*
 * Answers whether the fire input calls for an attack, no without an InputManager.
 */
#include "game/player/weapons/Weapon.h"

#include "game/player/InputManager.h"

namespace ll {

bool Weapon::IsFireRequested() const {
    const InputManager* input = InputManager::Instance;
    return input && (allowButtonHold ? input->HoldingButtonFire() : input->Fire());
}

}  // namespace ll
