/*
 * Places the camera each frame at its start position plus an offset, so the sway does not build up
 * into drift. OnStart must record that position before OnFrame uses it.
 */
#include "game/shell/MenuCameraMovement.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace ll {

void MenuCameraMovement::OnStart() {
    originalPosition = Owner().Position();
}

void MenuCameraMovement::OnFrame() {
    timeCounter += Time::Delta() * speed;
    const Vec2 offset = Sway() * amplitude;
    Owner().SetPosition(*originalPosition + Vec3{moveX ? offset.x : 0, moveY ? offset.y : 0, 0});
}

void MenuCameraMovement::OnDisable() {
    // Without a recorded start there is nothing to go back to.
    if (originalPosition) Owner().SetPosition(*originalPosition);
}

Vec2 MenuCameraMovement::Sway() const {
    if (!useNoise) return {std::sin(timeCounter), std::cos(timeCounter)};
    const float phase = timeCounter * noiseScale;
    // Stretches noise from 0..1 to -1..1, so 0.75 becomes 0.5.
    return Vec2{PerlinNoise(phase, 0), PerlinNoise(0, phase)} * 2.0f - 1.0f;
}

}  // namespace ll
