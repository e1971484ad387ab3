#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace ll {

/// What applies to all sound. A world that is not headless opens the sound device by itself, and goes on without one.
namespace Audio {

/// Holds every sound where it is, apart from the sources that ignore the pause.
bool IsPaused();
void SetPaused(bool paused);

/// Has the clips' samples made in the background, so that they are ready at their first use. Returns at once, and
/// does nothing when there is no device to hear them on.
void Prepare(const AudioClips& clips);

}  // namespace Audio

/// While it lives, the world's sound is mixed into memory instead of to a device, each frame adding as much as it
/// lasted. It must not outlive the world.
class AudioCapture {
public:
    AudioCapture();
    ~AudioCapture();
    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;

    /// At kSampleRate.
    std::vector<float> left;
    std::vector<float> right;

    void Clear();
};

}  // namespace ll
