/*
 * Turns the InputManager's state into movement, stance and view changes for the walker, and
 * manages the cursor lock. HandleInput passes on movement even while the character is disabled,
 * but then skips the camera and cursor part.
 */
#include "game/player/PlayerCharacter.h"

#include "game/player/InputManager.h"
#include "platform/core/Object.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"

namespace ll {

void PlayerCharacter::OnCreate() {
    FirstPersonCharacter::OnCreate();
    rotationMode = RotationMode::None;
}

void PlayerCharacter::OnStart() {
    Cursor::SetLocked(true);
}

void PlayerCharacter::HandleInput() {
    if (InputManager::Instance) HandleMovementInput(*InputManager::Instance);
    if (!IsDisabled()) HandleCameraInput();
}

void PlayerCharacter::HandleMovementInput(const InputManager& input) {
    // Directions follow the body's own axes: a Move() of (0, 1) heads along Forward, (1, 0) along
    // Right.
    SetMovementDirection(Owner().Right() * input.Move().x + Owner().Forward() * input.Move().y);
    input.Jump() ? Jump() : StopJumping();
    input.Crouch() ? Crouch() : StopCrouching();
    input.Sprint() ? Sprint() : StopSprinting();
}

void PlayerCharacter::HandleCameraInput() {
    if (Input::WasReleased(Key::MouseLeft)) {
        Cursor::SetLocked(true);
    } else if (Input::WasPressed(Key::Escape)) {
        Cursor::SetLocked(false);
    }

    if (!InputManager::Instance) return;
    const Vec2 turn = InputManager::Instance->Look();
    if (turn.x != 0) AddYawInput(turn.x * look.mouseHorizontalSensitivity);
    // With invertLook set, a turn.y of 2 at a sensitivity of 0.5 adds -1 instead of 1.
    if (turn.y != 0) AddEyePitchInput((look.invertLook ? -turn.y : turn.y) * look.mouseVerticalSensitivity);
}

}  // namespace ll
