#pragma once

#include <functional>

#include "platform/core/Object.h"

namespace ll {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutCubic, OutBack };

/// Maps progress 0..1 onto the eased progress.
float Eased(Ease ease, float t);

struct TweenOptions {
    Ease ease = Ease::OutQuad;
    /// Runs when the tween reaches its end; not when it is stopped or its object is destroyed.
    std::function<void()> onComplete = {};
};

struct PunchOptions {
    /// Swings a second.
    int vibrato = 10;
    /// How far each swing goes past the start, from 0 (not at all) to 1 (as far as it went out).
    float elasticity = 1;
    std::function<void()> onComplete = {};
};

/// Tweens start from the pose at the call and run in scaled time. They go on while their object is inactive and end
/// when it is destroyed. Component::Stop ends one early.
namespace Tween {

JobId Move(Object& target, const Point& to, float seconds, TweenOptions options = {});
JobId LocalMove(Object& target, const Vec3& to, float seconds, TweenOptions options = {});
/// Rotations take the short way round.
JobId Rotate(Object& target, const Quat& to, float seconds, TweenOptions options = {});
JobId LocalRotate(Object& target, const Quat& to, float seconds, TweenOptions options = {});

/// A kick of the local pose that swings out and dies away. Punches add up, and each takes back all it added.
JobId PunchPosition(Object& target, const Vec3& offset, float seconds, PunchOptions options = {});
JobId PunchRotation(Object& target, const Vec3& degrees, float seconds, PunchOptions options = {});

}  // namespace Tween

}  // namespace ll
