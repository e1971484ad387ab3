#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <AL/alc.h>

#include "platform/audio/AudioClip.h"
#include "platform/math/Vector.h"

namespace ll {

/// The mixer: numbered channels, each playing one clip, summed through a limiter.
class AudioOutput {
public:
    static constexpr int kNoChannel = -1;

    struct Playback {
        float gain = 1;
        float pitch = 1;
        Vec3 offset;  ///< from the listener, in the listener's axes; zero is heard in the middle
        bool loop = false;
        bool held = false;
    };

    /// Both give null when there is no such device.
    static std::unique_ptr<AudioOutput> OpenSpeakers();
    /// Mixes only when Render is called.
    static std::unique_ptr<AudioOutput> OpenLoopback();
    ~AudioOutput();

    /// Makes the clip and gives its buffer; a tune takes longer than a frame. These two are safe from any thread.
    unsigned Load(const AudioClipPtr& clip);
    bool IsLoaded(const AudioClipPtr& clip);

    /// Readies a clip at a time; it plays from the first Set. kNoChannel when all are busy.
    int Open(const AudioClipPtr& clip, double seconds);
    void Set(int channel, const Playback& playback);
    /// Gives a channel back after a fade too short to notice, as a dead stop would click.
    void FadeOut(int channel);
    /// Gives a channel back once its clip has ended.
    void RingOut(int channel);
    /// Takes back the channels that have fallen silent.
    void Update(float seconds);

    /// Stops and starts the device itself, for an app in the background.
    void Suspend(bool suspend);
    /// Appends that much of a loopback's mix.
    void Render(double seconds, std::vector<float>& left, std::vector<float>& right);

private:
    struct Channel {
        enum class State { Free, Ready, Playing, Held, Ending };

        unsigned source = 0;
        State state = State::Free;
        float secondsLeft = 0;  ///< while Ending
        AudioClipPtr clip;
    };

    static std::unique_ptr<AudioOutput> OpenOn(ALCdevice* device, std::vector<int> attributes);
    AudioOutput() = default;

    int FindFreeChannel();
    void Free(Channel& channel);

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<Channel> channels;
    std::mutex buffersMutex;
    std::map<AudioClipPtr, unsigned> buffers;
    double samplesDue = 0;
};

}  // namespace ll
