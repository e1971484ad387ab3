#pragma once

#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

/// On the driving camera's object: circles the car that is on offer.
class VEXO_CameraCarSelection : public VEXO_GenericComponent {
public:
    Ref<Object> target;
    float distance = 5;  ///< m
    float speed = 25;    ///< degrees in two seconds
    float angle = 10;    ///< pitch, degrees

    void OnEnable() override;
    void OnLateFrame() override;

private:
    float yaw = 0;
};

}  // namespace ll
