/*
 * Toggles furniture between two poses and plays the matching sound. The base class keeps the state
 * and the running motion, while the subclasses decide whether a pose is a position or a set of
 * angles and which common sound goes with it.
 */
#include "game/road/props/OpenShelf.h"

#include "game/shell/SoundManager.h"
#include "platform/core/Tween.h"

namespace ll {

void OpenShelf::OpenDoor() {
    constexpr float kSeconds = 1;
    isOpened = !isOpened;
    // A use in mid-motion must end the old tween first, or two would pull the object towards
    // opposite poses.
    Stop(motion);
    motion = TweenTo(isOpened ? openPosition : closePosition, kSeconds);
    if (isOpened) {
        PlayOpenSound();
    } else {
        PlayCloseSound();
    }
}

void OpenShelf::PlayOpenSound() const {
    if (!SoundManager::Instance) return;
    // Each clip falls back by itself: with only openSound set, opening is unique and closing uses
    // the common sound.
    if (isUniqueSound && openSound) {
        SoundManager::Instance->PlayUniqueSoundOpen(openSound);
    } else {
        PlayCommonSound(true);
    }
}

void OpenShelf::PlayCloseSound() const {
    if (!SoundManager::Instance) return;
    if (isUniqueSound && closeSound) {
        SoundManager::Instance->PlayUniqueSoundClose(closeSound);
    } else {
        PlayCommonSound(false);
    }
}

JobId OpenShelfMove::TweenTo(const Vec3& position, float seconds) {
    return Tween::LocalMove(Owner(), position, seconds);
}

// Needs a live SoundManager, which both callers check for first.
void OpenShelfMove::PlayCommonSound(bool opening) const {
    opening ? SoundManager::Instance->PlayDrawerOpen() : SoundManager::Instance->PlayDrawerClose();
}

JobId OpenShelfRotate::TweenTo(const Vec3& position, float seconds) {
    return Tween::LocalRotate(Owner(), Euler(position), seconds);
}

void OpenShelfRotate::PlayCommonSound(bool opening) const {
    opening ? SoundManager::Instance->PlayShelfOpen() : SoundManager::Instance->PlayShelfClose();
}

}  // namespace ll
