#pragma once

#include "vehicle/core/VEXO_MainComponent.h"

namespace ll {

class VEXO_TrailerController;

/// What a car's parts left at the end of the last physics step. For reading only: the next step overwrites it.
struct PublishedCarState {
    float engineRPM = 0;
    float minEngineRPM = 800;
    float maxEngineRPM = 8000;
    int currentGear = 0;  ///< 0 is first gear, and also reverse
    float currentGearRatio = 1;
    float lastGearRatio = 1;
    float differentialRatio = 1;  ///< the mean final drive

    float speed = 0;                           ///< km/h along the car; negative when it rolls backwards
    float wheelRPM2Speed = 0;                  ///< km/h, by the powered wheels
    float maximumSpeed = 0;                    ///< km/h in top gear at maxEngineRPM
    float tractionWheelRPM2EngineRPM = 0;      ///< the engine speed that the powered wheels imply
    float targetWheelSpeedForCurrentGear = 0;  ///< km/h that this gear gives at engineRPM

    float producedEngineTorque = 0;        ///< N m
    float producedGearboxTorque = 0;       ///< N m
    float producedDifferentialTorque = 0;  ///< N m, the mean

    int direction = 1;  ///< -1 in reverse gear
    bool engineStarting = false;
    bool engineRunning = false;
    bool shiftingNow = false;
    bool NGearNow = false;
    bool reversingNow = false;
    float steerAngle = 0;  ///< of the front axle, degrees

    // What the parts apply. Steering is -1..1, the rest 0..1.
    float fuelInput_V = 0;
    float throttleInput_V = 0;
    float brakeInput_V = 0;
    float steerInput_V = 0;
    float handbrakeInput_V = 0;
    float clutchInput_V = 0;
    float gearInput_V = 1;
    float nosInput_V = 0;

    // What the driver asks for.
    float throttleInput_P = 0;
    float brakeInput_P = 0;
    float steerInput_P = 0;
    float handbrakeInput_P = 0;
    float clutchInput_P = 0;
    float nosInput_P = 0;

    bool lowBeamLights = false;
    bool highBeamLights = false;
    bool indicatorsLeftLights = false;
    bool indicatorsRightLights = false;
    bool indicatorsAllLights = false;
};

/// A car. It drives nothing itself: ahead of every other script it publishes the state of its parts, and it passes
/// the body's collisions on to the parts that react to them.
class VEXO_CarController : public VEXO_MainComponent, public PublishedCarState {
public:
    bool canControl = true;            ///< the driver's inputs reach the car
    bool externalControl = false;      ///< that driver is not the player
    bool ineffectiveBehavior = false;  ///< behaviour presets leave this car alone

    /// At least one wheel touches the ground.
    bool IsGrounded();
    float AbsoluteSpeed() const { return std::abs(speed); }
    float PhysicalSpeed() const { return speed; }
    /// The trailer that is hitched to this car, if any.
    VEXO_TrailerController* ConnectedTrailer();

    void SetCanControl(bool state) { canControl = state; }
    bool IsControllableByPlayer() const { return canControl && !externalControl; }

    /// At once, without the engine's own starting delay.
    void SetEngine(bool state);
    void StartEngine() { SetEngine(true); }
    void KillEngine() { SetEngine(false); }

    // Means over two wheels an axle. A wheel that is missing or torn off counts as 0.
    static float GetAverageWheelRadius(const AxleList& axles);
    static float GetAverageWheelRadius(const VEXO_Axle& poweredAxle);
    static float GetAverageWheelRPM(const AxleList& axles);
    static float GetAverageWheelSlip(const AxleList& axles);

    /// The mean over the differentials on active objects; 1 when there is none.
    float GetFinalDriveRatio();

    /// Applies the selected behaviour preset after the next physics step.
    void CheckBehavior();

    void OnWheelDeflated();
    void OnWheelInflated();

    int Tier() const override { return -10; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    bool HasAI();
    Routine ApplyBehaviorAfterStep();

    void PlayerInputs();
    void VehicleInputs();
    void Drivetrain();
    void PublishEngine();
    void PublishGearbox();
    void PublishSpeeds();
    void PublishDifferentialTorque();
};

}  // namespace ll
