#pragma once

#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

/// On the driving camera's object: circles the car that is on offer.
class VEXO_CameraCarSelection : public VEXO_GenericComponent {
public:
    Ref<Object> target;
    float distance = 5;  ///< m
    float speed = 25;    ///< degrees in two seconds
    float angle = 10;    ///< the pitch to hold, degrees
    float x = 0;         ///< the present yaw, degrees
    float y = 0;         ///< the present pitch

    void OnEnable() override;
    void OnLateFrame() override;
};

}  // namespace ll
