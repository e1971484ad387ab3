#pragma once

#include <initializer_list>
#include <vector>

namespace ll {

/// A function through keys, joined by cubic Hermite pieces and level beyond the first and the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;

        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);

    /// Straight lines from key to key; the keys' slopes are ignored.
    static Curve Linear(std::initializer_list<Key> keys);

    /// Keeps the keys in order of time. A key at a time that already has one is ignored.
    void AddKey(const Key& key);
    const std::vector<Key>& Keys() const { return keys; }

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> keys;
};

}  // namespace ll
