/*
 * Keeps a marker upright above its parent and redraws its arrow and beam each frame from the main
 * camera's flat distance. Without a camera only the marker's own pose is updated.
 */
#include "game/story/Indicator.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace ll {

namespace {

constexpr float kBobHeight = 0.07f;  // m
constexpr double kBobSeconds = 1.4;
constexpr float kBeamGoneWithin = 2.5f;  // m
// Beyond these distances arrow and beam grow, and so keep their size on the screen.
constexpr float kArrowTrueWithin = 3;
constexpr float kBeamTrueWithin = 10;
constexpr float kLargestArrow = 4;
constexpr float kWidestBeam = 12;

}  // namespace

void Indicator::OnLateFrame() {
    Owner().SetPose(Owner().Parent()->Position() + kUp * height, {});
    const Camera* camera = Camera::Main();
    if (!camera) return;

    const Vec3 sight = Flat(Owner().Position() - camera->Owner().Position());
    const float distance = Length(sight);
    // The remainder is taken in double, so a long running time costs no smoothness.
    const auto phase = static_cast<float>(std::fmod(Time::Now() / kBobSeconds, 1.0));
    const float size = Clamp(distance / kArrowTrueWithin, 1, kLargestArrow);
    // The squared sine is 0 at both ends of a cycle, so the bob repeats without a jump.
    arrow->SetLocalPose(kUp * (size * kBobHeight * Square(std::sin(phase * kPi))), Yaw(phase * 90));
    arrow->SetLocalScale(Vec3(size));

    // At 6.25 m the first factor is 0.5 and the second 1, so the beam has half its width.
    const float width =
        InverseLerp(kBeamGoneWithin, kBeamTrueWithin, distance) * Clamp(distance / kBeamTrueWithin, 1, kWidestBeam);
    beam->SetActive(width > 0);
    beam->SetLocalRotation(LookRotation(sight));
    if (width > 0) beam->SetLocalScale({width, 1, 1});
}

}  // namespace ll
