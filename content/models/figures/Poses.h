#pragma once

#include "platform/animation/AnimationClip.h"

namespace ll::models::figures {

/// In degrees, alike for both sides.
struct ArmPose {
    float raise = 0;   ///< forwards and up
    float spread = 7;  ///< away from the body
    float elbow = 12;
    float across = 0;  ///< swung about the spine, towards the other side
};

/// Where a foot is put, in metres from where it stands at rest. The leg bends to reach it.
struct FootPose {
    float forward = 0;
    float lift = 0;
    float toeDown = 0;  ///< degrees
};

/// The whole figure at one moment. Angles are Euler degrees: positive pitch leans forward.
struct Pose {
    Vec3 shift{0, -0.005f, 0};  ///< of the hips, m
    Vec3 hips;
    Vec3 chest;
    Vec3 head;
    ArmPose leftArm;
    ArmPose rightArm;
    FootPose leftFoot;
    FootPose rightFoot;
    Vec3 weapon;  ///< its turn in the right fist, about the grip
};

struct PoseKey {
    float share;  ///< of the clip, 0..1
    Pose pose;
};

AnimationClipPtr Once(float seconds, const std::vector<PoseKey>& keys);
/// The first key is at 0, and the last leads back to it.
AnimationClipPtr Looping(float seconds, std::vector<PoseKey> keys);

struct Gait {
    float speed;         ///< m/s over the ground; negative goes backwards
    float cycleSeconds;  ///< two steps
    float contact;       ///< the share of the cycle for which a foot is down; below a half it is a run
    float stepHeight;    ///< m
    float armSwing;      ///< degrees
    float sway;          ///< degrees of roll
};

/// A walk or a run whose planted foot stays where it is on the ground. `carriage` is the upper body's pose.
AnimationClipPtr Stride(const Gait& gait, const Pose& carriage);

}  // namespace ll::models::figures
