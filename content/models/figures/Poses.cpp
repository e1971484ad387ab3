/*
 * Turns whole-figure poses into animation clips with tracks for each joint. AddKey writes one Pose
 * as a key on the joints and solves both legs from where the feet are put; Keyed does so for a
 * list of poses, and Once and Looping wrap it. Stride samples Step for both feet over one cycle
 * and hands the poses to Looping. Keys are appended as they come and not sorted, so the lists have
 * to be in order of time.
 */
#include "content/models/figures/Poses.h"

#include "content/models/figures/Anatomy.h"
#include "platform/math/Rotation.h"

namespace ll::models::figures {
namespace {

AnimationClip::Joint& JointOf(AnimationClip& clip, const std::string& name) {
    const auto found = std::ranges::find(clip.joints, name, &AnimationClip::Joint::name);
    return found != clip.joints.end() ? *found : clip.joints.emplace_back(AnimationClip::Joint{.name = name});
}

void AddKey(AnimationClip& clip, float time, const Pose& pose) {
    const auto turn = [&](const std::string& joint, const Vec3& degrees) {
        JointOf(clip, joint).rotation.keys.push_back({time, degrees});
    };
    JointOf(clip, "Hips").position.keys.push_back({time, pose.shift});
    turn("Hips", pose.hips);
    turn("Chest", pose.chest);
    turn("Head", pose.head);
    turn("Weapon", pose.weapon);
    for (const float side : {-1.0f, 1.0f}) {
        const std::string prefix = side > 0 ? "Right" : "Left";
        const ArmPose& arm = side > 0 ? pose.rightArm : pose.leftArm;
        turn(prefix + "Arm", {-arm.raise, -side * arm.across, side * arm.spread});
        turn(prefix + "Forearm", {-arm.elbow, 0, 0});

        // Thigh, shin and the line from hip to ankle make an isosceles triangle.
        const FootPose& foot = side > 0 ? pose.rightFoot : pose.leftFoot;
        const Vec2 reach{foot.forward - pose.shift.z, 2 * kLegBone + pose.shift.y - foot.lift};
        const float line = std::atan2(reach.x, reach.y) * kRadToDeg;
        // Half the line over one bone is the cosine of the angle: a line of 1.73 bones gives
        // 0.866, so 30 degrees at the hip and 60 at the knee. A foot out of reach is clamped to a
        // straight leg.
        const float bend = std::acos(Clamp01(Length(reach) / (2 * kLegBone))) * kRadToDeg;
        turn(prefix + "Thigh", {-line - bend - pose.hips.x, 0, 0});
        turn(prefix + "Shin", {2 * bend, 0, 0});
        // The pitches of hips, thigh, shin and foot add up to `toeDown` alone, so the sole stays
        // level however the leg bends.
        turn(prefix + "Foot", {line - bend + foot.toeDown, 0, 0});
    }
}

AnimationClipPtr Keyed(float seconds, bool loop, const std::vector<PoseKey>& keys) {
    AnimationClip clip{.length = seconds, .loop = loop};
    for (const auto& [share, pose] : keys) AddKey(clip, share * seconds, pose);
    return std::make_shared<AnimationClip>(std::move(clip));
}

/// At phase 0 the foot comes down in front.
FootPose Step(const Gait& gait, float phase) {
    // Half the ground covered during contact: at 1.4 m/s, with a cycle of 1 s and contact 0.6, it
    // is 0.42 m. Sliding from +0.42 to -0.42 in that time cancels the body's advance.
    const float reach = gait.speed * gait.cycleSeconds * gait.contact / 2;
    if (phase < gait.contact) return {.forward = Lerp(reach, -reach, phase / gait.contact)};
    const float swing = InverseLerp(gait.contact, 1, phase);
    // The heel comes up early, and the foot reaches out low.
    const float arc = std::sin(kPi * std::pow(swing, 0.75f));
    return {Lerp(-reach, reach, SmoothStep(swing)), gait.stepHeight * arc, 70 * arc * (0.75f - swing)};
}

}  // namespace

AnimationClipPtr Once(float seconds, const std::vector<PoseKey>& keys) {
    return Keyed(seconds, false, keys);
}

AnimationClipPtr Looping(float seconds, std::vector<PoseKey> keys) {
    // A neighbour beyond each end lets the motion flow through the seam.
    const PoseKey before{keys.back().share - 1, keys.back().pose};
    // Needs at least two keys. With keys at 0, 0.25 and 0.75, the second returns at 1.25 and the
    // last at -0.25. Both are copied before the list changes, since the insert shifts the indices.
    const PoseKey after{keys[1].share + 1, keys[1].pose};
    keys.push_back({1, keys.front().pose});
    keys.push_back(after);
    keys.insert(keys.begin(), before);
    return Keyed(seconds, true, keys);
}

AnimationClipPtr Stride(const Gait& gait, const Pose& carriage) {
    constexpr int kKeys = 20;
    const float reach = Step(gait, 0).forward;
    // The hips ride low enough for the leg to reach the ground at both ends of the step.
    const float crouch = 2 * kLegBone - std::sqrt(Square(2 * kLegBone) - Square(reach)) + 0.01f;
    const bool runs = gait.contact < 0.5f;

    std::vector<PoseKey> keys;
    for (int key = 0; key < kKeys; ++key) {
        const float phase = static_cast<float>(key) / kKeys;
        const float rightAhead = std::cos(kTwoPi * phase) * Sign(gait.speed);
        const float overFoot = Square(std::cos(kTwoPi * (phase - gait.contact / 2)));
        Pose pose = carriage;
        pose.rightFoot = Step(gait, phase);
        pose.leftFoot = Step(gait, Repeat(phase + 0.5f, 1));
        // A walk rises over the planted foot by 0.6 of the crouch; a run sinks there, from 3 cm
        // above to 3 cm below. The carriage's own height is overwritten, as its foot poses are.
        pose.shift.y = -crouch + (runs ? 0.03f - 0.06f * overFoot : 0.6f * crouch * overFoot);
        const Vec3 twist{0, gait.armSwing * 0.25f * rightAhead, -gait.sway * std::sin(kTwoPi * phase)};
        pose.chest += twist;
        pose.head -= twist * 0.7f;
        pose.leftArm.raise += gait.armSwing * rightAhead;
        pose.rightArm.raise -= gait.armSwing * rightAhead;
        keys.push_back({phase, pose});
    }
    return Looping(gait.cycleSeconds, std::move(keys));
}

}  // namespace ll::models::figures
