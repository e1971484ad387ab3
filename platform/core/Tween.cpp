/*
 * Animates objects by a tick that runs until a duration has passed; Start turns elapsed time into
 * progress for all of them. Glides set a value between the start, read at the call, and the end,
 * so they overwrite other changes to it. Punches add only the change since their last tick, so
 * they combine with other movement and add up to nothing at the end.
 */
#include "platform/core/Tween.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/core/detail/Clock.h"
#include "platform/core/detail/Scheduler.h"

namespace ll {

namespace {

/// Calls `apply` every frame with the progress in 0..1, the last time with exactly 1.
JobId Start(Object& target, float seconds, std::function<void()> onComplete, std::function<void(float)> apply) {
    auto tick = [seconds, elapsed = 0.0, onComplete = std::move(onComplete), apply = std::move(apply)]() mutable {
        elapsed += Time::Delta();
        // A duration of 0 finishes on the first tick, so the division below is not reached.
        const bool finished = elapsed + Clock::kTolerance >= seconds;
        apply(finished ? 1 : static_cast<float>(elapsed / seconds));
        // Comes after apply, so that the callback finds the end value in place.
        if (finished && onComplete) onComplete();
        return !finished;
    };
    return Service<Scheduler>().StartTicker(target, Scheduler::Kind::Tween, std::move(tick));
}

// These go past the end when an ease overshoots, which Lerp and Slerp would not.
template <class Place>
Place Between(const Place& from, const Place& to, float t) {
    // Returns the end itself, since the sum could miss it by a rounding error.
    return t == 1 ? to : from + (to - from) * t;
}

Quat Between(const Quat& from, const Quat& to, float t) {
    return t == 1 ? to : glm::slerp(from, to, t);
}

template <class Value>
JobId Glide(Object& target, void (Object::*set)(const Value&), const Value& from, const Value& to, float seconds,
            TweenOptions options) {
    // The tick holds the object by reference, so it must not run once the object is gone.
    return Start(
        target, seconds, std::move(options.onComplete),
        [&target, set, from, to, ease = options.ease](float t) { (target.*set)(Between(from, to, Eased(ease, t))); });
}

/// The share of a punch that is applied at progress t: out to 1, then to and fro ever less, ending at 0.
float PunchStrength(float t, int swings, float elasticity) {
    // With 10 swings and elasticity 0.5 the turning points are 0, 1, -0.45, 0.8, -0.35 and so on,
    // with 0 at the tenth.
    const auto turningPoint = [&](int swing) {
        if (swing <= 0 || swing >= swings) return 0.0f;
        const float left = 1 - static_cast<float>(swing - 1) / static_cast<float>(swings);
        return swing % 2 == 1 ? left : -left * Clamp01(elasticity);
    };
    // Later swings take longer, so that the kick is sharp and the return soft.
    const float position = std::sqrt(t) * static_cast<float>(swings);
    // With 10 swings, t = 0.01 gives position 1, the first peak, and t = 0.04 gives 2. At t = 1
    // both turning points are 0.
    const int swing = static_cast<int>(position);
    return Lerp(turningPoint(swing), turningPoint(swing + 1), SmoothStep(position - static_cast<float>(swing)));
}

JobId Punch(Object& target, float seconds, PunchOptions options, std::function<void(float before, float now)> shift) {
    // A vibrato of 10 over 0.5 s gives 5 swings. With a single swing every turning point would be
    // 0 and nothing would move.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(options.vibrato) * seconds));
    auto apply = [swings, elasticity = options.elasticity, applied = 0.0f, shift = std::move(shift)](float t) mutable {
        const float strength = PunchStrength(t, swings, elasticity);
        shift(std::exchange(applied, strength), strength);
    };
    return Start(target, seconds, std::move(options.onComplete), std::move(apply));
}

}  // namespace

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;  // a tenth past the end
    t = Clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::OutCubic: return 1 - left * left * left;
        // At t = 0.5 this gives about 1.09, past the end; at t = 1 it is exactly 1.
        case Ease::OutBack: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    }
    // A value without a case eases linearly.
    return t;
}

JobId Tween::Move(Object& target, const Point& to, float seconds, TweenOptions options) {
    return Glide(target, &Object::SetPosition, target.Position(), to, seconds, std::move(options));
}

JobId Tween::LocalMove(Object& target, const Vec3& to, float seconds, TweenOptions options) {
    return Glide(target, &Object::SetLocalPosition, target.LocalPosition(), to, seconds, std::move(options));
}

JobId Tween::Rotate(Object& target, const Quat& to, float seconds, TweenOptions options) {
    return Glide(target, &Object::SetRotation, target.Rotation(), to, seconds, std::move(options));
}

JobId Tween::LocalRotate(Object& target, const Quat& to, float seconds, TweenOptions options) {
    return Glide(target, &Object::SetLocalRotation, target.LocalRotation(), to, seconds, std::move(options));
}

JobId Tween::PunchPosition(Object& target, const Vec3& offset, float seconds, PunchOptions options) {
    return Punch(target, seconds, std::move(options), [&target, offset](float before, float now) {
        // Going from strength 0.5 to 0.3 with an offset of 2 moves the object by -0.4.
        target.SetLocalPosition(target.LocalPosition() + offset * (now - before));
    });
}

JobId Tween::PunchRotation(Object& target, const Vec3& degrees, float seconds, PunchOptions options) {
    return Punch(target, seconds, std::move(options), [&target, degrees](float before, float now) {
        // Euler angles cannot simply be subtracted, so the last tick's turn is undone and the new
        // one applied. They cancel exactly only while nothing else turns the object in between.
        target.SetLocalRotation(target.LocalRotation() * Inverse(Euler(degrees * before)) * Euler(degrees * now));
    });
}

}  // namespace ll
