/*
 * Moves an object between lying in the world and being carried. Take freezes the body, gets a view
 * from the player's holder, marks the object carried and starts a short flight to the hands.
 * Release and Throw give it back to physics, and Consume destroys it. SetCarried switches the
 * flags, marker, triggers and layers together, while IsKinematic handles the freezing.
 */
#include "game/player/items/PickableObject.h"

#include "game/player/ObjectView.h"
#include "game/player/PlayerInteract.h"
#include "game/player/PlayerObjectHolder.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace ll {

void ObjectForInteract::Interact() {
    if (interactable && PlayerInteract::Instance) PlayerInteract::Instance->ResetHighlightObject();
}

void PickableObject::OnCreate() {
    rb = Owner().Get<RigidBody>();
    boxColliders = Owner().GetAllInChildren<BoxCollider>();
    lyingLayer = Owner().GetLayer();
    // Applies the body's own state again so that the colliders of one that starts frozen also get
    // passedWhileFrozen. The colliders must have been gathered by then.
    if (rb) IsKinematic(rb->IsKinematic());
}

AudioSource* PickableObject::Audio() {
    if (!audio) audio = Owner().Get<AudioSource>();
    return audio;
}

void PickableObject::Interact() {
    Take();
    ObjectForInteract::Interact();
}

void PickableObject::Take() {
    if (!interactable || !PlayerObjectHolder::Instance) return;
    IsKinematic(true);
    objectView = PlayerObjectHolder::Instance->TakeObject(*this);
    if (!objectView) return;

    objectView->SetPickableObject(*this);
    SetCarried(true);
    if (rb) rb->SetVelocity({});
    // Has to follow SetCarried, which stops all routines and would end the flight at once.
    Run(PickupAnimRoutine());
}

Routine PickableObject::PickupAnimRoutine() {
    const Point startPosition = Owner().Position();
    const Quat startRotation = Owner().Rotation();
    float timer = pickAnimTime;
    while (timer > 0) {
        // Runs from 0 towards 1: with pickAnimTime 0.15 and 0.05 s left, t is 1 - 0.05 / 0.15,
        // about 0.67. A pickAnimTime of 0 skips the loop and so the division.
        const float t = 1 - timer / pickAnimTime;
        // The view's pose is read anew each frame, so the flight follows moving hands.
        const Object& view = objectView->Owner();
        Owner().SetPose(Lerp(startPosition, view.Position(), t), Lerp(startRotation, view.Rotation(), t));
        timer -= Time::Delta();
        co_await EndOfFrame();
    }
    Owner().SetParent(&objectView->Owner());
    // The last step of the loop stops short of t = 1, so the pose is set exactly here.
    Owner().SetLocalPose({}, {});
    // The hands may have turned to a weapon or to another item meanwhile.
    Owner().SetActive(HeldObject() == this);
}

void PickableObject::Release() {
    SetCarried(false);
    IsKinematic(false);
}

void PickableObject::Throw(const Vec3& force) {
    // Release comes first because a kinematic body does not respond to forces.
    Release();
    if (rb) rb->AddForce(force, ForceMode::Impulse);
    isWaitingCollision = true;
}

void PickableObject::Consume() {
    StopAllRoutines();
    // From here on Take refuses the object.
    Deactivate();
    if (objectView) objectView->RemovePickableObject(*this);
    Owner().Destroy();
}

void PickableObject::SetCarried(bool isCarried) {
    // A flight that went on would pull a thrown object back into the hands.
    StopAllRoutines();
    if (!isCarried) objectView = nullptr;
    interactable = !isCarried;
    if (lyingMarker) lyingMarker->SetActive(!isCarried);
    for (BoxCollider* box : boxColliders) {
        box->SetTrigger(isCarried);
        // Rays meet triggers too, and what is in the hands must not hide what is looked at.
        box->Owner().SetLayer(isCarried ? kIgnoreRaycastLayer : lyingLayer);
    }
}

void PickableObject::IsKinematic(bool flag) {
    if (rb) rb->SetKinematic(flag);
    // An empty mask lets the colliders meet every layer again once the body is free.
    for (BoxCollider* box : boxColliders) box->SetExcludedLayers(flag ? passedWhileFrozen : LayerMask{});
}

void PickableObject::OnCollisionEnter(const Collision& /*collision*/) {
    // Only the first collision after a throw sounds; later bounces and plain releases stay silent.
    if (!isWaitingCollision) return;
    isWaitingCollision = false;
    if (AudioSource* source = Audio()) source->Play();
}

}  // namespace ll
