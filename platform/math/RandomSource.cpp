/*
 * Draws numbers by stepping a 64-bit state and scrambling it, so the order and number of draws
 * decide what follows.
 */
#include "platform/math/RandomSource.h"

namespace ll {

// SplitMix64: neighbouring seeds give unrelated streams.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomSource::Value() {
    // 24 bits fit a float exactly, so the largest result is 1 - 2^-24.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

float RandomSource::Range(float low, float high) {
    return LerpUnclamped(low, high, Value());
}

int RandomSource::Range(int low, int end) {
    if (end <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

Vec3 RandomSource::InsideUnitSphere() {
    while (true) {
        const Vec3 candidate{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Corners of the cube are redrawn, so the number of draws varies.
        if (LengthSquared(candidate) <= 1) return candidate;
    }
}

}  // namespace ll
