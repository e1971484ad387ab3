#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace ll {

/// Samples the on-foot controls once a frame, for the walker and the weapons.
class InputManager : public Component {
public:
    static inline Ref<InputManager> Instance;

    bool isDebugMobileInput = false;  ///< read the virtual controls on a desktop too

    Vec2 Look() const { return look; }
    /// X is sideways and Y forward.
    Vec2 Move() const { return move; }
    bool Jump() const { return jump; }
    bool HoldingButtonFire() const { return holdingButtonFire; }
    /// Pressed in this frame.
    bool Fire() const { return fire; }
    bool Sprint() const { return sprint; }
    bool Crouch() const { return crouch; }
    bool Pause() const { return pause; }

    // No control is bound to these.
    bool Reload() const { return false; }
    bool Grenade() const { return false; }
    bool Interact() const { return false; }
    bool AltInteract() const { return false; }
    bool Melee() const { return false; }
    bool Spawn() const { return false; }

    /// Ahead of its readers, so that they see this frame's input.
    int Tier() const override { return -1; }
    void OnCreate() override { Instance = this; }
    void OnFrame() override;

private:
    void SampleVirtualControls();
    void SampleDevices();

    Vec2 look;
    Vec2 move;
    bool jump = false;
    bool holdingButtonFire = false;
    bool fire = false;
    bool sprint = false;
    bool crouch = false;
    bool pause = false;
};

}  // namespace ll
