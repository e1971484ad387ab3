/*
 * Turns held and pressed keys into an animator code and a walking velocity, once a frame. The
 * stance is settled first, then the gait, then a pressed move that may replace the gait's code and
 * change the stance again. Walking comes last because it uses the speed factor that those steps
 * leave in `runSpeed`.
 */
#include "vehicle/extras/showcase/QK7R_ctrl.h"

#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"

namespace ll {
namespace {

enum Stance { kCalm, kBattle };
enum Code { kStill = 0, kAhead = 1, kHitLeft = 8, kHitRight = 9, kBackward = 12 };

struct Move {
    Key key;
    int code;
    bool rouses = false;
};

/// Of two that are pressed in one frame, the later is played.
constexpr Move kMoves[] = {{Key::MouseLeft, 2}, {Key::MouseRight, 3}, {Key::MouseMiddle, 4},    {Key::Space, 6},
                           {Key::C, 7},         {Key::Y, 5, true},    {Key::U, kHitLeft, true}, {Key::K, 15, true},
                           {Key::I, 13},        {Key::O, 14}};

}  // namespace

void QK7R_ctrl::OnStart() {
    anim = Owner().Get<Animator>();
    controller = Owner().Get<CharacterController>();
    w_sp = speed;
    // The factor must be saved before it is overwritten below, as the battle stance takes it back
    // from here.
    r_sp = runSpeed;
    battle_state = kCalm;
    runSpeed = 1;
}

void QK7R_ctrl::OnFrame() {
    if (Input::IsHeld(Key::Digit1)) TakeStance(kCalm);
    if (Input::IsHeld(Key::Digit2)) TakeStance(kBattle);
    anim->SetInteger("moving", ReadMove(ReadGait()));
    Walk();
}

void QK7R_ctrl::TakeStance(int stance) {
    anim->SetInteger("battle", stance);
    battle_state = stance;
    runSpeed = stance == kCalm ? 1 : r_sp;
}

// Down wins over Up and holds the factor at 1. With a battle factor of 3, letting go of Down
// brings back 3, or 1 when calm.
int QK7R_ctrl::ReadGait() {
    if (Input::IsHeld(Key::Down)) {
        runSpeed = 1;
        return kBackward;
    }
    if (Input::WasReleased(Key::Down)) runSpeed = battle_state == kCalm ? 1 : r_sp;
    return Input::IsHeld(Key::Up) ? kAhead : kStill;
}

int QK7R_ctrl::ReadMove(int gait) {
    int code = gait;
    for (const Move& move : kMoves) {
        if (!Input::WasPressed(move.key)) continue;
        if (move.rouses) TakeStance(kBattle);
        code = move.code == kHitLeft && Random().Range(0, 2) == 0 ? kHitRight : move.code;
    }
    return code;
}

void QK7R_ctrl::Walk() {
    // Only on the ground is the velocity built afresh and the character turned. In the air it
    // keeps its course while gravity adds up: at 20 m/s^2, a frame of 0.02 s takes 0.4 m/s off
    // `y`.
    if (controller->IsGrounded()) {
        moveDirection = Owner().Forward() * (Input::Axis("Vertical") * speed * runSpeed);
        Owner().SetLocalRotation(Owner().LocalRotation() * Yaw(Input::Axis("Horizontal") * turnSpeed * Time::Delta()));
    }
    moveDirection.y -= gravity * Time::Delta();
    controller->Move(moveDirection * Time::Delta());
}

}  // namespace ll
