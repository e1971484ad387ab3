#pragma once

#include "platform/core/Component.h"

namespace ll {

/// Shapes the sound of the sources on its object. It is read when a clip begins to be heard.
class AudioFilter : public Component {
public:
    float cutoffFrequency = 5000;  ///< Hz, at pitch 1
    float resonance = 1;           ///< 1 (no peak at the cutoff) .. 10
};

class AudioLowPassFilter : public AudioFilter {};
class AudioHighPassFilter : public AudioFilter {};

}  // namespace ll
