#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace ll {

class VEXO_CarController;
struct VEXO_Inputs;

/// Keeps a stopped car on its handbrake while its driver presses neither pedal, as a parked car stands. Without it
/// a car that stops on a slope, or is set back down on one, rolls away as soon as the foot is off the brake, and the
/// brake pedal held at a standstill selects reverse. Steering still reaches the wheels; a pedal lets the car go.
class StandstillHold : public Component {
public:
    float holdBelow = 1.5f;      ///< km/h either way
    float settleSeconds = 0.3f;  ///< as slow as that for so long, with neither pedal pressed, before it holds

    void OnFrame() override;
    void OnDisable() override { Release(); }

private:
    bool ShouldHold(VEXO_CarController& car) const;
    void Release();

    Ref<VEXO_CarController> car;
    float stillFor = 0;  ///< s
    /// The driver's own record with the handbrake pulled, while the car is held.
    std::shared_ptr<VEXO_Inputs> held;
};

}  // namespace ll
