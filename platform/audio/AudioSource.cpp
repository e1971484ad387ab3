/*
 * Starts and ends a source's voice, which the AudioSystem mixes and advances between the two.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/detail/AudioSystem.h"
#include "platform/core/World.h"

namespace ll {

void AudioSource::Play() {
    // Must come before the voice is replaced, or the number of its channel would be lost.
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    voice = Voice{clip};
    Service<AudioSystem>().Add(*this);
}

void AudioSource::Play(AudioClipPtr newClip) {
    clip = std::move(newClip);
    Play();
}

void AudioSource::Stop() {
    if (voice) Service<AudioSystem>().Silence(*voice);
    voice.reset();
}

bool AudioSource::IsPlaying() const {
    return voice && !IsSuperseded();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace ll
