/*
 * Shapes sounds that are held as a row of samples. The methods of Sound change the samples in
 * place and return the same sound, so effects chain and their order matters. Contours supply
 * values that vary over time, which Gain and the filters look up as they go. Echo and Warp keep
 * the length as it is, so a tail needs room made by Resize first, whereas Resonate and Reverb
 * lengthen the sound themselves.
 */
#include "content/kit/Sound.h"

#include <algorithm>
#include <array>

namespace ll::kit {
namespace {

/// Samples between two tunings of a swept filter.
constexpr std::size_t kTuningInterval = 32;

/// Delays in samples without common factors, so that no two echoes of the reverb pile up.
constexpr std::array<std::size_t, 6> kRoomDelays{1123, 1289, 1451, 1613, 1787, 1999};
constexpr std::array<std::size_t, 3> kDiffuserDelays{113, 337, 557};

/// A wall that throws the sound back again and again, duller each time.
void AddReflections(const std::vector<float>& dry, std::size_t delay, float seconds, std::vector<float>& wet) {
    constexpr float kBrightness = 0.55f;
    // Within `seconds` an echo goes round `seconds` / delay times and is multiplied by this each
    // time, so by then it has fallen by kDecaysToSilence decays.
    const float feedback = std::exp(-kDecaysToSilence * Sound::TimeOf(delay) / seconds);
    std::vector<float> line(dry.size() + delay);
    float dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        // Moves 55% of the way to the new value, which blunts quick changes and so takes off more
        // treble on each round.
        dulled += (line[i] - dulled) * kBrightness;
        line[i + delay] = dry[i] + dulled * feedback;
        wet[i] += line[i] / kRoomDelays.size();
    }
}

/// An all-pass: it smears echoes without colouring them.
void Diffuse(std::vector<float>& samples, std::size_t delay) {
    // A single sample of 1 comes out as -0.6 at once, 0.64 after one delay and 0.384 after two;
    // the whole series carries as much energy as went in.
    constexpr float kSpread = 0.6f;
    std::vector<float> line(samples.size() + delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        line[i + delay] = samples[i] + line[i] * kSpread;
        samples[i] = line[i] - line[i + delay] * kSpread;
    }
}

}  // namespace

// Knots must be in order of time, and there must be at least one. The search finds the first knot
// later than `seconds`, so the span between the two knots is never zero. Where two share a time,
// the second holds from that moment, which makes a jump.
float Contour::At(float seconds) const {
    const auto next = std::ranges::upper_bound(knots, seconds, {}, &Knot::time);
    if (next == knots.begin()) return knots.front().value;
    if (next == knots.end()) return knots.back().value;
    const Knot& last = *std::prev(next);
    return Lerp(last.value, next->value, InverseLerp(last.time, next->time, seconds));
}

Contour Contour::Scaled(float factor) const {
    Contour scaled = *this;
    for (Knot& knot : scaled.knots) knot.value *= factor;
    return scaled;
}

Sound& Sound::Add(const Sound& other, float gain, float at) {
    const std::size_t start = Count(at);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
    return *this;
}

Sound& Sound::Resize(float seconds) {
    samples.resize(Count(seconds));
    return *this;
}

Sound& Sound::Gain(const Contour& gain) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= gain.At(TimeOf(i));
    return *this;
}

Sound& Sound::Decay(float attack, float decay) {
    constexpr float kRelease = 0.01f;
    const double fall = std::exp(-1 / (decay * kSampleRate));
    // The level drops to about 37% with each `decay` seconds after the attack. It is a double
    // because rounding errors would build up over so many multiplications.
    double level = 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = TimeOf(i);
        if (time > attack) level *= fall;
        // Rises in a straight line over the attack and fades over the last 10 milliseconds, as an
        // abrupt end would click.
        const float edges = Clamp01(time / attack) * Clamp01((Seconds() - time) / kRelease);
        samples[i] *= static_cast<float>(level) * edges;
    }
    return *this;
}

