/*
 * Moves props by routine and spins them by frame. A crossing starts on enabling and is stopped on
 * disabling.
 */
#include "game/road/props/MoveObject.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace ll {

void MoveObject::OnEnable() {
    movement = Run(Movement());
}

void MoveObject::OnDisable() {
    Stop(movement);
    // A single crossing cut short would otherwise count as running for good, and the prop would never move again.
    isMoving = false;
}

Routine MoveObject::Movement() {
    // Both ends are fixed here, once: at x = 5 with a stroke of 2 the prop goes from 7 to 3, and a
    // loop then swaps them.
    Point from = Owner().Position() + targetPosition;
    Point to = Owner().Position() - targetPosition;
    if (!isLoop) {
        if (isMoving) co_return;
        isMoving = true;
        co_await Leg(from, to);
        isMoving = false;
        co_return;
    }
    while (true) {
        co_await Leg(from, to);
        co_await Seconds(delayAtFinishPosition);
        std::swap(from, to);
    }
}

Routine MoveObject::Leg(Point from, Point to) {
    float elapsed = Time::Delta();
    while (elapsed < duration) {
        Owner().SetPosition(Lerp(from, to, elapsed / duration));
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    // The loop ends before the fraction reaches 1, so the end is set exactly. A duration of zero
    // skips the division and lands here directly.
    Owner().SetPosition(to);
}

void RotateObject::RotateObj() {
    Owner().SetLocalRotation(Owner().LocalRotation() * Euler(rotationVector * Time::Delta()));
}

}  // namespace ll
