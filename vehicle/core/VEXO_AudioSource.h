#pragma once

#include <string>

#include "platform/audio/AudioSource.h"

namespace ll {

/// Makes the sound sources of a car.
struct VEXO_AudioSource {
    /// A new source at `go`, under its child "All Audio Sources". With both distances 0 it is flat, not positional.
    static AudioSource& NewAudioSource(AudioMixerGroupPtr audioMixer, Object& go, std::string audioName,
                                       float minDistance, float maxDistance, float volume, AudioClipPtr audioClip,
                                       bool loop, bool playNow, bool destroyAfterFinished);
    /// The same, on the default output.
    static AudioSource& NewAudioSource(Object& go, std::string audioName, float minDistance, float maxDistance,
                                       float volume, AudioClipPtr audioClip, bool loop, bool playNow,
                                       bool destroyAfterFinished);

    static void NewHighPassFilter(AudioSource* source, float freq, int level);
    static void NewLowPassFilter(AudioSource* source, float freq);
};

}  // namespace ll
