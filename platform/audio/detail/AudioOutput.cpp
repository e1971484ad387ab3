/*
 * Plays clips through OpenAL on sources that are created as needed and then reused. Open puts a
 * clip's buffer on a free channel, Set starts and steers it, FadeOut or RingOut marks it as
 * ending, and Update frees it once it is done. Buffers are kept by clip in a map under a mutex,
 * because Load may run on another thread while the channels are in use.
 */
#include "platform/audio/detail/AudioOutput.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace ll {
namespace {

constexpr int kMaxChannels = 250;
/// Longer than a device's mixing period, over which a change of gain is spread.
constexpr float kFadeSeconds = 0.06f;
// In seconds; after this a ringing channel is taken back even if its source still plays.
constexpr float kLongestRingOut = 1;
/// A source has this size in metres, so that one passing through the listener does not jump from ear to ear.
constexpr float kSourceRadius = 1;

template <class Function>
Function Extension(ALCdevice* device, const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(device, name));
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenSpeakers() {
    return OpenOn(alcOpenDevice(nullptr), {});
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    const auto open = Extension<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
    return OpenOn(open ? open(nullptr) : nullptr, {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                   ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate});
}

// Takes over the device: on a failure further down, the output's destructor closes it, along with
// a context if one was made.
std::unique_ptr<AudioOutput> AudioOutput::OpenOn(ALCdevice* device, std::vector<int> attributes) {
    if (!device) return nullptr;
    std::unique_ptr<AudioOutput> output(new AudioOutput);
    output->device = device;
    // The 0 at the end closes the attribute list.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MONO_SOURCES, kMaxChannels, 0});
    output->context = alcCreateContext(device, attributes.data());
    if (!output->context || !alcMakeContextCurrent(output->context)) return nullptr;
    // Roll-off and Doppler arrive worked into each channel's gain and pitch; only the panning is left to do.
    alDistanceModel(AL_NONE);
    return output;
}

AudioOutput::~AudioOutput() {
    if (context) {
        // Sources go before buffers, as OpenAL refuses to delete a buffer that a source still
        // holds. Both need the context, so it goes after them.
        for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
        for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    alcCloseDevice(device);
}

unsigned AudioOutput::Load(const AudioClipPtr& clip) {
    std::unique_lock lock(buffersMutex);
    if (const auto found = buffers.find(clip); found != buffers.end()) return found->second;
    // Making the samples can take long, and IsLoaded would wait for the lock all that time.
    lock.unlock();

    const std::span<const float> samples = clip->Samples();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 kSampleRate);

    lock.lock();
    const auto [entry, isFirst] = buffers.try_emplace(clip, buffer);
    // Two threads may have made the same clip at once. The first buffer entered is kept, since a
    // channel may already play it, and the later one is thrown away.
    if (!isFirst) alDeleteBuffers(1, &buffer);
    return entry->second;
}

bool AudioOutput::IsLoaded(const AudioClipPtr& clip) {
    const std::scoped_lock lock(buffersMutex);
    return buffers.contains(clip);
}

int AudioOutput::Open(const AudioClipPtr& clip, double seconds) {
    const int index = FindFreeChannel();
    if (index == kNoChannel) return kNoChannel;
    Channel& channel = channels[index];
    channel.state = Channel::State::Ready;
    channel.clip = clip;
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(Load(clip)));
    // Held to the last sample: in a clip of 44100 samples, 0.5 s gives 22050, while 1 s gives
    // 44099 instead of a place past the end.
    const auto offset = std::min(static_cast<std::size_t>(seconds * kSampleRate), clip->SampleCount() - 1);
    alSourcei(channel.source, AL_SAMPLE_OFFSET, static_cast<ALint>(offset));
    return index;
}

