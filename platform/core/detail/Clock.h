#pragma once

#include <cstdint>

namespace ll {

/// The state behind ll::Time.
struct Clock {
    /// Absorbs the rounding between a float duration and the frames that add up to it.
    static constexpr double kTolerance = 1e-6;

    double now = 0;
    double unscaledNow = 0;
    double stepNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float stepSize = 0.02f;
    bool inStep = false;
    int targetFrameRate = 0;
    std::uint64_t frame = 0;

    void BeginFrame(double seconds);
    /// Moves on to the next physics step when this frame has reached it.
    bool TakeStep();
};

}  // namespace ll
