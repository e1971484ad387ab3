#pragma once

#include <array>

#include "vehicle/core/VEXO_Component.h"

namespace ll {

class VEXO_WheelCollider;

/// A pair of wheels: steers, drives and brakes them, and joins them with an anti-roll bar.
class VEXO_Axle : public VEXO_Component {
public:
    Ref<Object> leftWheelModel;
    Ref<Object> rightWheelModel;
    Ref<VEXO_WheelCollider> leftWheelCollider;
    Ref<VEXO_WheelCollider> rightWheelCollider;

    float antirollForce = 500;  ///< N when one wheel is fully compressed and the other hangs
    bool isPower = false;       ///< set by the differential that drives this axle
    bool isSteer = false;
    bool isBrake = false;
    bool isHandbrake = false;
    float powerMultiplier = 1;
    float steerMultiplier = 1;
    float brakeMultiplier = 1;
    float handbrakeMultiplier = 1;

    // The driver's inputs, copied every frame.
    float throttleInput = 0;
    float brakeInput = 0;
    float steerInput = 0;
    float handbrakeInput = 0;

    float steerAngle = 0;         ///< degrees
    float steerSpeed = 1;         ///< times 150 degrees a second
    bool isGrounded = false;      ///< either wheel is
    float maxBrakeTorque = 5000;  ///< N m for both wheels together
    float maxSteerAngle = 40;     ///< degrees
    float tractionHelpedSidewaysStiffness = 1;

    float producedMotorTorqueNM_Left = 0;
    float producedMotorTorqueNM_Right = 0;
    float producedBrakeTorqueNM = 0;
    float producedHandbrakeTorqueNM = 0;

    /// Left, then right; null where one is missing.
    std::array<VEXO_WheelCollider*, 2> Wheels() const { return {leftWheelCollider, rightWheelCollider}; }
    /// The filtered slips of both wheels added up. Like any read of them, this advances the filters.
    float SidewaysSlipSum() const;
    float ForwardSlipSum() const;

    void ReceiveOutput(float left, float right);

    void Reload() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void TakeSlot(VEXO_CarController& car) override;
    void ResistRoll(VEXO_CarController& car);
    void Output(VEXO_CarController& car);
};

}  // namespace ll
