#pragma once

#include "platform/core/Template.h"

namespace ll {
class PlayerStats;
}

namespace ll::player {

/// The player on foot, with eyes, hands and a view for every kind of item. The scene still has to give it a touch rig.
Template<PlayerStats> Walker();

/// What weapons and items are held in; it has the camera's pose.
Object& HandsOf(const PlayerStats& walker);

}  // namespace ll::player
