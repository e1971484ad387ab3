#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ll {

/// Samples a second, of every clip and of the mix.
inline constexpr int kSampleRate = 44100;

/// A mono sound. It knows its length from the start, but makes its samples only when a real mix needs them.
class AudioClip {
public:
    /// Fills the silence it is given with samples in -1..1. Runs once, on any thread, so it must not touch the world.
    using Maker = std::function<void(std::span<float> samples)>;

    AudioClip(std::string clipName, float seconds, Maker maker);
    ~AudioClip();

    const std::string& Name() const { return name; }
    /// In seconds.
    float Length() const { return static_cast<float>(sampleCount) / kSampleRate; }
    std::size_t SampleCount() const { return sampleCount; }

    bool IsReady() const;
    /// Makes the samples first if nobody has yet. Safe from any thread.
    std::span<const float> Samples() const;

private:
    struct Contents;

    std::string name;
    std::size_t sampleCount;
    std::unique_ptr<Contents> contents;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
using AudioClips = std::vector<AudioClipPtr>;

}  // namespace ll
