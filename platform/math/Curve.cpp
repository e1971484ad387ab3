/*
 * Builds and samples a curve whose keys are kept sorted and at distinct times by AddKey. Evaluate
 * relies on both for its binary search and for a span that is not zero.
 */
#include "platform/math/Curve.h"

#include "platform/math/Scalar.h"

namespace ll {

Curve::Curve(std::initializer_list<Key> initialKeys) {
    for (const Key& key : initialKeys) AddKey(key);
}

Curve Curve::Linear(std::initializer_list<Key> keys) {
    Curve curve(keys);
    for (std::size_t i = 1; i < curve.keys.size(); ++i) {
        Key& from = curve.keys[i - 1];
        Key& to = curve.keys[i];
        from.outSlope = to.inSlope = (to.value - from.value) / (to.time - from.time);
    }
    return curve;
}

void Curve::AddKey(const Key& key) {
    const auto place = std::ranges::lower_bound(keys, key.time, {}, &Key::time);
    if (place == keys.end() || place->time != key.time) keys.insert(place, key);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float u = (time - from.time) / span;
    // Adds the slopes' share. Keys (0, 0) and (2, 2) with slopes 1 give 0.3125 + 0.1875 = 0.5 at
    // time 0.5.
    const float bulge = span * u * (1 - u) * (from.outSlope * (1 - u) - next->inSlope * u);
    return LerpUnclamped(from.value, next->value, SmoothStep(u)) + bulge;
}

}  // namespace ll
