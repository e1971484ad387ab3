#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Curve.h"
#include "platform/math/Vector.h"

namespace ll {

class Object;

/// A vector through time, on a smooth line through its keys that never overshoots them.
struct VectorTrack {
    struct Key {
        float time = 0;  ///< s
        Vec3 value;
    };

    std::vector<Key> keys;  ///< in order of time

    /// Level beyond the first and the last key; zero without keys.
    Vec3 Evaluate(float time) const;
};

/// Keyframed motion. Joints move relative to the pose they were built in, so one clip fits figures of any build.
struct AnimationClip {
    struct Joint {
        std::string name;      ///< of an object at any depth below the animator's; empty for the animator's own
        VectorTrack rotation;  ///< Euler degrees
        VectorTrack position;  ///< m, in the parent's space
        VectorTrack growth;    ///< added to a scale factor of 1
    };

    /// Drives any other value. It is handed the animator's object, and is not blended between states.
    struct Property {
        Curve curve;
        std::function<void(Object& animated, float value)> apply;
    };

    float length = 1;  ///< s
    bool loop = false;
    std::vector<Joint> joints;
    std::vector<Property> properties;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace ll
