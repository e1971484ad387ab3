#pragma once

#include "platform/core/Component.h"

namespace ll {

/// Shapes the sound of the sources on its object. Meant to be set once: each change filters the clip anew.
class AudioFilter : public Component {
public:
    float cutoffFrequency = 5000;  ///< Hz
    float resonance = 1;           ///< 1 (no peak at the cutoff) .. 10

    void OnEnable() override;
    void OnDisable() override;
};

class AudioLowPassFilter : public AudioFilter {};
class AudioHighPassFilter : public AudioFilter {};

}  // namespace ll
