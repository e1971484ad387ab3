#include "game/story/Indicator.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace ll {

namespace {

constexpr float kBobHeight = 0.07f;  // m
constexpr double kBobSeconds = 1.4;
constexpr float kBeamGoneWithin = 2.5f;  // m
// Beyond this, arrow and beam grow with the distance and so keep their size on the screen.
constexpr float kTrueSizeWithin = 9;
constexpr float kLargestArrow = 2.5f;
constexpr float kWidestBeam = 14;

}  // namespace

void Indicator::OnLateFrame() {
    Owner().SetPose(Owner().Parent()->Position() + kUp * height, {});
    const Camera* camera = Camera::Main();
    if (!camera) return;

    const float distance = Length(Flat(Owner().Position() - camera->Owner().Position()));
    const float growth = std::max(1.0f, distance / kTrueSizeWithin);
    const auto phase = static_cast<float>(std::fmod(Time::Now() / kBobSeconds, 1.0));
    arrow->SetLocalPose(kUp * (kBobHeight * Square(std::sin(phase * kPi))), Yaw(phase * 90));
    arrow->SetLocalScale(Vec3(std::min(growth, kLargestArrow)));

    const float width = InverseLerp(kBeamGoneWithin, kTrueSizeWithin, distance) * std::min(growth, kWidestBeam);
    beam->SetActive(width > 0);
    if (width > 0) beam->SetLocalScale({width, 1, width});
}

}  // namespace ll
