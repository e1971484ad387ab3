/*
 * Defines how figures move, as a few key poses for each clip. Key times are shares of the clip's
 * length, from 0 to 1, and Looping or Once receives them with the length in seconds. Moves on foot
 * mostly derive their poses from the caller's stance through Planted, which keeps the feet, and
 * return to that stance at the end; the two falls end lying down instead. The driver's moves are
 * all variations of Seated.
 */
#include "content/models/figures/Motions.h"

#include "content/models/figures/Anatomy.h"

namespace ll::models::figures {
namespace {

/// The hips' shift when they lie on the ground.
constexpr float kLying = 0.17f - kHipHeight;

/// The stance with its feet where they are, and all above them changed.
Pose Planted(Pose stance, const Vec3& shift, const Vec3& chest, const ArmPose& leftArm, const ArmPose& rightArm) {
    // Hips, feet and weapon stay as the stance has them; shift, chest, head and arms are replaced,
    // not added to.
    stance.shift = shift;
    stance.chest = chest;
    // The head undoes most of the chest's turn, so the figure keeps looking ahead: a chest at 30
    // gives a head at -21. Callers that want the head to go along must set it afterwards.
    stance.head = chest * -0.7f;
    stance.leftArm = leftArm;
    stance.rightArm = rightArm;
    return stance;
}

Pose Glancing(Pose pose, float yaw, float breath) {
    // These are additions, so any stance can breathe and look about. A yaw of 30 turns the head by
    // 30 and the chest by 6.
    pose.head += Vec3{-2 * breath, yaw, 0};
    pose.chest += Vec3{-2.5f * breath, yaw * 0.2f, 0};
    pose.shift.y += 0.006f * breath;
    pose.leftArm.spread += 2 * breath;
    pose.rightArm.spread += 2 * breath;
    return pose;
}

/// A quick wind-up, the blow, and a slow recovery.
AnimationClipPtr Blow(const Pose& stance, float seconds, const Pose& windUp, const Pose& strike) {
    Pose followThrough = strike;
    followThrough.rightArm.raise -= 14;
    followThrough.chest.x += 3;
    // The blow itself takes 0.09 of the length, 90 ms in a clip of one second, against 0.65 for
    // the way back. The stance is reached at 0.85, which leaves a short rest before the next
    // round.
    return Looping(seconds, {{0, stance}, {0.11f, windUp}, {0.2f, strike}, {0.4f, followThrough}, {0.85f, stance}});
}

AnimationClipPtr ThereAndBack(const Pose& stance, float seconds, const Pose& held) {
    // The held pose lasts from 0.25 to 0.65 of the length; in a clip of 1.4 s that is from 0.35 s
    // to 0.91 s.
    return Once(seconds, {{0, stance}, {0.25f, held}, {0.65f, held}, {1, stance}});
}

}  // namespace

Pose Prowling(float stoop) {
    // A straight leg of 0.84 m set 0.13 m ahead reaches only about 0.83 m down, so lowering the
    // hips by 0.035 leaves the knees a slight bend.
    Pose pose = Planted({}, {0, -0.035f, 0}, {stoop, 0, 0}, {stoop * 0.8f, 13, 22}, {stoop * 0.8f, 13, 30});
    pose.leftFoot.forward = 0.13f;
    pose.rightFoot.forward = -0.13f;
    return pose;
}

Pose OnGuard() {
    // Only the feet of Prowling survive, since Planted replaces everything that the stoop affects.
    return Planted(Prowling(0), {0, -0.09f, 0}, {12, 12, 0}, {40, 12, 85, 15}, {20, 16, 80});
}

Pose Seated() {
    constexpr float kAboveCushion = 0.1f;
    constexpr ArmPose kOnWheel{36, 0, 46, 7};
    constexpr FootPose kOnPedal{0.7f, -0.22f, -30};
    // The shift counts from the standing hips at 0.93 m, so -0.83 puts them 0.1 m above the
    // figure's origin. The head cancels the chest's backward lean.
    return {.shift = {0, kAboveCushion - kHipHeight, 0},
            .chest = {-6, 0, 0},
            .head = {6, 0, 0},
            .leftArm = kOnWheel,
            .rightArm = kOnWheel,
            .leftFoot = kOnPedal,
            .rightFoot = kOnPedal};
}

AnimationClipPtr Idle(const Pose& stance, float seconds) {
    // Breath alternates between 0 and 1 while the gaze goes to one side and then the other. No key
    // stands at 1: the return to the first pose is left to Looping.
    return Looping(seconds, {{0, stance},
                             {0.16f, Glancing(stance, 0, 1)},
                             {0.3f, Glancing(stance, 28, 0)},
                             {0.46f, Glancing(stance, 30, 1)},
                             {0.64f, Glancing(stance, -22, 0)},
                             {0.82f, Glancing(stance, -24, 1)}});
}

AnimationClipPtr Talk() {
    // The default shift is passed on because Planted would overwrite it with whatever it is given.
    const Vec3 standing = Pose{}.shift;
    Pose nodding = Planted({}, standing, {3, -7, 0}, {5, 10, 25}, {30, 12, 60, -10});
    // Planted has tilted the head to -2.1 against the chest; a nod needs it to go down with the
    // chest instead.
    nodding.head.x = 8;
    return Looping(3.6f, {{0, Planted({}, standing, {0, -4, 0}, {0, 9, 15}, {15, 10, 85, -20})},
                          {0.18f, nodding},
                          {0.36f, Planted({}, standing, {-2, 0, 2}, {12, 14, 80, -30}, {12, 14, 80, -30})},
                          {0.56f, Planted({}, standing, {2, 7, 0}, {28, 12, 62, -8}, {4, 9, 35})},
                          {0.78f, nodding}});
}

AnimationClipPtr Loitering(float seconds) {
    const ArmPose hanging{-4, 9, 20};
    const ArmPose onHip{-18, 42, 105, -12};
    const auto leaning = [&](float side, const ArmPose& left, const ArmPose& right, float glance) {
        // Side is 1 or -1 for the leg that bears the weight, and 0 for neither. The rolls of hips,
        // chest and head are -4, 3 and 1 times the side, which add up to 0 and keep the head
        // level.
        Pose pose{.shift = {0.035f * side, -0.012f, 0}, .hips = {0, 0, -4 * side}, .leftArm = left, .rightArm = right};
        pose.chest = {-1, glance * 0.25f, 3 * side};
        pose.head = {2, glance, 1 * side};
        // The foot that carries no weight rests a little ahead, on its toe.
        FootPose& idle = side > 0 ? pose.leftFoot : pose.rightFoot;
        idle = {0.08f, 0.015f, 8};
        return pose;
    };
    Pose step = leaning(0, hanging, hanging, 0);
    // A side of 0 has put the right foot at rest; here it is lifted 0.07 instead, for the moment
    // when the weight changes over.
    step.rightFoot = {0.04f, 0.07f, 6};
    const Pose even{.leftArm = hanging, .rightArm = hanging};
    // Looping's clip is copied so that a joint can be added to it below.
    auto clip = std::make_shared<AnimationClip>(*Looping(seconds, {{0, even},
                                                                   {0.1f, leaning(1, hanging, hanging, -8)},
                                                                   {0.24f, leaning(1, hanging, onHip, 26)},
                                                                   {0.36f, leaning(1, hanging, onHip, 20)},
                                                                   {0.44f, step},
                                                                   {0.5f, leaning(-1, hanging, hanging, -10)},
                                                                   {0.66f, leaning(-1, onHip, hanging, -30)},
                                                                   {0.78f, leaning(-1, onHip, hanging, 4)},
                                                                   {0.86f, step},
                                                                   {0.93f, leaning(0, hanging, hanging, 6)}}));
    // The turn, on the figure's own object, in time with the steps.
    const float t = seconds;
    // Unlike the poses above, these keys are in seconds, hence the factor t. The turns span the
    // steps at 0.44 and 0.86: in a clip of 10 s the figure turns from 4.2 s to 4.7 s and back from
    // 8.4 s to 8.9 s. It ends at 0 as it began, so the loop does not jump.
    clip->joints.push_back({.name = "",
                            .rotation = {.keys = {{0, {0, 0, 0}},
                                                  {0.42f * t, {0, 0, 0}},
                                                  {0.47f * t, {0, 24, 0}},
                                                  {0.84f * t, {0, 24, 0}},
                                                  {0.89f * t, {0, 0, 0}},
                                                  {t, {0, 0, 0}}}}});
    return clip;
}

AnimationClipPtr OverheadBlow(const Pose& stance, float seconds) {
    // The weight moves from 0.07 behind to 0.16 ahead while the right arm comes down from 150 to
    // 78; Blow then lets it sink on to 64.
    return Blow(stance, seconds, Planted(stance, {0, -0.04f, -0.07f}, {-12, 22, 0}, {55, 25, 45}, {150, 14, 55}),
                Planted(stance, {0, -0.15f, 0.16f}, {30, -22, 0}, {-15, 28, 45}, {78, 0, 4, -6}));
}

AnimationClipPtr SideSwipe(const Pose& stance, float seconds) {
    // The sweep comes mostly from the chest, which turns from 42 to -34, and from the right arm
    // crossing from -55 to 4.
    return Blow(stance, seconds, Planted(stance, {0, -0.06f, -0.05f}, {0, 42, 0}, {60, 15, 50}, {105, 20, 60, -55}),
                Planted(stance, {0, -0.12f, 0.14f}, {20, -34, 0}, {-10, 30, 50}, {74, 0, 8, 4}));
}

AnimationClipPtr Lunge(const Pose& stance, float seconds) {
    Pose strike = Planted(stance, {0, -0.19f, 0.26f}, {34, -28, 0}, {-30, 25, 30}, {100, 0, 6, -16});
    // The left foot steps out under the hips, which go 0.26 forward. Blow copies the strike for
    // its follow-through, so the foot stays out until the stance returns.
    strike.leftFoot.forward = 0.5f;
    return Blow(stance, seconds, Planted(stance, {0, -0.13f, -0.08f}, {10, 30, 0}, {70, 15, 50}, {125, 25, 95, -25}),
                strike);
}

AnimationClipPtr Flinch(const Pose& stance, float twist) {
    // Thrown back at once and held there a while, so that it shows even at a few frames a second.
    Pose struck = Planted(stance, {0, -0.07f, -0.14f}, {-24, twist, twist * 0.4f}, {50, 30, 85}, {-12, 38, 25});
    // Set by hand, since Planted would have tipped the head forward by 16.8 against the chest. The
    // sign of twist decides the side to which both turn.
    struck.head = {-26, twist * 1.3f, 0};
    struck.rightFoot.forward = -0.24f;
    Pose recovering = struck;
    recovering.chest.x += 8;
    recovering.head.x += 10;
    // The figure is fully thrown back after 0.072 s and has only eased a little by 0.3 s.
    return Once(0.6f, {{0, stance}, {0.12f, struck}, {0.5f, recovering}, {1, stance}});
}

AnimationClipPtr FallBack(const Pose& stance) {
    Pose reeling = Planted(stance, {0, -0.1f, -0.16f}, {-22, 12, 0}, {60, 35, 40}, {70, 40, 30});
    // The head falls back with the chest here, where Planted would have held it up.
    reeling.head.x = -22;
    Pose sitting = Planted(stance, {0, -0.58f, -0.5f}, {14, 0, 0}, {65, 30, 25}, {55, 35, 25});
    sitting.hips.x = -42;
    // Built from scratch and not from the stance, so the body comes to rest the same way whatever
    // it was doing. The shift leaves the hips 0.17 m above the ground.
    const Pose lying{.shift = {0, kLying, -0.62f},
                     .hips = {-86, 0, 0},
                     .head = {-8, 35, 0},
                     // One hand fallen on the belly, the other by his side, where the weapon has tipped over.
                     .leftArm = {30, 8, 100, 45},
                     .rightArm = {-16, 16, 12},
                     .leftFoot = {0.08f, 0, -15},
                     .rightFoot = {0.21f, 0.02f, -65},
                     .weapon = {0, 90, 0}};
    Pose bouncing = lying;
    bouncing.chest.x = 9;
    bouncing.leftArm.raise = bouncing.rightArm.raise = 12;
    // The body lands at 0.82 s, jolts at 0.96 s and settles again. The last key is the lying pose,
    // so nothing brings the figure back to its feet.
    return Once(1.2f, {{0, stance}, {0.2f, reeling}, {0.5f, sitting}, {0.68f, lying}, {0.8f, bouncing}, {1, lying}});
}

AnimationClipPtr FallForward(const Pose& stance) {
    const Pose clutching = Planted(stance, {0, -0.12f, -0.04f}, {28, 0, 0}, {25, 5, 95, 45}, {10, 20, 30});
    const FootPose tucked{-0.3f, 0.06f, 95};
    // Lowered by 0.42, the length of a thigh, the hips are at 0.51 m, which leaves upright thighs
    // with the knees 0.09 m above the ground.
    const Pose kneeling{.shift = {0, -0.42f, 0.08f},
                        .hips = {10, 0, 0},
                        .chest = {18, 0, 0},
                        .head = {22, 0, 0},
                        .leftArm = {25, 12, 30},
                        .rightArm = {25, 14, 20},
                        .leftFoot = tucked,
                        .rightFoot = tucked};
    const FootPose stretched{-0.35f, 0.04f, 150};
    // Face down, so the hips pitch the other way from FallBack, the body goes forward, and the
    // head is turned 65 aside.
    const Pose lying{.shift = {0, kLying, 0.5f},
                     .hips = {88, 0, 0},
                     .head = {-6, 65, 0},
                     .leftArm = {6, 18, 12},
                     .rightArm = {4, 14, 8},
                     .leftFoot = stretched,
                     .rightFoot = stretched,
                     .weapon = {-30, 90, 0}};
    return Once(1.1f, {{0, stance}, {0.18f, clutching}, {0.45f, kneeling}, {0.76f, lying}, {1, lying}});
}

AnimationClipPtr Roar(const Pose& stance) {
    Pose roaring = Planted(stance, {0, -0.06f, 0.03f}, {-16, 0, 0}, {70, 70, 80}, {70, 70, 80});
    // The head goes back with the chest, replacing the forward tilt of 11.2 from Planted.
    roaring.head.x = -16;
    return ThereAndBack(stance, 1.4f, roaring);
}

AnimationClipPtr Leap(const Pose& stance) {
    const Pose crouching = Planted(stance, {0, -0.26f, -0.05f}, {28, 0, 0}, {-25, 14, 25}, {-25, 14, 25});
    Pose flying = Planted(stance, {0, 0.42f, 0}, {4, 0, 0}, {110, 25, 35}, {110, 25, 35});
    // The feet rise further than the hips, 0.65 and 0.55 against 0.42, so the legs are drawn up in
    // the air. The clip itself only goes up and down; it carries the figure no distance forward.
    flying.leftFoot = {0.15f, 0.65f, 25};
    flying.rightFoot = {-0.15f, 0.55f, 40};
    return Once(0.95f, {{0, stance}, {0.18f, crouching}, {0.48f, flying}, {0.78f, crouching}, {1, stance}});
}

AnimationClipPtr Duck(const Pose& stance) {
    return ThereAndBack(stance, 1, Planted(stance, {0, -0.42f, -0.14f}, {42, 0, 0}, {70, 15, 100}, {70, 15, 90}));
}

AnimationClipPtr Parry(const Pose& stance) {
    return ThereAndBack(stance, 0.9f,
                        Planted(stance, {0, -0.12f, -0.07f}, {8, 0, 0}, {85, 5, 100, 28}, {85, 5, 100, 28}));
}

AnimationClipPtr Steer() {
    const auto turned = [](float lock) {
        Pose pose = Seated();
        pose.leftArm.raise += 15 * lock;
        pose.rightArm.raise -= 15 * lock;
        // Both hands close in by the same amount whichever way the wheel turns. At a lock of 0
        // this is the 7 that Seated has, so the middle of the clip is the plain driving pose.
        pose.leftArm.across = pose.rightArm.across = 7 + 10 * std::abs(lock);
        pose.chest.z = -3 * lock;
        pose.head.y = 16 * lock;
        return pose;
    };
    // Time stands for the lock here: 0 s is full lock one way, 0.5 s is straight ahead and 1 s is
    // full lock the other way.
    return Once(1, {{0, turned(-1)}, {0.5f, turned(0)}, {1, turned(1)}});
}

AnimationClipPtr ShiftGear() {
    Pose reaching = Seated();
    reaching.rightArm = {18, 14, 30};
    Pose pulled = Seated();
    pulled.rightArm = {-8, 14, 55};
    // The hand is at the lever from the first key, waits there for 0.16 s and then pulls. No key
    // has it on the wheel, so the clip holds no way there or back.
    return Once(0.4f, {{0, reaching}, {0.4f, reaching}, {1, pulled}});
}

AnimationClipPtr Brace() {
    Pose thrown = Seated();
    thrown.chest.x = 16;
    thrown.head.x = 18;
    thrown.leftArm = thrown.rightArm = {34, 10, 95, 7};
    // It starts already thrown forward, with no run-up, holds that for 0.2 s and is back in the
    // driving pose at 0.5 s.
    return Once(0.5f, {{0, thrown}, {0.4f, thrown}, {1, Seated()}});
}

AnimationClipPtr LookBack() {
    Pose turned = Seated();
    turned.chest.y = 38;
    turned.head.y = 75;
    turned.leftArm.across = -22;
    turned.rightArm = {-10, 60, 40};
    // A single key makes this a held pose. The left hand stays raised as for the wheel, while the
    // chest and the head share the turn.
    return Once(1, {{0, turned}});
}

}  // namespace ll::models::figures