Sound& Sound::Modulate(const Sound& by, float depth) {
    // With a depth of 0.3 and `by` between -1 and 1, the gain swings from 0.7 to 1.3. Samples past
    // the end of `by` stay unchanged.
    for (std::size_t i = 0; i < std::min(samples.size(), by.samples.size()); ++i) {
        samples[i] *= 1 + depth * by.samples[i];
    }
    return *this;
}

Sound& Sound::Normalize() {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak > 0 ? Gain(1 / peak) : *this;
}

Sound& Sound::LowPass(const Contour& hertz, float quality) {
    return Filter(ResonantFilter::Pass::Low, hertz, quality);
}

Sound& Sound::HighPass(const Contour& hertz, float quality) {
    return Filter(ResonantFilter::Pass::High, hertz, quality);
}

Sound& Sound::BandPass(const Contour& hertz, float quality) {
    return Filter(ResonantFilter::Pass::Band, hertz, quality);
}

Sound& Sound::Filter(ResonantFilter::Pass pass, const Contour& hertz, float quality) {
    ResonantFilter filter(pass);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // This holds for the first sample too, so the filter is tuned before anything passes
        // through it.
        if (i % kTuningInterval == 0) filter.Tune(hertz.At(TimeOf(i)), quality);
        samples[i] = filter.Process(samples[i]);
    }
    return *this;
}

Sound& Sound::Resonate(const Modes& modes) {
    Sound body;
    for (const Mode& mode : modes) {
        Sound ring = *this;
        // The added silence gives the ring time to die away. The quality sets the band's width so
        // that it rings for `decay`: 440 Hz and 0.5 seconds give about 691.
        ring.Resize(Seconds() + mode.decay * kDecaysToSilence).BandPass(mode.hertz, kPi * mode.hertz * mode.decay);
        body.Add(ring.Normalize(), mode.level);
    }
    return *this = std::move(body.Normalize());
}

Sound& Sound::Drive(float amount) {
    // Starting from a peak of 1 makes `amount` bend loud and quiet sounds alike, and the ceiling
    // brings the peak back to 1. With an amount of 2, a sample of 0.5 becomes about 0.79.
    Normalize();
    const float ceiling = std::tanh(amount);
    for (float& sample : samples) sample = std::tanh(sample * amount) / ceiling;
    return *this;
}

Sound& Sound::Warp(const Sound& by, float depth) {
    // The reading point can fall behind the writing one, where samples have already been replaced,
    // so it reads from a copy.
    const std::vector<float> original = samples;
    double position = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto index = static_cast<std::size_t>(position);
        const auto between = static_cast<float>(position - static_cast<double>(index));
        samples[i] = index + 1 < original.size() ? Lerp(original[index], original[index + 1], between) : 0;
        // `by` sets the reading speed: a product of 0.01 reads 1% faster and sounds that much
        // higher. It must stay above -1, or reading would stop or run backwards.
        position += 1 + (i < by.samples.size() ? depth * by.samples[i] : 0);
    }
    return *this;
}

Sound& Sound::Echo(float delay, float feedback) {
    const std::size_t gap = Count(delay);
    // Earlier samples already hold their own echoes, so echoes repeat: a feedback of 0.5 gives
    // 0.5, 0.25, 0.125 and so on.
    for (std::size_t i = gap; i < samples.size(); ++i) samples[i] += samples[i - gap] * feedback;
    return *this;
}

Sound& Sound::Reverb(float amount, float seconds) {
    Resize(Seconds() + seconds);
    Sound wet(Seconds());
    // Going from samples to seconds and back may round to another count, and AddReflections writes
    // one wet sample for each dry one.
    wet.samples.resize(samples.size());
    for (const std::size_t delay : kRoomDelays) AddReflections(samples, delay, seconds, wet.samples);
    for (const std::size_t delay : kDiffuserDelays) Diffuse(wet.samples, delay);
    return Add(wet.HighPass(150), amount);
}

}  // namespace ll::kit
