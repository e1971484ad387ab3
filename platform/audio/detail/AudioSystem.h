#pragma once

#include <memory>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Rotation.h"

namespace ll {

class AudioOutput;
class ClipWorker;

/// Keeps the time of every voice by the world's clock, so that play is the same with and without a sound device,
/// and has the output, when there is one, follow.
class AudioSystem : public Tracked {
public:
    AudioSystem();
    ~AudioSystem() override;

    bool paused = false;
    std::vector<Ref<AudioListener>> listeners;  ///< the last one hears

    void Add(AudioSource& source);
    void Silence(AudioSource::Voice& voice);
    void Prepare(const AudioClips& clips);
    /// Null goes back to the speakers.
    void SetCapture(AudioCapture* newCapture);

private:
    using Voice = AudioSource::Voice;

    void OpenOutput();
    void Update();
    void FollowListener();
    void Mix(AudioSource& source);
    float DopplerShift(AudioSource& source, float distance) const;
    void OpenChannel(const AudioSource& source, Voice& voice);
    void Advance(AudioSource& source);
    bool IsHeld(const AudioSource& source) const { return paused && !source.ignoreListenerPause; }

    std::vector<Ref<AudioSource>> sounding;
    std::unique_ptr<AudioOutput> output;
    std::unique_ptr<ClipWorker> worker;  ///< only beside the speakers
    AudioCapture* capture = nullptr;
    Point earPosition;
    Quat earRotation;
};

}  // namespace ll
