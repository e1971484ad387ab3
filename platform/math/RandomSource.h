#pragma once

#include <cstdint>
#include <iterator>

#include "platform/math/Vector.h"

namespace ll {

/// A seeded stream of random numbers, the same on every machine. Play draws from the world's (core/Random.h);
/// content makers and purely visual effects keep their own, so that they never disturb a run.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state(seed) {}

    /// In 0..1, never 1.
    float Value();
    float Range(float low, float high);
    /// From low up to but not including `end`; low when the range is empty.
    int Range(int low, int end);
    bool Chance(float probability) { return Value() < probability; }
    Vec3 InsideUnitSphere();

    /// One element of a list that is not empty.
    auto& Pick(auto& list) { return list[Range(0, static_cast<int>(std::size(list)))]; }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

}  // namespace ll
