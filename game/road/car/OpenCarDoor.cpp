/*
 * Swings the car's doors and seats the player. OpenDoor flips the state, makes the door's box a
 * trigger and starts a tween; once that completes, OnFrame tests in each frame whether the walker
 * is clear, and only then makes the box solid. The seat and cab triggers both hand over to
 * ControllerChanger.
 */
#include "game/road/car/OpenCarDoor.h"

#include "game/road/car/ControllerChanger.h"
#include "game/shell/SoundManager.h"
#include "platform/core/Tween.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FirstPersonCharacter.h"

namespace ll {

void OpenCarDoor::OpenDoor() {
    constexpr float kSwingSeconds = 1;
    isOpened = !isOpened;
    // A door used again in mid-swing must not be turned by two tweens at once.
    Stop(swing);
    // A trigger still meets the eye that aims at it.
    if (BoxCollider* body = door->Get<BoxCollider>()) body->SetTrigger(true);
    // Without this, a door used again while it waits for the walker would turn solid during the
    // new swing.
    resting = false;
    swing = Tween::LocalRotate(*door, Yaw(isOpened ? openYaw : 0), kSwingSeconds,
                               {.onComplete = [this] { resting = true; }});

    if (!SoundManager::Instance) return;
    if (isOpened) {
        SoundManager::Instance->PlayOpenCarDoorSound();
    } else {
        SoundManager::Instance->PlayCloseCarDoorSound();
    }
}

void OpenCarDoor::OnFrame() {
    if (!resting || !door) return;
    BoxCollider* body = door->Get<BoxCollider>();
    if (body && WalkerInTheWay(*body)) return;
    if (body) body->SetTrigger(false);
    resting = false;
}

bool OpenCarDoor::WalkerInTheWay(const BoxCollider& body) const {
    const Object* walker = ControllerChanger::Instance ? ControllerChanger::Instance->Player() : nullptr;
    const FirstPersonCharacter* character = walker ? walker->Get<FirstPersonCharacter>() : nullptr;
    // The walker's object is inactive while he drives, so he can't hold the door up then.
    if (!character || !walker->IsActive()) return false;
    // The capsule's axis against the box, in the door's own frame.
    constexpr int kSamples = 8;
    constexpr float kClearance = 0.03f;  // m
    const Bounds box = body.LocalBounds();
    const float reach = character->radius + kClearance;
    for (int i = 0; i <= kSamples; ++i) {
        // Runs from the centre of the capsule's lower cap to that of its upper one. With a radius
        // of 0.3 m and a height of 1.8 m, that is nine points from 0.3 to 1.5 m, 0.15 m apart.
        const float height =
            Lerp(character->radius, character->standingHeight - character->radius, static_cast<float>(i) / kSamples);
        const Vec3 local = door->InverseTransformPoint(walker->Position() + kUp * height);
        // Clamping gives the point of the box nearest to the sample. A sample inside the box is
        // its own nearest point, so its distance is 0 and it counts as in the way.
        const Vec3 nearest{Clamp(local.x, box.min.x, box.max.x), Clamp(local.y, box.min.y, box.max.y),
                           Clamp(local.z, box.min.z, box.max.z)};
        if (Length(local - nearest) < reach) return true;
    }
    return false;
}

void SitInCarTrigger::UseObject() {
    ObjectForUse::UseObject();
    if (ControllerChanger::Instance) ControllerChanger::Instance->ChangeController(true);
}

void CabDoorTrigger::UseObject() {
    ObjectForUse::UseObject();
    if (ControllerChanger::Instance) ControllerChanger::Instance->ChangeController(true);
}

void CabDoorTrigger::OnFrame() {
    Collider& spot = Owner().Require<Collider>();
    // Follows the seat's collider from frame to frame; without a seat the door is not offered.
    const bool isOffered = seat && seat->IsEnabled();
    if (spot.IsEnabled() != isOffered) spot.SetEnabled(isOffered);
}

}  // namespace ll
