/*
 * Poses the hands late in the frame from smoothed walking speed and turn rate, and skips frames
 * without elapsed time, which would divide by zero.
 */
#include "game/player/HandsSway.h"

#include "game/player/InputManager.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/FirstPersonCharacter.h"

namespace ll {

void HandsSway::OnLateFrame() {
    constexpr float kSmoothingRate = 10;
    const float delta = Time::Delta();
    if (delta <= 0 || !InputManager::Instance) return;

    pace = Lerp(pace, walker->IsGrounded() ? walker->Speed() : 0, delta * kSmoothingRate);
    phase = Repeat(phase + pace * delta / stride * kTwoPi, kTwoPi);
    const Vec2 turnRate = InputManager::Instance->Look() / delta;
    lag = Lerp(lag, ClampLength(turnRate * trail, largestTrail), delta * kSmoothingRate);

    // The squared cosine dips twice in each swing, once per step, as the hands pass the middle.
    const Vec3 arc{std::sin(phase), -Square(std::cos(phase)), 0};
    Owner().SetLocalPose(arc * swing * pace, Euler(lag.y, -lag.x, 0));
}

}  // namespace ll
