#pragma once

#include "vehicle/core/VEXO_Component.h"

namespace ll {

/// Where the first-person view sits in a car. It may be a body of its own on a joint, to sway with the ride.
class VEXO_HoodCamera : public VEXO_Component {
public:
    /// Stops the mount's body from being interpolated on top of its car's own interpolation.
    void FixShake() { Run(Settle()); }
    /// Ties a loose joint to the car; without a car the joint and the body are removed.
    void CheckJoint();

    void OnStart() override { CheckJoint(); }

private:
    Routine Settle();
};

/// Where the view from beside a wheel sits in a car.
class VEXO_WheelCamera : public VEXO_Component {
public:
    /// Restarts the interpolation of the mount's body.
    void FixShake() { Run(Settle()); }

private:
    Routine Settle();
};

/// The add-on that holds a car's two camera mounts.
class VEXO_Exterior_Cameras : public VEXO_Addon {
public:
    /// The first of its kind below this object, inactive ones included.
    VEXO_HoodCamera* HoodCamera();
    VEXO_WheelCamera* WheelCamera();

private:
    void TakeAddonSlot(VEXO_OtherAddons& addons) override;

    Ref<VEXO_HoodCamera> hoodCamera;
    Ref<VEXO_WheelCamera> wheelCamera;
};

}  // namespace ll
