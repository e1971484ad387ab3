#pragma once

#include "content/sounds/CombatSounds.h"
#include "platform/core/Template.h"

namespace ll {

class AudioSource;
class SoundManager;

namespace sounds {

/// The game scene's SoundManager with all its sources, and the wind. The scene still has to set `playerStats`.
Template<SoundManager> GameSounds();

/// A source that is heard the same everywhere.
AudioSource& AddFlatSource(Object& object, AudioClipPtr clip = nullptr, float volume = 1);

/// A source that is at full volume within `minDistance` of its object and silent beyond `maxDistance`.
AudioSource& AddPositionalSource(Object& object, AudioClipPtr clip, float minDistance, float maxDistance);

}  // namespace sounds
}  // namespace ll
