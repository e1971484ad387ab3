/*
 * Pays the player for sold goods and spends first-aid kits; without a PlayerStats instance no
 * money or health is added, but a used kit is still destroyed.
 */
#include "game/player/items/Items.h"

#include "game/player/PlayerStats.h"
#include "game/shell/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace ll {

void SalebleItem::SaleItem() const {
    if (PlayerStats::Instance) PlayerStats::Instance->AddMoney(price);
}

void ItemFirstAid::UseObject() {
    Log::Info("Use first aid");
    if (PlayerStats::Instance) PlayerStats::Instance->HealPlayer(healAmount);
    if (SoundManager::Instance) SoundManager::Instance->PlayGrabSound();
    ObjectForUse::UseObject();
    Owner().Destroy();
}

}  // namespace ll
