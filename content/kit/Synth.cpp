/*
 * Makes sounds from oscillators and noise, shapes them with the steps of Sound, and wraps recipes
 * for them into clips. One oscillator loop drives the tones, the clicks and the slow random drift;
 * the instruments and voices combine these with plain noise. A clip's maker seeds a random source
 * from the clip's name, runs the recipe, takes out the rumble, tends to the ends or the seam, and
 * sets the loudness last. Random numbers are drawn in the order of the calls, so reordering them
 * changes how a clip sounds.
 */
#include "content/kit/Synth.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <fmt/core.h>

namespace ll::kit {
namespace {

constexpr float kPeakCeiling = 0.9f;
constexpr float kLoudnessWindow = 0.1f;
/// The ear, and a phone's speaker, make little of what lies below this.
constexpr float kDeepBass = 120;
constexpr float kRumble = 25;
/// Filters settle during a loop's lead-in, whose last part is then blended over the loop's end.
constexpr float kLeadIn = 0.4f;
constexpr float kSeam = 0.15f;

/// `wave` takes the phase in 0..1 and the phase's step.
template <class Wave>
Sound Oscillate(float seconds, const Contour& hertz, Wave wave) {
    Sound sound(seconds);
    // Summing the phase, instead of working it out from the time, lets the pitch move without a
    // jump. `wave` runs once for each sample, in order, so it may keep state between calls.
    double phase = 0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        const double step = hertz.At(Sound::TimeOf(i)) / double{kSampleRate};
        sound.samples[i] = wave(static_cast<float>(phase), static_cast<float>(step));
        phase += step;
        if (phase >= 1) phase -= 1;
    }
    return sound;
}

// The same name gives the same seed, so renaming a clip changes its random numbers. "ab" gives (7
// x 131 + 97) x 131 + 98 = 132932.
RandomSource SeededBy(const std::string& name) {
    return RandomSource(std::accumulate(name.begin(), name.end(), std::uint64_t{7},
                                        [](std::uint64_t seed, char letter) { return seed * 131 + letter; }));
}

float LoudestLevel(Sound sound) {
    const std::vector<float>& samples = sound.HighPass(kDeepBass).samples;
    const std::size_t window = Sound::Count(kLoudnessWindow);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A sliding sum: each sample's energy enters, and leaves again one window later. A sound
        // shorter than the window is still divided by the whole window, so it counts as quieter.
        energy += Square(samples[i]) - (i >= window ? Square(samples[i - window]) : 0);
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

/// Peaks that would pass the ceiling are rounded off.
void WriteLevelled(const Sound& sound, float loudness, std::span<float> out) {
    constexpr float kKnee = 0.6f;
    constexpr float kRoom = kPeakCeiling - kKnee;
    const float level = LoudestLevel(sound);
    // A loudness of -20 is an amplitude of 0.1, so a level of 0.25 gets a gain of 0.4. Silence
    // gets 0 instead of a division by zero.
    const float gain = level > 0 ? std::pow(10.0f, loudness / 20) / level : 0;
    for (std::size_t i = 0; i < std::min(out.size(), sound.samples.size()); ++i) {
        const float sample = sound.samples[i] * gain;
        const float excess = std::abs(sample) - kKnee;
        // The curve leaves the knee at a slope of 1, so the join is smooth: 0.5 stays as it is,
        // and 0.9 becomes 0.6 + 0.3 x tanh(1), about 0.83.
        out[i] = excess > 0 ? Sign(sample) * (kKnee + kRoom * std::tanh(excess / kRoom)) : sample;
    }
}

/// Fades `tail` over into `lead` at a steady level, whether the two are alike (a tone) or not (noise).
void BlendSeam(std::span<float> tail, std::span<const float> lead) {
    // The sum starts a little above zero so that two silent stretches don't divide 0 by 0.
    const auto dot = [](auto a, auto b) { return std::inner_product(a.begin(), a.end(), b.begin(), 1e-9f); };
    const float likeness = Clamp01(dot(tail, lead) / std::sqrt(dot(tail, tail) * dot(lead, lead)));
    for (std::size_t i = 0; i < tail.size(); ++i) {
        const float in = static_cast<float>(i + 1) / static_cast<float>(tail.size());
        const float out = 1 - in;
        // Halfway, like signals are divided by 1 and unlike ones by 0.71, which makes up for the
        // power that noise loses in a mix. The last sample is wholly `lead`.
        tail[i] = (tail[i] * out + lead[i] * in) / std::sqrt(in * in + out * out + 2 * likeness * in * out);
    }
}

}  // namespace

Sound Sine(float seconds, const Contour& hertz) {
    return Oscillate(seconds, hertz, [](float phase, float) { return std::sin(kTwoPi * phase); });
}

Sound Saw(float seconds, const Contour& hertz) {
    // The drop is rounded over a sample on each side, or its overtones would fold back as whistles.
    return Oscillate(seconds, hertz, [](float phase, float step) {
        const float ramp = 2 * phase - 1;
        // Both corrections meet at 0 where the phase wraps: -1 + 1 just after it, 1 - 1 just
        // before it.
        if (phase < step) return ramp + Square(1 - phase / step);
        if (phase > 1 - step) return ramp - Square(1 - (1 - phase) / step);
        return ramp;
    });
}

Sound Noise(float seconds, RandomSource& random) {
    Sound sound(seconds);
    for (float& sample : sound.samples) sample = random.Range(-1.0f, 1.0f);
    return sound;
}

Sound Wander(float seconds, float rate, RandomSource& random) {
    float from = 0;
    float to = random.Range(-1.0f, 1.0f);
    float lastPhase = 0;
    return Oscillate(seconds, rate, [&](float phase, float) {
        // A phase below the last one means that a turn is over: the old target becomes the start,
        // and a new one is drawn.
        if (phase < lastPhase) from = std::exchange(to, random.Range(-1.0f, 1.0f));
        lastPhase = phase;
        return Lerp(from, to, SmoothStep(phase));
    });
}

Sound Clicks(float seconds, const Contour& rate, float scatter, RandomSource& random) {
    float wait = 0;
    return Oscillate(seconds, rate, [&](float, float step) {
        wait -= step;
        if (wait > 0) return 0.0f;
        // The wait is counted in turns of the rate. Adding to what is left of it, instead of
        // setting it anew, keeps even clicks from drifting off the rate.
        wait += 1 + scatter * random.Range(-1.0f, 1.0f);
        return Square(1 - scatter * random.Value());
    });
}

Sound Strike(const Modes& modes, float size) {
    Sound body;
    for (const Mode& mode : modes) {
        // At a size of 2, a mode of 800 Hz and 0.1 s rings at 400 Hz for 0.2 s. The size must be
        // above 0.
        const float decay = mode.decay * size;
        body.Add(Sine(decay * kDecaysToSilence, mode.hertz / size).Decay(0.0003f, decay), mode.level);
    }
    return body.Normalize();
}

Sound Burst(float hertz, float decay, RandomSource& random) {
    return Noise(decay * kDecaysToSilence, random).BandPass(hertz, 0.8f).Decay(0.0005f, decay).Normalize();
}

Sound Thump(float hertz, float decay) {
    const Contour drop{{0, hertz * 1.9f}, {decay * 0.5f, hertz}, {decay * 4, hertz * 0.7f}};
    return Sine(decay * kDecaysToSilence, drop).Decay(0.002f, decay);
}

Sound Whoosh(float seconds, const Contour& hertz, RandomSource& random) {
    const Contour swell{{0, 0}, {seconds * 0.4f, 1}, {seconds, 0}};
    // Applying the swell twice squares it, for a softer start and end: 0.5 becomes 0.25.
    return Noise(seconds, random).BandPass(hertz, 1.8f).LowPass(hertz.Scaled(3)).Gain(swell).Gain(swell).Normalize();
}

Sound Pluck(float seconds, float hertz, float brightness, RandomSource& random) {
    constexpr float kRingSeconds = 1.1f;
    const float period = kSampleRate / hertz;
    // One period of noise, with a period of silence behind it for the filter to ring out in.
    Sound string = Noise(1 / hertz, random).Resize(2 / hertz).LowPass(Lerp(500, 5000, brightness));
    // The finger's share: the string's own note, which noise alone might happen to lack.
    string.Normalize().Add(Sine(1 / hertz, hertz), 0.6f).Resize(seconds);

    // Averaging two samples dulls each round and delays it by half a sample.
    const auto whole = static_cast<std::size_t>(period - 0.5f);
    // The delay is split into whole samples, a fraction and the averaging's half: a period of
    // 100.75 is 100 + 0.25 + 0.5. Without the fraction, high notes would be out of tune.
    const float part = period - 0.5f - static_cast<float>(whole);
    // The loss for one round, such that the note falls to about a third in kRingSeconds, whatever
    // its pitch.
    const float kept = std::exp(-1 / (hertz * kRingSeconds));
    std::vector<float>& samples = string.samples;
    float before = 0;
    // Must run forwards, since each round feeds on samples that this loop has already written. It
    // starts where the oldest sample it reads is the first.
    for (std::size_t i = whole + 1; i < samples.size(); ++i) {
        const float delayed = Lerp(samples[i - whole], samples[i - whole - 1], part);
        samples[i] += kept * (delayed + std::exchange(before, delayed)) / 2;
    }
    // Averaging doesn't weaken a constant offset, which would linger in the loop; this takes it
    // out.
    return string.HighPass(hertz / 2).Normalize();
}

Sound Utter(float seconds, const Contour& hertz, const Vowel& vowel, float roughness, RandomSource& random) {
    constexpr float kThirdFormant = 2600;
    Sound throat = Saw(seconds, hertz).Warp(Wander(seconds, 45, random), 0.015f + 0.14f * roughness);
    throat.Modulate(Sine(seconds, hertz.Scaled(0.31f)), 0.7f * roughness);
    throat.Add(Noise(seconds, random), 0.08f + 0.6f * roughness);

    Sound mouth = Sound(throat).BandPass(vowel.first, 5);
    // Filters work in place, so the first two bands take copies of the throat. The third uses up
    // the throat itself and must come last.
    mouth.Add(Sound(throat).BandPass(vowel.second, 8), 0.9f).Add(throat.BandPass(kThirdFormant, 9), 0.4f);
    return mouth.LowPass(4500).Normalize();
}

AudioClipPtr Shot(std::string name, float seconds, float loudness, Recipe recipe) {
    const auto make = [=](std::span<float> out) {
        RandomSource random = SeededBy(name);
        // The recipe's sound is cut before the fades, which come after the filter so that the clip
        // still starts and ends at 0.
        Sound sound = recipe(random).Resize(seconds).HighPass(kRumble);
        const float release = std::min(seconds / 5, 0.3f);
        WriteLevelled(sound.Gain({{0, 0}, {0.0005f, 1}, {seconds - release, 1}, {seconds, 0}}), loudness, out);
    };
    return std::make_shared<AudioClip>(name, seconds, make);
}

AudioClips Takes(int count, const std::string& name, float seconds, float loudness, const Recipe& recipe) {
    AudioClips takes;
    for (int take = 1; take <= count; ++take) {
        // The number in the name gives each take its own seed.
        takes.push_back(Shot(fmt::format("{} {}", name, take), seconds, loudness, recipe));
    }
    return takes;
}

AudioClipPtr Loop(std::string name, float seconds, float loudness, LoopRecipe recipe) {
    const auto make = [=](std::span<float> out) {
        RandomSource random = SeededBy(name);
        Sound sound = recipe(kLeadIn + seconds + kSeam, random).HighPass(kRumble);
        const std::size_t leadIn = Sound::Count(kLeadIn);
        const std::size_t seam = Sound::Count(kSeam);
        sound.samples.resize(leadIn + out.size());
        // The loop's end turns into what came just before its start, so that the jump back runs on
        // smoothly. For 2 s, the stretch from 2.25 to 2.4 s fades into that from 0.25 to 0.4 s.
        // The length must be at least kSeam, or the two would overlap.
        BlendSeam(std::span(sound.samples).last(seam), std::span(sound.samples).first(leadIn).last(seam));
        sound.samples.erase(sound.samples.begin(), sound.samples.begin() + static_cast<std::ptrdiff_t>(leadIn));
        WriteLevelled(sound, loudness, out);
    };
    return std::make_shared<AudioClip>(name, seconds, make);
}

}  // namespace ll::kit
