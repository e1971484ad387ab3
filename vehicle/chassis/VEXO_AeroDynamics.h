#pragma once

#include "vehicle/core/VEXO_Component.h"

namespace ll {

/// The body's centre of mass, down force, air and rolling resistance. It also rights an overturned car.
class VEXO_AeroDynamics : public VEXO_Component {
public:
    Ref<Object> com;
    float downForce = 10;                          ///< 0.15 N for each (m/s)2
    float airResistance = 10;                      ///< about 0.5 N for each m/s
    float wheelResistance = 10;                    ///< 50 N each, off the throttle
    bool ignoreRigidbodyDragOnAccelerate = false;  ///< the throttle takes the body's damping away
    bool dynamicCOM = false;                       ///< follow `com` in every step, not only at the start
    bool autoReset = true;
    float autoResetTime = 3;  ///< seconds on its side or roof
    float autoResetTimer = 0;
    float defaultDrag = -1;  ///< the body's damping at the first step

    /// `com`; when that is not set, the child "COM", which is made and placed if there is none.
    Object& COM();
    /// Puts the point on the centre line, 30 % of the way up the car's looks.
    void RecalculateCOM();

    void Reload() override { autoResetTimer = 0; }
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void TakeSlot(VEXO_CarController& car) override;
    void PlaceCentreOfMass(VEXO_CarController& car);
    void UpdateDrag(VEXO_CarController& car);
    void PressDown(VEXO_CarController& car, float forwardSpeed) const;
    void ResistAir(VEXO_CarController& car, float forwardSpeed);
    void ResistRolling(VEXO_CarController& car, float forwardSpeed) const;
    void CheckOverturn(VEXO_CarController& car);
};

}  // namespace ll
