#pragma once

#include "platform/math/Vector.h"
#include "vehicle/core/VEXO_GenericComponent.h"

namespace ll {

class RigidBody;

/// A body that its joint ties to a fixed anchor at `hingePoint`, and that drives itself in every physics step.
class CrashMachine : public VEXO_GenericComponent {
public:
    Ref<Object> hingePoint;
    Ref<RigidBody> rigid;

    /// For builders: adds the hinge point when there is none.
    void Reset();

    void OnStart() override;
    void OnPhysicsStep() override;

protected:
    virtual void Drive(RigidBody& body) = 0;
    virtual void OnJointMissing() {}
    /// Between -length and length, by the game's clock.
    static float Swing(float length, float speed);
};

class VEXO_CrashHammer : public CrashMachine {
public:
    Vec3 torque;       ///< the push on its head in its own axes, m/s^2
    float length = 1;  ///< multiplies the push
    float speed = 1;   ///< of the push's to and fro, rad/s

private:
    void Drive(RigidBody& body) override;
    void OnJointMissing() override { SetEnabled(false); }
};

class VEXO_CrashPress : public CrashMachine {
public:
    float length = 1;  ///< the push along its own up axis, m/s^2
    float speed = 1;   ///< of the push's to and fro, rad/s

private:
    void Drive(RigidBody& body) override;
};

class VEXO_CrashShredder : public CrashMachine {
public:
    Vec3 direction;   ///< the axis it spins about, in its own space
    float force = 1;  ///< rad/s^2

private:
    void Drive(RigidBody& body) override;
};

}  // namespace ll
