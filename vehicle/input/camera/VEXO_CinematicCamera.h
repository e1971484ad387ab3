#pragma once

#include "vehicle/core/VEXO_Singleton.h"

namespace ll {

/// The scene's mount that rides ahead of the player's car and looks back at it.
class VEXO_CinematicCamera : public VEXO_Singleton<VEXO_CinematicCamera> {
public:
    Ref<Object> pivot;  ///< what the rig hangs on
    Point targetPosition;
    float targetFOV = 60;  ///< degrees

    /// Makes `pivot` when there is none.
    Object& Pivot();

    void OnStart() override { Pivot(); }
    void OnFrame() override;
};

/// Below the cinematic mount: hands it a field of view every frame, so that one can be animated.
class VEXO_FOVForCinematicCamera : public VEXO_GenericComponent {
public:
    float FOV = 30;  ///< degrees

    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<VEXO_CinematicCamera> cinematicCamera;
};

}  // namespace ll
