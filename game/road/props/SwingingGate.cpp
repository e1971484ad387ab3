/*
 * Watches the bar each frame and, once it is inactive, swings the leaves open a single time.
 */
#include "game/road/props/SwingingGate.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Tween.h"

namespace ll {

void SwingingGate::OnFrame() {
    // Only the bar's own switch counts, not its parents'; an unset bar keeps the gate shut.
    if (opening || !bar || bar->IsActiveSelf()) return;
    opening = true;
    for (const Leaf& leaf : leaves) {
        if (leaf.object)
            Tween::LocalRotate(*leaf.object, Yaw(leaf.sign * openYaw), swingSeconds, {.ease = Ease::InOutSine});
    }
    if (creak) creak->Play();
}

}  // namespace ll
