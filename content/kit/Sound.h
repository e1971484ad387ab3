#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/audio/ResonantFilter.h"

namespace ll::kit {

/// A value through time: a constant, or straight lines between {seconds, value} points and level beyond them.
class Contour {
public:
    struct Knot {
        float time;
        float value;
    };

    Contour(float constant) : knots{{0, constant}} {}
    Contour(std::initializer_list<Knot> points) : knots(points) {}
    explicit Contour(std::vector<Knot> points) : knots(std::move(points)) {}

    float At(float seconds) const;
    Contour Scaled(float factor) const;

private:
    std::vector<Knot> knots;
};

/// A ring is inaudible after this many of its decay times.
inline constexpr float kDecaysToSilence = 7;

/// One way in which a body rings.
struct Mode {
    float hertz;
    float decay;  ///< s in which it falls to about a third
    float level = 1;
};

using Modes = std::vector<Mode>;

/// A stretch of mono samples on the workbench. Each step changes it in place and returns it, so that steps chain.
class Sound {
public:
    /// Silence.
    explicit Sound(float seconds = 0) : samples(Count(seconds)) {}

    std::vector<float> samples;

    static std::size_t Count(float seconds) { return std::lround(std::max(seconds, 0.0f) * double{kSampleRate}); }
    static float TimeOf(std::size_t index) { return static_cast<float>(index) / kSampleRate; }
    float Seconds() const { return TimeOf(samples.size()); }

    /// Mixes another sound in from a time on, growing to hold it.
    Sound& Add(const Sound& other, float gain = 1, float at = 0);
    /// Cuts it, or pads it with silence.
    Sound& Resize(float seconds);

    Sound& Gain(const Contour& gain);
    /// Rises within `attack`, then dies away like a struck thing.
    Sound& Decay(float attack, float decay);
    /// Multiplies it by 1 + depth x the other sound: tremolo, flutter, gusts.
    Sound& Modulate(const Sound& by, float depth);
    /// To a peak of 1.
    Sound& Normalize();

    Sound& LowPass(const Contour& hertz, float quality = ResonantFilter::kFlat);
    Sound& HighPass(const Contour& hertz, float quality = ResonantFilter::kFlat);
    Sound& BandPass(const Contour& hertz, float quality = 1);
    /// Replaces it with the ringing of a body that it excites, at a peak of 1.
    Sound& Resonate(const Modes& modes);
    /// Normalizes it and overdrives it: 1 is warm, 6 is harsh.
    Sound& Drive(float amount);
    /// Plays it at a speed of 1 + depth x the other sound: vibrato, a rough throat, a worn tape.
    Sound& Warp(const Sound& by, float depth);
    Sound& Echo(float delay, float feedback);
    /// Adds a tail that takes `seconds` to die away.
    Sound& Reverb(float amount, float seconds);

private:
    Sound& Filter(ResonantFilter::Pass pass, const Contour& hertz, float quality);
};

}  // namespace ll::kit
