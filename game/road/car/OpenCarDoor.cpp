#include "game/road/car/OpenCarDoor.h"

#include "game/road/car/ControllerChanger.h"
#include "game/shell/SoundManager.h"
#include "platform/core/Tween.h"

namespace ll {

void OpenCarDoor::OpenDoor() {
    constexpr float kSwingSeconds = 1;
    isOpened = !isOpened;
    Stop(swing);
    swing = Tween::LocalRotate(*door, Yaw(isOpened ? openYaw : 0), kSwingSeconds);

    if (!SoundManager::Instance) return;
    if (isOpened) {
        SoundManager::Instance->PlayOpenCarDoorSound();
    } else {
        SoundManager::Instance->PlayCloseCarDoorSound();
    }
}

void SitInCarTrigger::UseObject() {
    ObjectForUse::UseObject();
    if (ControllerChanger::Instance) ControllerChanger::Instance->ChangeController(true);
}

}  // namespace ll
