/*
 * Mixes and advances the sounding voices once a frame, in the Present phase. Update first takes
 * the listener's place, then has Mix set each source's gain, pitch and direction and Advance move
 * its time on, and drops the sources whose voice has ended. A voice's time comes from the unscaled
 * clock and not from the device, so a voice can lose its channel and later get another at the
 * right place.
 */
#include "platform/audio/detail/AudioSystem.h"

#include "platform/audio/AudioFilters.h"
#include "platform/audio/ResonantFilter.h"
#include "platform/audio/detail/AudioOutput.h"
#include "platform/audio/detail/ClipWorker.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace ll {
namespace {

constexpr float kMaxPitch = 4;
constexpr float kSpeedOfSound = 343;
/// A distance that changes faster than this, in m/s, is a camera cut or a teleport.
constexpr float kFastestMotion = 150;
// The share of the gap to the newest speed that is closed in a second: about 0.13 in a frame of
// 1/60 s.
constexpr float kRecessionSmoothing = 8;
/// The share of the range over which a logarithmic roll-off is faded to nothing.
constexpr float kEdgeFade = 0.25f;
/// A clip up to this long is made on the spot rather than started late.
constexpr float kQuickClipSeconds = 0.5f;

/// Within 0..limit; 0 for a value that is no number.
float Limited(float value, float limit) {
    return value > 0 ? std::min(value, limit) : 0;
}

float RolloffGain(const AudioSource& source, float distance) {
    if (distance <= source.minDistance) return 1;
    if (distance >= source.maxDistance) return 0;
    // Past the two checks, minDistance is less than maxDistance, so the range is never empty.
    // Between 1 m and 5 m, a distance of 2 m leaves 0.75 of it.
    const float rangeLeft = InverseLerp(source.maxDistance, source.minDistance, distance);
    if (source.rolloff == AudioRolloff::Linear) return rangeLeft;
    // The plain quotient gives 0.5 at twice minDistance and 0.25 at four times.
    return source.minDistance / distance * SmoothStep(rangeLeft / kEdgeFade);
}

/// The clip itself, or a copy that has been through the filter of this kind on the source's object.
template <class Filter>
AudioClipPtr Filtered(AudioClipPtr clip, const AudioSource& source, ResonantFilter::Pass pass) {
    const Filter* settings = source.Owner().Get<Filter>();
    if (!settings || !settings->IsEnabled()) return clip;
    ResonantFilter filter(pass);
    filter.Tune(settings->cutoffFrequency, ResonantFilter::kFlat * Clamp(settings->resonance, 1, 10));
    const auto make = [clip, filter, loop = source.loop](std::span<float> samples) mutable {
        // A loop goes through twice, so that its start already carries the ring of its end.
        for (int round = loop ? 2 : 1; round > 0; --round) {
            // The copy's length has gone through seconds as a float, which can shift the sample
            // count of a very long clip, so no more is filtered than both have.
            std::ranges::transform(clip->Samples().first(std::min(samples.size(), clip->SampleCount())),
                                   samples.begin(), [&](float sample) { return filter.Process(sample); });
        }
    };
    return std::make_shared<AudioClip>(clip->Name(), clip->Length(), make);
}

}  // namespace

