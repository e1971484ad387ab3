#pragma once

#include "content/sounds/CombatSounds.h"
#include "content/sounds/EngineSounds.h"
#include "content/sounds/InterfaceSounds.h"
#include "content/sounds/RadioSounds.h"
#include "content/sounds/VehicleSounds.h"
#include "content/sounds/WorldSounds.h"

/// Every clip is made once and shared, and is levelled so that a source at full volume sits well in the mix.
namespace ll::sounds {

/// Every clip there is, those needed soonest first.
AudioClips All();

/// Starts making all clips in the background; nothing without a sound device.
void PrepareAll();

}  // namespace ll::sounds