void AudioOutput::Set(int index, const Playback& playback) {
    Channel& channel = channels[index];
    alSourcef(channel.source, AL_GAIN, playback.gain);
    alSourcef(channel.source, AL_PITCH, playback.pitch);
    // The mixer's Z points backwards.
    alSource3f(channel.source, AL_POSITION, playback.offset.x, playback.offset.y, -playback.offset.z);
    alSourcei(channel.source, AL_LOOPING, playback.loop);

    const bool playing = channel.state == Channel::State::Playing;
    // The source is told to pause or play at a change of state, not at each call, because playing
    // a source that already plays would start it over. A Ready channel that is held stays Ready
    // and starts at the first Set without the hold.
    if (playback.held && playing) {
        alSourcePause(channel.source);
        channel.state = Channel::State::Held;
    } else if (!playback.held && !playing) {
        ALint state = AL_INITIAL;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        // A clip that ran out just before it was held must not start over.
        if (state != AL_STOPPED) alSourcePlay(channel.source);
        channel.state = Channel::State::Playing;
    }
}

void AudioOutput::FadeOut(int index) {
    Channel& channel = channels[index];
    alSourcef(channel.source, AL_GAIN, 0);
    // The source itself plays on, silent, until Update has counted the time down.
    channel.state = Channel::State::Ending;
    channel.secondsLeft = kFadeSeconds;
}

void AudioOutput::RingOut(int index) {
    channels[index].state = Channel::State::Ending;
    channels[index].secondsLeft = kLongestRingOut;
}

void AudioOutput::Update(float seconds) {
    for (Channel& channel : channels) {
        if (channel.state != Channel::State::Ending) continue;
        ALint state = AL_STOPPED;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        // A held source is not playing, so it is freed at once. The time is tested before it is
        // lowered: a fade of 0.06 s at 60 frames a second is freed at the fifth Update.
        if (state != AL_PLAYING || channel.secondsLeft <= 0) Free(channel);
        channel.secondsLeft -= seconds;
    }
}

void AudioOutput::Suspend(bool suspend) {
    const auto change = Extension<LPALCDEVICEPAUSESOFT>(device, suspend ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT");
    if (change) change(device);
}

void AudioOutput::Render(double seconds, std::vector<float>& left, std::vector<float>& right) {
    // The fraction of a sample is carried over, so that the mix keeps step with the clock. A frame
    // of 1/144 s is due 306.25 samples: 306 are rendered and 0.25 waits for the next frame.
    samplesDue += seconds * kSampleRate;
    const auto count = static_cast<int>(std::lround(samplesDue));
    if (count <= 0) return;
    samplesDue -= count;
    // The loopback was opened as stereo floats, so one Vec2 takes one left and right pair.
    std::vector<Vec2> frames(count);
    Extension<LPALCRENDERSAMPLESSOFT>(device, "alcRenderSamplesSOFT")(device, frames.data(), count);
    for (const Vec2& frame : frames) {
        left.push_back(frame.x);
        right.push_back(frame.y);
    }
}

int AudioOutput::FindFreeChannel() {
    auto found = std::ranges::find(channels, Channel::State::Free, &Channel::state);
    if (found != channels.end()) return static_cast<int>(found - channels.begin());
    if (channels.size() == kMaxChannels) return kNoChannel;

    ALuint source = 0;
    alGenSources(1, &source);
    // When the device has no more sources to give, the number stays 0, which is not a source.
    if (!alIsSource(source)) return kNoChannel;
    // Positions are then taken in the listener's axes, as Playback gives them.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_SOURCE_RADIUS, kSourceRadius);
    channels.push_back({.source = source});
    return static_cast<int>(channels.size()) - 1;
}

void AudioOutput::Free(Channel& channel) {
    // A source must be stopped before its buffer can be taken off, and the buffer must be off
    // before it can be deleted.
    alSourceRewind(channel.source);
    alSourcei(channel.source, AL_BUFFER, 0);
    channel.state = Channel::State::Free;
    const std::scoped_lock lock(buffersMutex);
    const auto entry = buffers.find(channel.clip);
    // Let go before the count below, so that a clip held by the map alone counts 1. The entry is
    // looked up first, as this pointer is its key.
    channel.clip = nullptr;
    // Nobody else holds a filtered copy, so it will never be played again.
    if (entry->first.use_count() == 1) {
        alDeleteBuffers(1, &entry->second);
        buffers.erase(entry);
    }
}

}  // namespace ll
