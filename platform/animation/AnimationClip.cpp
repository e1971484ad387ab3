/*
 * Evaluates keyframed vectors as a cubic curve. A slope is worked out at each of the two keys
 * around the requested time, and the curve between them is bent to meet both slopes.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace ll {
namespace {

using Keys = std::vector<VectorTrack::Key>;

Vec3 SlopeBetween(const VectorTrack::Key& from, const VectorTrack::Key& to) {
    // Two keys at the same time would divide by zero, so they count as level.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : Vec3{};
}

/// The harmonic mean of the slopes on both sides, and level at a turning point: that is what rules out overshoot.
Vec3 SlopeAt(const Keys& keys, std::size_t index) {
    if (index == 0 || index + 1 == keys.size()) return {};
    const Vec3 before = SlopeBetween(keys[index - 1], keys[index]);
    const Vec3 after = SlopeBetween(keys[index], keys[index + 1]);
    Vec3 slope;
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5, below their plain average of 2. Opposite signs
        // leave the axis at zero.
        if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return slope;
}

}  // namespace

Vec3 VectorTrack::Evaluate(float time) const {
    if (keys.empty()) return {};
    // Finds the first key strictly later than time, so the span below is above zero and a time
    // exactly on a key gives t = 0.
    const std::size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;

    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const Vec3 bend = SlopeAt(keys, next - 1) * (1 - t) - SlopeAt(keys, next) * t;
    return Lerp(from.value, to.value, SmoothStep(t)) + bend * (span * t * (1 - t));
}

}  // namespace ll
