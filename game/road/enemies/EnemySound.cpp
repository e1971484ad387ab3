/*
 * Plays cries on request and footsteps by timers that advance only while their state calls them.
 */
#include "game/road/enemies/EnemySound.h"

#include "game/road/DrawFrom.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"

namespace ll {

namespace {

void Cry(AudioSource* source, const AudioClips& clips) {
    const AudioClipPtr clip = DrawFrom(clips);
    // A cry that finds its source busy is dropped, not queued.
    if (clip && source && !source->IsPlaying()) source->Play(clip);
}

}  // namespace

void EnemySound::Step(float& timer, float interval) {
    timer += Time::Delta();
    // With a 0.35 s interval and frames of 0.1 s, the fourth frame sounds the step.
    if (timer < interval) return;
    timer = 0;
    const AudioClipPtr clip = DrawFrom(walkClips);
    if (clip && walkSource) walkSource->Play(clip);
}

void EnemySound::AttackSound() {
    Cry(statesSource, attackClips);
}

void EnemySound::HitSound() {
    Cry(hitSource, hitClips);
}

void EnemySound::DeathSound() {
    if (!isDead) Cry(statesSource, deathClips);
    isDead = true;
}

}  // namespace ll
