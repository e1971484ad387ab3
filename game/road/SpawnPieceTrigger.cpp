#include "game/road/SpawnPieceTrigger.h"

#include "game/road/Tags.h"
#include "game/road/WayPiece.h"
#include "game/road/WaySpawnManager.h"
#include "game/shell/CharacterCanvas.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace ll {

namespace {

void WarnIfWalker(const Object& object) {
    if (object.HasTag(tags::kPlayer) && CharacterCanvas::Instance) CharacterCanvas::Instance->ShowNoWayWithoutRVPanel();
}

}  // namespace

void SpawnPieceTrigger::OnStart() {
    thisWayPiece = Owner().GetInParents<WayPiece>();
    thisCollider = Owner().Get<Collider>();
}

void SpawnPieceTrigger::SetColliderToTrigger() {
    if (thisCollider) thisCollider->SetTrigger(true);
}

void SpawnPieceTrigger::SetTriggerToCollider() {
    if (thisCollider) thisCollider->SetTrigger(false);
}

void SpawnPieceTrigger::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag(tags::kCar) || !thisWayPiece || !WaySpawnManager::Instance) return;
    WaySpawnManager::Instance->SpawnNextPiece(*thisWayPiece);
    // This also keeps away the car's other colliders that enter in the same step.
    Owner().SetActive(false);
}

void SpawnPieceTrigger::OnCollisionEnter(const Collision& collision) {
    WarnIfWalker(collision.collider->Owner());
}

void NoWayWithoutCarCollider::OnTriggerEnter(Collider& other) {
    WarnIfWalker(other.Owner());
}

}  // namespace ll
