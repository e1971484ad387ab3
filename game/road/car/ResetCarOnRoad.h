#pragma once

#include "platform/core/Component.h"

namespace ll {

class Button;
class Image;
class RigidBody;

/// Puts the car back onto the current road piece on request, then makes its button wait.
class ResetCarOnRoad : public Component {
public:
    float resetCooldown = 10;  ///< s
    Ref<Button> resetButton;
    Ref<Image> resetImage;  ///< fills up during the cooldown

    /// The reset button's handler.
    void ResetCarPosition();

    void OnStart() override;
    void OnFrame() override;

private:
    Routine WaitForCar();
    Routine ResetCar(Ref<Object> newPosition);

    float cooldownTimer = 0;
    Ref<RigidBody> carRB;
};

}  // namespace ll
