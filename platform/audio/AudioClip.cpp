/*
 * Fixes a clip's sample count at construction, at least one, and puts off running its maker until
 * the samples are first asked for.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

namespace ll {

struct AudioClip::Contents {
    Maker make;
    std::vector<float> samples;
    std::once_flag once;
    std::atomic<bool> ready = false;
};

AudioClip::AudioClip(std::string clipName, float seconds, Maker maker)
    : name(std::move(clipName)),
      sampleCount(std::max(1L, std::lround(static_cast<double>(seconds) * kSampleRate))),
      contents(std::make_unique<Contents>()) {
    contents->make = std::move(maker);
}

AudioClip::~AudioClip() = default;

bool AudioClip::IsReady() const {
    return contents->ready;
}

std::span<const float> AudioClip::Samples() const {
    std::call_once(contents->once, [this] {
        // The buffer starts as zeros, so a clip without a maker is silence. Other threads wait in
        // call_once until it is filled.
        contents->samples.resize(sampleCount);
        if (contents->make) contents->make(contents->samples);
        contents->ready = true;
    });
    return contents->samples;
}

}  // namespace ll
