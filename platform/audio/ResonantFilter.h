#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/math/Scalar.h"

namespace ll {

/// A two-pole state-variable filter, which stays stable while it is retuned.
class ResonantFilter {
public:
    enum class Pass { Low, Band, High };

    /// The quality at which a low or high pass has no peak.
    static constexpr float kFlat = 0.7071f;

    explicit ResonantFilter(Pass passed) : pass(passed) {}

    void Tune(float hertz, float quality) {
        step = std::tan(kPi * Clamp(hertz / kSampleRate, 0.0002f, 0.49f));
        damping = 1 / quality;
        scale = 1 / (1 + step * (step + damping));
    }

    float Process(float input) {
        const float high = (input + kSubnormalGuard - (step + damping) * bandState - lowState) * scale;
        const float band = step * high + bandState;
        const float low = step * band + lowState;
        bandState = step * high + band;
        lowState = step * band + low;
        return pass == Pass::Low ? low : pass == Pass::High ? high : band * damping;
    }

private:
    /// Keeps a tail that dies away out of the slow subnormal numbers.
    static constexpr float kSubnormalGuard = 1e-15f;

    Pass pass;
    float step = 0;
    float damping = 1;
    float scale = 1;
    float bandState = 0;
    float lowState = 0;
};

}  // namespace ll
