#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace ll {

class Button;
class Image;
class RigidBody;
struct VEXO_Inputs;

/// Puts the car back onto the current road piece on request, then makes its button wait. The car is set down on its
/// handbrake, which holds it until the driver touches a pedal: on a slope it would otherwise be rolling back before he
/// has seen where it stands.
class ResetCarOnRoad : public Component {
public:
    float resetCooldown = 10;  ///< s
    Ref<Button> resetButton;
    Ref<Image> resetImage;  ///< fills up during the cooldown

    /// The reset button's handler.
    void ResetCarPosition();

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    Routine WaitForCar();
    Routine ResetCar(Ref<Object> newPosition);
    void HoldOnHandbrake();
    void ReleaseHandbrake();

    /// The driver's own record with the handbrake pulled, while the car is held.
    std::shared_ptr<VEXO_Inputs> held;

    float cooldownTimer = 0;
    Ref<RigidBody> carRB;
};

}  // namespace ll
