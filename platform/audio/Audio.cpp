/*
 * Hands the global sound controls to the world's AudioSystem, with which a capture registers its
 * own address when built and withdraws it when destroyed.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/detail/AudioSystem.h"
#include "platform/core/World.h"

namespace ll {

bool Audio::IsPaused() {
    return Service<AudioSystem>().paused;
}

void Audio::SetPaused(bool paused) {
    Service<AudioSystem>().paused = paused;
}

void Audio::Prepare(const AudioClips& clips) {
    Service<AudioSystem>().Prepare(clips);
}

AudioCapture::AudioCapture() {
    Service<AudioSystem>().SetCapture(this);
}

AudioCapture::~AudioCapture() {
    Service<AudioSystem>().SetCapture(nullptr);
}

void AudioCapture::Clear() {
    left.clear();
    right.clear();
}

}  // namespace ll
