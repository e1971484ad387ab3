#pragma once

#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Object.h"

namespace ll {

/// The objects that a controller's clips move, with the poses they were built in.
class Skeleton {
public:
    /// A joint's departure from rest.
    struct Offset {
        Vec3 position;
        Quat rotation;
        Vec3 growth;
    };
    /// One offset a joint.
    using Pose = std::vector<Offset>;

    /// A joint that a clip names and the figure lacks is left out.
    Skeleton(Object& root, const AnimatorController& controller);

    /// The pose of a state's clip at a time in seconds.
    void Sample(std::size_t state, float time, Pose& pose) const;
    static void Blend(const Pose& from, float weightOfTo, Pose& to);
    /// Writes only the parts of each joint's pose that some clip moves.
    void Apply(const Pose& pose) const;
    void ReturnToRest() const { Apply(Pose(joints.size())); }

private:
    struct Joint {
        Ref<Object> object;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
        bool moves = false;
        bool turns = false;
        bool grows = false;
    };

    struct Binding {
        const AnimationClip::Joint* tracks;
        std::size_t joint;
    };

    Binding Bind(Object& object, const AnimationClip::Joint& tracks);

    std::vector<Joint> joints;
    std::vector<std::vector<Binding>> bindingsByState;
};

}  // namespace ll
