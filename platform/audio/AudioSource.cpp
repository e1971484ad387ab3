#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/detail/AudioSystem.h"
#include "platform/core/World.h"

namespace ll {

void AudioSource::Play() {
    std::erase_if(voices, [](Voice& voice) {
        if (!voice.oneShot) Service<AudioSystem>().Silence(voice);
        return !voice.oneShot;
    });
    Start({.clip = clip});
}

void AudioSource::Play(AudioClipPtr newClip) {
    clip = std::move(newClip);
    Play();
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale) {
    Start({.clip = std::move(shot), .oneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
    for (Voice& voice : voices) Service<AudioSystem>().Silence(voice);
    voices.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(voices, [this](const Voice& voice) { return !IsSuperseded(voice); });
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Start(Voice voice) {
    if (!voice.clip || !IsActiveAndEnabled()) return;
    voices.push_back(std::move(voice));
    Service<AudioSystem>().Add(*this);
}

}  // namespace ll
