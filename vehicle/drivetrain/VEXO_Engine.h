#pragma once

#include "platform/math/Curve.h"
#include "vehicle/core/VEXO_Component.h"
#include "vehicle/core/VEXO_Output.h"

namespace ll {

/// The first stage of the drivetrain: turns the throttle into fuel, engine speed and torque. It also owns the car's
/// wanted top speed, from which every final drive is derived.
class VEXO_Engine : public VEXO_Component {
public:
    bool overrideEngineRPM = false;
    bool engineRunning = true;
    bool engineStarting = false;

    float engineRPM = 0;
    float minEngineRPM = 750;                  ///< idle
    float maxEngineRPM = 7000;                 ///< rev limit
    float engineAccelerationRate = 0.75f;      ///< thousands of RPM a second at full fuel
    bool enableDynamicAcceleration = false;    ///< scale that rate by the load
    float baseEngineAccelerationRate = 0.75f;  ///< the rate at the start, before scaling
    float engineCouplingToWheelsRate = 1.5f;   ///< how fast the engine follows the wheels
    float engineDecelerationRate = 0.35f;      ///< thousands of RPM a second at friction 1
    float wantedEngineRPMRaw = 0;              ///< before smoothing
    float engineVelocity = 0;                  ///< RPM a second

    Curve NMCurve{{750, 0.6f}, {4000, 1}, {7000, 0.85f}};  ///< share of the peak torque by RPM
    bool autoCreateNMCurve = true;                         ///< build it from idle, peak and limit at the start
    float maximumTorqueAsNM = 200;
    float peakRPM = 4000;

    bool engineRevLimiter = true;
    bool cutFuel = false;               ///< by the rev limiter or the speed limiter
    float revLimiterCutFrequency = 15;  ///< cuts a second
    float revLimiterTimer = 0;          ///< seconds spent at the limit

    bool turboCharged = false;
    float turboChargePsi = 0;
    float turboChargePsi_Old = 0;
    float maxTurboChargePsi = 12;
    float turboChargerCoEfficient = 1.25f;  ///< torque factor at full boost
    bool turboBlowOut = false;              ///< the blow-off valve vents in this step
    float turboBlowOffMinPsi = 5;
    float throttleLiftThreshold = 0.1f;  ///< fuel below which the throttle counts as lifted
    float lastFuelInput = 0;

    float multiplier = 1;  ///< on the torque of the next step only
    float engineFriction = 0.2f;
    float engineInertia = 0.2f;        ///< s
    float sensitiveEngineInertia = 1;  ///< the inertia at this speed and load
    float engineLoad = 0;              ///< 0..1
    float producedTorqueAsNM = 0;
    float fuelInput = 0;  ///< 0..1
    float idleInput = 0;  ///< the idle governor's share of the fuel, 0..1

    bool simulateEngineTemperature = false;
    float engineTemperature = 85;  ///< degrees Celsius
    float optimalTemperature = 85;
    float ambientTemperature = 20;

    bool enableVVT = false;            ///< variable valve timing
    Vec2 vvtOptimalRange{3000, 6000};  ///< RPM, low and high
    float vvtTorqueMultiplier = 1.1f;

    bool enableKnockDetection = false;
    float knockFactor = 0;  ///< 0..1

    float maximumSpeed = 240;  ///< km/h in top gear at the rev limit
    float maximumSpeed_Old = 240;

    VEXO_Event_Output outputEvent;
    VEXO_Output output;

    /// Cranks for a second, then runs.
    void StartEngine();
    void StopEngine() { engineRunning = false; }

    void OverrideRPM(float targetRPM);
    void DisableOverride() { overrideEngineRPM = false; }

    /// Both last for one physics step.
    void SetTorqueMultiplier(float targetMultiplier) { multiplier = targetMultiplier; }
    void Multiply(float targetMultiplier) { multiplier *= targetMultiplier; }

    /// The speed limiter's say in `cutFuel`, kept apart from the rev limiter's so that neither ends the other's cut.
    void SetSpeedLimiterCut(bool cut);

    /// Sets every final drive so that the top gear reaches `maximumSpeed` at the rev limit.
    void UpdateMaximumSpeed();
    /// The other way round, for a template that sets its final drives by hand.
    void DeriveMaximumSpeed();

    void Reload() override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void TakeSlot(VEXO_CarController& car) override;
    Routine Crank();

    void UpdateFuel(const VEXO_CarController& car);
    void UpdateRevLimiter();

    void UpdateRPM(VEXO_CarController& car);
    void UpdateLoad(VEXO_CarController& car);
    void UpdateKnock();
    void CoupleToWheels(VEXO_CarController& car);
    void UpdateTurbo();
    void UpdateTemperature();
    void UpdateTorque();
    static void BrakeOverspeedingWheels(VEXO_CarController& car);
    void Output();

    /// 0 at idle, 1 at the rev limit.
    float RevShare() const { return InverseLerp(minEngineRPM, maxEngineRPM, engineRPM); }
    float Friction() const;
    float TemperatureTorqueFactor() const;

    bool revLimiterCut = false;
    bool speedLimiterCut = false;
    JobId cranking{};
};

}  // namespace ll
