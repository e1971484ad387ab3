/*
 * Measures a buffer of samples by its level, its steps and the strength of single frequencies.
 * StrongestFrequency calls AmplitudeAt for one candidate after another, so its cost is the number
 * of samples times that of the candidates.
 */
#pragma once

#include <complex>
#include <span>

#include "platform/audio/AudioClip.h"
#include "platform/math/Scalar.h"

namespace ll {

inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

inline float Rms(std::span<const float> samples) {
    // Needs at least one sample, since the mean of none is 0 / 0.
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

/// The largest change from one sample to the next: a click stands out in it.
inline float LargestStep(std::span<const float> samples) {
    float step = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
}

/// The amplitude of the sine of this frequency in the samples.
inline float AmplitudeAt(std::span<const float> samples, float hertz) {
    const auto count = static_cast<double>(samples.size());
    const auto turn = std::polar(1.0, 2 * std::numbers::pi * hertz / kSampleRate);
    // The window's weight, 1 - cos, runs from 0 at the ends to 2 in the middle. It keeps a tone
    // that does not fit a whole number of turns from leaking into far frequencies. Its mean is 1,
    // so the result needs no correction for it.
    const auto windowTurn = std::polar(1.0, 2 * std::numbers::pi / count);
    std::complex<double> sum, phase = 1, window = 1;
    for (const float sample : samples) {
        sum += phase * (sample * (1 - window.real()));
        phase *= turn;
        window *= windowTurn;
    }
    return static_cast<float>(2 * std::abs(sum) / count);
}

/// To half a percent.
inline float StrongestFrequency(std::span<const float> samples, float lowest, float highest) {
    float strongest = 0;
    float amplitude = 0;
    // Grows by a factor, 100, 100.5, 101 and so on, so the lowest must be above zero or the loop
    // would not end.
    for (float hertz = lowest; hertz <= highest; hertz *= 1.005f) {
        const float found = AmplitudeAt(samples, hertz);
        // The lower frequency wins a tie, and silence gives 0.
        if (found <= amplitude) continue;
        amplitude = found;
        strongest = hertz;
    }
    return strongest;
}

}  // namespace ll
