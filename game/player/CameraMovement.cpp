/*
 * The first camera becomes the shared instance and a later one destroys its whole object; shakes
 * move it sideways and vertically, not in depth.
 */
#include "game/player/CameraMovement.h"

#include "platform/core/Tween.h"

namespace ll {

void CameraMovement::OnCreate() {
    if (Instance) {
        Owner().Destroy();
    } else {
        Instance = this;
    }
}

void CameraMovement::ShakeCamera(float duration, float strength) {
    Tween::PunchPosition(Owner(), {strength, strength, 0}, duration, {.vibrato = 10, .elasticity = 1});
}

}  // namespace ll
