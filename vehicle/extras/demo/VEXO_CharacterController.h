#pragma once

#include <string>

#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class Animator;
class VEXO_CarController;

/// On a car's root: has the seated driver steer, shift, look back and brace.
class VEXO_CharacterController : public VEXO_GenericComponent {
public:
    Ref<VEXO_CarController> carController;
    Ref<Animator> animator;  ///< the first below the car when unset

    std::string driverSteeringParameter;
    std::string driverShiftingGearParameter;
    std::string driverDangerParameter;
    std::string driverReversingParameter;

    float steerInput = 0;      ///< -1..1, smoothed
    float directionInput = 0;  ///< m/s along the car
    bool reversing = false;
    float impactInput = 0;  ///< 0..1, dying away
    float gearInput = 0;    ///< 0..1, dying away

    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace ll
