#pragma once

#include "platform/physics/FirstPersonCharacter.h"

namespace ll {

class InputManager;

/// The walker's body, steered by the InputManager.
class PlayerCharacter : public FirstPersonCharacter {
public:
    void OnCreate() override;
    void OnStart() override;

private:
    void HandleInput() override;
    void HandleMovementInput(const InputManager& input);
    void HandleCameraInput();
};

}  // namespace ll
