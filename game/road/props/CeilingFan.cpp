/*
 * Turns its object by a fixed step each frame while switched on.
 */
#include "game/road/props/CeilingFan.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"

namespace ll {

void CeilingFan::UseObject() {
    isActive = !isActive;
    // The switch has already flipped, so a silent fan still turns.
    if (!fanSound) return;
    if (isActive) {
        fanSound->Play();
    } else {
        fanSound->Stop();
    }
}

void CeilingFan::OnFrame() {
    if (isActive) Owner().SetLocalRotation(Owner().LocalRotation() * Euler(rotateSpeed));
}

}  // namespace ll
