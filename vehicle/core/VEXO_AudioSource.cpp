/*
 * Builds audio sources for a game object at run time. Each source gets a child object of its own
 * under one shared holder, so its pose, filters and lifetime stay separate from those of its
 * neighbours. The shorter overload forwards to the full one, and the filter functions add their
 * filter to the object that the given source sits on.
 */
#include "vehicle/core/VEXO_AudioSource.h"

#include "platform/audio/AudioFilters.h"
#include "platform/core/Object.h"

namespace ll {
namespace {

constexpr const char* kHolderName = "All Audio Sources";
constexpr float kDopplerLevel = 0.5f;

}  // namespace

AudioSource& VEXO_AudioSource::NewAudioSource(AudioMixerGroupPtr audioMixer, Object& go, std::string audioName,
                                              float minDistance, float maxDistance, float volume,
                                              AudioClipPtr audioClip, bool loop, bool playNow,
                                              bool destroyAfterFinished) {
    // The first source made for an object creates the holder, and later ones find it and join it.
    Object* holder = go.Find(kHolderName);
    Object& object = (holder ? *holder : go.AddChild(kHolderName)).AddChild(std::move(audioName));
    object.SetPose(go.Position(), go.Rotation());

    auto& source = object.Add<AudioSource>();
    source.outputGroup = std::move(audioMixer);
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    source.volume = volume;
    source.clip = std::move(audioClip);
    source.loop = loop;
    source.dopplerLevel = kDopplerLevel;
    // Both distances must be 0 for flat sound: 0 and 50 still give 1, fully positional.
    source.spatialBlend = minDistance == 0 && maxDistance == 0 ? 0 : 1;
    source.playOnAwake = playNow;
    if (playNow) source.Play();

    // The lifetime is one clip length, counted from here, even when the source loops or has not
    // been told to play.
    if (destroyAfterFinished && source.clip) object.DestroyAfter(source.clip->Length());
    if (destroyAfterFinished && !source.clip) object.Destroy();
    return source;
}

AudioSource& VEXO_AudioSource::NewAudioSource(Object& go, std::string audioName, float minDistance, float maxDistance,
                                              float volume, AudioClipPtr audioClip, bool loop, bool playNow,
                                              bool destroyAfterFinished) {
    return NewAudioSource(nullptr, go, std::move(audioName), minDistance, maxDistance, volume, std::move(audioClip),
                          loop, playNow, destroyAfterFinished);
}

// A null source is ignored. The whole-number level becomes the filter's resonance.
void VEXO_AudioSource::NewHighPassFilter(AudioSource* source, float freq, int level) {
    if (!source) return;
    auto& filter = source->Owner().Add<AudioHighPassFilter>();
    filter.cutoffFrequency = freq;
    filter.resonance = static_cast<float>(level);
}

void VEXO_AudioSource::NewLowPassFilter(AudioSource* source, float freq) {
    if (source) source->Owner().Add<AudioLowPassFilter>().cutoffFrequency = freq;
}

}  // namespace ll
