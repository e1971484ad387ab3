#pragma once

#include "platform/core/Object.h"

namespace ll::hud {

/// A round scale that runs clockwise from the lower left to the lower right.
struct DialScale {
    static constexpr float kSweep = 240;  ///< degrees

    float fullScale = 8000;  ///< the value at its end
    int divisions = 8;
    float labelUnit = 1000;  ///< the value of a printed 1
    float redFrom = 0;       ///< 0 for no red zone

    float DegreesPerUnit() const { return kSweep / fullScale; }
};

/// Draws the scale on a square widget and returns the needle, at zero. The needle keeps clear of a hub of this share of
/// the radius.
Object& AddDial(Object& face, const DialScale& scale, float hubShare = 0);

}  // namespace ll::hud
