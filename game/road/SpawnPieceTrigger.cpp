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
    Object& other = collision.collider->Owner();
    WarnIfWalker(other);
    if (other.HasTag(tags::kPlayer)) walkerAgainst = other;
}

void SpawnPieceTrigger::OnCollisionExit(const Collision& collision) {
    if (walkerAgainst.Get() == &collision.collider->Owner()) walkerAgainst = {};
}

void SpawnPieceTrigger::OnFrame() {
    if (thisCollider && thisCollider->IsTrigger()) walkerAgainst = {};
    // A walker who keeps on into the wall would otherwise see the reason only for its first few seconds.
    if (walkerAgainst && CharacterCanvas::Instance && !CharacterCanvas::Instance->IsShowingNoWayWarning())
        WarnIfWalker(*walkerAgainst);
}

void NoWayWithoutCarCollider::OnTriggerEnter(Collider& other) {
    WarnIfWalker(other.Owner());
}

}  // namespace ll
