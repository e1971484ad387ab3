#pragma once

#include <span>

#include "platform/math/Vector.h"

namespace ll {

/// Finds the point a given distance along a chain of straight legs, which are handed over one at a time.
class PathWalk {
public:
    PathWalk(const Point& start, float distance) : here(start), left(distance) {}

    /// Walks toward the next corner; true once the distance is used up.
    bool Reaches(const Point& corner) {
        const float length = Distance(here, corner);
        if (length >= left) {
            if (length > 0) here = Lerp(here, corner, left / length);
            left = 0;
            return true;
        }
        here = corner;
        left -= length;
        return false;
    }

    /// Walks on by these corners, and ends at the last when they are too few.
    const Point& Follow(std::span<const Point> corners) {
        for (const Point& corner : corners) {
            if (Reaches(corner)) break;
        }
        return here;
    }

    const Point& Position() const { return here; }
    float Left() const { return left; }

private:
    Point here;
    float left;
};

}  // namespace ll
