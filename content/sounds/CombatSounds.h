#pragma once

#include "platform/audio/AudioClip.h"

namespace ll::sounds {

AudioClipPtr ColtShot();
/// Lasts 1.6 s.
AudioClipPtr ColtReload();
AudioClipPtr MacheteSwing();
AudioClipPtr MacheteHit();
/// The walker being struck.
AudioClips Punches();

/// Deep for the slow enemy, shrill for the quick one.
enum class Voice { Deep, Hoarse, Shrill };

AudioClips EnemySteps();
AudioClips EnemyAttackCries(Voice voice);
AudioClips EnemyHitCries(Voice voice);
AudioClips EnemyDeathCries(Voice voice);

}  // namespace ll::sounds
