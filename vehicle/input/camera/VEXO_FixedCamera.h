#pragma once

#include "vehicle/core/VEXO_Singleton.h"

namespace ll {

class VEXO_Camera;

/// The scene's roadside mount: it watches the player's car go by, then jumps ahead of it.
class VEXO_FixedCamera : public VEXO_Singleton<VEXO_FixedCamera> {
public:
    Point targetPosition;    ///< what it looks at, a little ahead of the car
    float maxDistance = 50;  ///< from the car; beyond it the mount moves, m
    float distance = 0;      ///< as last measured, m
    float minimumFOV = 20;   ///< for a far car, degrees
    float maximumFOV = 60;   ///< for a near one
    bool canTrackNow = false;

    /// To a new place ahead of the car: just short of whatever stands there, or else up in the air.
    void ChangePosition();

    void OnLateFrame() override;

private:
    /// The player's camera while this mount tracks and that camera has a car; otherwise null.
    VEXO_Camera* TrackingCamera();
};

}  // namespace ll
