#pragma once

#include "platform/core/Component.h"

namespace ll {

class WayPiece;

/// Spans the road near a piece's end, beside a collider: the car that enters it has the next piece built, once.
class SpawnPieceTrigger : public Component {
public:
    void SetColliderToTrigger();
    void SetTriggerToCollider();

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    /// Warns again for as long as the walker stays against the wall.
    void OnFrame() override;

private:
    Ref<WayPiece> thisWayPiece;
    Ref<Collider> thisCollider;
    Ref<Object> walkerAgainst;
};

/// Marks the inactive wall that closes a piece once it lies behind the car.
class NoWayCollider : public Component {};

/// A trigger that tells the walker that the road goes on only by car.
class NoWayWithoutCarCollider : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ll