AudioSystem::AudioSystem() {
    World& world = World::Current();
    world.Schedule(Phase::Present, [this] { Update(); });
    world.OnPauseChanged.Add(this, [this](bool inBackground) {
        // A capture is mixed on request by Render, so there is no running device to stop.
        if (output && !capture) output->Suspend(inBackground);
    });
    OpenOutput();
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::Add(AudioSource& source) {
    // A source played again before its old entry was dropped is still in the list, and a second
    // entry would advance it twice a frame.
    if (source.listed) return;
    source.listed = true;
    // Unknown, so that the way from where it last sounded is not taken for speed.
    source.lastDistance = -1;
    source.recession = 0;
    sounding.emplace_back(source);
}

void AudioSystem::Silence(Voice& voice) {
    if (voice.channel != AudioOutput::kNoChannel) output->FadeOut(voice.channel);
    voice.channel = AudioOutput::kNoChannel;
}

void AudioSystem::Prepare(const AudioClips& clips) {
    if (worker) worker->Add(clips);
}

void AudioSystem::SetCapture(AudioCapture* newCapture) {
    // Channel numbers mean nothing to another output, so they are given back while the old one
    // still stands. The voices keep their time and go on from there in the new output.
    for (AudioSource* source : sounding) {
        if (source && source->voice) Silence(*source->voice);
    }
    capture = newCapture;
    OpenOutput();
}

void AudioSystem::OpenOutput() {
    // The worker loads into the output, so it must be gone before the output is.
    worker = nullptr;
    output = nullptr;
    if (capture) {
        output = AudioOutput::OpenLoopback();
        if (!output) Log::Error("The sound library has no loopback device to capture the mix with.");
    } else if (!World::Current().Options().headless) {
        output = AudioOutput::OpenSpeakers();
        if (output) worker = std::make_unique<ClipWorker>(*output);
        if (!output) Log::Info("No sound device was found; going on in silence.");
    }
}

void AudioSystem::Update() {
    if (output) FollowListener();
    std::erase_if(sounding, [this](AudioSource* source) {
        if (!source) return true;
        // Mixing comes before advancing, so that a new voice opens its channel at time 0 and not
        // one frame in.
        if (source->voice && output) Mix(*source);
        if (source->voice) Advance(*source);
        source->listed = source->voice.has_value();
        return !source->listed;
    });
    if (!output) return;
    // Rendered after all voices are set, so that the captured frame has their newest gain and
    // place.
    if (capture) output->Render(Time::UnscaledDelta(), capture->left, capture->right);
    output->Update(Time::UnscaledDelta());
}

void AudioSystem::FollowListener() {
    // Without a listener the last place and rotation stay in force.
    if (listeners.empty()) return;
    const Object& ears = listeners.back()->Owner();
    earPosition = ears.Position();
    earRotation = ears.Rotation();
}

void AudioSystem::Mix(AudioSource& source) {
    AudioOutput::Playback playback{.pitch = Limited(source.pitch, kMaxPitch)};
    playback.held = IsHeld(source) || playback.pitch == 0;
    float reach = 1;
    if (source.spatialBlend > 0) {
        const Vec3 way = source.Owner().Position() - earPosition;
        const float distance = Length(way);
        reach = Lerp(1, RolloffGain(source, distance), source.spatialBlend);
        playback.pitch *= Lerp(1, DopplerShift(source, distance), source.spatialBlend);
        // At blend 0 this is straight ahead at the true distance, which is heard in the middle; at
        // 1 it is the true direction in the listener's axes.
        playback.offset = Lerp(kForward * distance, Inverse(earRotation) * way, source.spatialBlend);
    }
    const float gain = Limited(source.volume, 1) * reach * (source.outputGroup ? source.outputGroup->volume : 1);

    Voice& voice = *source.voice;
    // Out of reach, the voice gives up its channel but not its time, and gets a channel again when
    // it comes back within range. A volume of 0 does not count here and keeps the channel.
    if (!(reach > 0) || source.IsSuperseded()) {
        Silence(voice);
        return;
    }
    if (voice.channel == AudioOutput::kNoChannel) OpenChannel(source, voice);
    // The clip is still being made or all channels are busy; the next frame tries again.
    if (voice.channel == AudioOutput::kNoChannel) return;
    playback.gain = Limited(gain, 1);
    playback.loop = source.loop;
    output->Set(voice.channel, playback);
}

float AudioSystem::DopplerShift(AudioSource& source, float distance) const {
    const float seconds = Time::UnscaledDelta();
    if (source.lastDistance >= 0 && seconds > 0) {
        const float speed = (distance - source.lastDistance) / seconds;
        // A jump leaves the smoothed speed as it was, and just the new distance is noted.
        if (std::abs(speed) < kFastestMotion) {
            source.recession = Lerp(source.recession, speed, seconds * kRecessionSmoothing);
        }
    }
    source.lastDistance = distance;
    // Receding steadily at 34.3 m/s with a level of 1 gives 1 / 1.1, a pitch of about 0.91. The
    // bounds keep the shift between half and double.
    return 1 / Clamp(1 + source.recession * source.dopplerLevel / kSpeedOfSound, 0.5f, 2);
}

void AudioSystem::OpenChannel(const AudioSource& source, Voice& voice) {
    // While the worker makes the clip, the voice's time runs on, so a clip that is ready after 0.2
    // s is joined 0.2 s in. A capture has no worker, and there the clip is made on the spot.
    if (worker && voice.clip->Length() > kQuickClipSeconds && !output->IsLoaded(voice.clip)) {
        worker->Hurry(voice.clip);
        return;
    }
    AudioClipPtr heard = Filtered<AudioLowPassFilter>(voice.clip, source, ResonantFilter::Pass::Low);
    // Takes the low pass's result, so an object with both filters is heard through both.
    heard = Filtered<AudioHighPassFilter>(std::move(heard), source, ResonantFilter::Pass::High);
    voice.channel = output->Open(heard, voice.time);
}

void AudioSystem::Advance(AudioSource& source) {
    // The Doppler shift is left out, as it is worked out only when there is an output, and a clip
    // must last equally long without one.
    const float step = IsHeld(source) ? 0 : Time::UnscaledDelta() * Limited(source.pitch, kMaxPitch);
    if (source.IsSuperseded()) {
        source.voice.reset();
        return;
    }
    Voice& voice = *source.voice;
    voice.time += step;
    const double length = voice.clip->Length();
    if (voice.time < length) return;
    if (source.loop) {
        // Keeps what ran over: 2.5 s in a clip of 2 s becomes 0.5 s. The channel loops by itself
        // and is not moved.
        voice.time = std::fmod(voice.time, length);
        return;
    }
    // The device runs a little behind the clock.
    if (voice.channel != AudioOutput::kNoChannel) output->RingOut(voice.channel);
    source.voice.reset();
}

}  // namespace ll
