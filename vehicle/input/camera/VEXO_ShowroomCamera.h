#pragma once

#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

struct PointerEvent;

/// Circles a car on show, also while the game is paused. Without a target it switches itself off.
class VEXO_ShowroomCamera : public VEXO_GenericComponent {
public:
    Ref<Object> target;
    float distance = 8;  ///< m
    bool orbitingNow = true;
    float orbitSpeed = 5;  ///< degrees a second
    bool smooth = true;
    float minY = 5;  ///< pitch, degrees
    float maxY = 35;
    bool draggingNow = false;
    float dragSpeed = 10;  ///< degrees for 50 pixels
    float orbitX = 0;      ///< yaw, degrees
    float orbitY = 0;      ///< pitch, degrees

    void OnDrag(const PointerEvent& data);
    void SetDrag(bool state) { draggingNow = state; }
    void ToggleAutoRotation(bool state) { orbitingNow = state; }

    /// Takes off one full turn, if there is one, before it clamps.
    static float ClampAngle(float angle, float min, float max);

    void OnFrame() override;
    void OnLateFrame() override;
};

}  // namespace ll
