#pragma once

#include <optional>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Component.h"

namespace ll {

/// How a positional sound fades between its two distances.
enum class AudioRolloff {
    Logarithmic,  ///< halves with each doubling of the distance, and is gone at maxDistance
    Linear
};

/// Plays clips at its object's place. Sound runs in unscaled time, with or without a sound device.
/// The fields may be changed at any moment. Disabling the source or deactivating its object stops it.
class AudioSource : public Component {
public:
    AudioClipPtr clip;               ///< what the next Play plays; changing it stops what Play started
    AudioMixerGroupPtr outputGroup;  ///< none: the default output
    float volume = 1;                ///< 0..1
    float pitch = 1;                 ///< playback speed, 0..4; at 0 the sound stands still
    bool loop = false;
    bool playOnAwake = false;  ///< play whenever the source is enabled
    float spatialBlend = 0;    ///< 0 flat .. 1 fully positional
    float minDistance = 1;     ///< m; full volume within it
    float maxDistance = 500;   ///< m
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    float dopplerLevel = 1;  ///< 0 none, 1 as in air
    bool ignoreListenerPause = false;

    /// Starts `clip` from its beginning. Nothing without a clip, or while disabled or inactive.
    void Play();
    /// Sets the clip and plays it.
    void Play(AudioClipPtr newClip);
    void Stop();
    /// True also while all sound is paused.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    /// The clip being played.
    struct Voice {
        AudioClipPtr clip;
        double time = 0;   ///< s into the clip
        int channel = -1;  ///< of the output, while it is heard
    };

    /// Whether `clip` has been changed under the voice.
    bool IsSuperseded() const { return voice->clip != clip; }

    std::optional<Voice> voice;
    bool listed = false;
    float lastDistance = -1;  ///< m from the listener; negative when unknown
    float recession = 0;      ///< m/s away from the listener, smoothed
};

}  // namespace ll
