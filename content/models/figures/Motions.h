#pragma once

#include "content/models/figures/Poses.h"

/// The keyframed clips. Those that take a stance begin and end in it.
namespace ll::models::figures {

/// Stooped forward by so many degrees, the eyes still level, the weapon carried low.
Pose Prowling(float stoop);
/// Knees bent and fists up.
Pose OnGuard();
/// On a seat at the origin, hands on the wheel.
Pose Seated();

/// Breathes and looks about.
AnimationClipPtr Idle(const Pose& stance, float seconds);
AnimationClipPtr Talk();
/// Stands about for the length of the clip: shifts the weight from foot to foot, puts a hand on the hip, looks
/// round, and once turns the whole figure a little, with a step, to look the other way for a while.
AnimationClipPtr Loitering(float seconds);

AnimationClipPtr OverheadBlow(const Pose& stance, float seconds);
AnimationClipPtr SideSwipe(const Pose& stance, float seconds);
AnimationClipPtr Lunge(const Pose& stance, float seconds);
/// `twist` in degrees.
AnimationClipPtr Flinch(const Pose& stance, float twist);
AnimationClipPtr FallBack(const Pose& stance);
AnimationClipPtr FallForward(const Pose& stance);

AnimationClipPtr Roar(const Pose& stance);
AnimationClipPtr Leap(const Pose& stance);
AnimationClipPtr Duck(const Pose& stance);
AnimationClipPtr Parry(const Pose& stance);

/// From full left to full right.
AnimationClipPtr Steer();
AnimationClipPtr ShiftGear();
AnimationClipPtr Brace();
AnimationClipPtr LookBack();

}  // namespace ll::models::figures
