#pragma once

#include <limits>

#include "platform/math/Rotation.h"

namespace ll {

/// An axis-aligned box. It starts empty and grows around what it is given.
template <class Corner>
struct BasicBounds {
    static constexpr float kFar = std::numeric_limits<float>::max();

    Corner min{kFar, kFar, kFar};
    Corner max{-kFar, -kFar, -kFar};

    static BasicBounds Around(const Corner& center, const Vec3& size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }

    bool IsEmpty() const { return min.x > max.x; }
    /// An empty box has no size and lies at the origin.
    Vec3 Size() const { return IsEmpty() ? Vec3{} : max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    Corner Center() const { return IsEmpty() ? Corner{} : min + Extents(); }

    bool Contains(const Corner& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }

    void Encapsulate(const Corner& p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }

    void Encapsulate(const BasicBounds& other) {
        if (other.IsEmpty()) return;
        Encapsulate(other.min);
        Encapsulate(other.max);
    }
};

/// In an object's or a mesh's own space.
using Bounds = BasicBounds<Vec3>;
using WorldBounds = BasicBounds<Point>;

/// The smallest world box around `local` once that is scaled, turned and placed.
WorldBounds ToWorld(const Bounds& local, const Point& position, const Quat& rotation, const Vec3& scale);

}  // namespace ll
