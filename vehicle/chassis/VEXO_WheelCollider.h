#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/physics/WheelCollider.h"
#include "vehicle/core/VEXO_Component.h"
#include "vehicle/core/VEXO_GroundMaterials.h"

namespace ll {

class AudioSource;
class VEXO_Axle;
class VEXO_SkidmarksManager;

/// The end of the drivetrain. In each step it turns what the axle, the aids and the engine have asked for into the
/// torques of the WheelCollider beside it, and gives the tyre the grip of the ground. In each frame it places the
/// model.
class VEXO_WheelCollider : public VEXO_Component {
public:
    static constexpr float WHEEL_TEMPERATURE_INCREASE_RATE = 10;  ///< degrees a second at slip 1
    static constexpr float WHEEL_TEMPERATURE_DECREASE_RATE = 1.5f;
    static constexpr float MIN_WHEEL_TEMPERATURE = 20;
    static constexpr float MAX_WHEEL_TEMPERATURE = 125;
    static constexpr float WHEEL_MASS_DIVIDER = 25;  ///< the body's mass over a wheel's
    static constexpr float WHEEL_FORCE_APP_POINT_DISTANCE = 0.1f;
    static constexpr float WHEEL_SUSPENSION_DISTANCE = 0.2f;
    static constexpr float WHEEL_SPRING_VALUE = 50000;
    static constexpr float WHEEL_DAMPER_VALUE = 3500;
    static constexpr float FORWARD_FRICTION_EXTREMUM_SLIP = 0.4f;
    static constexpr float SIDEWAYS_FRICTION_EXTREMUM_SLIP = 0.35f;
    static constexpr float MIN_TORQUE_THRESHOLD = 5;  ///< N m of braking
    static constexpr float SPEED_THRESHOLD_CHECK = 0.01f;
    static constexpr float CIRCUMFERENCE_MULTIPLIER = 0.06f;  ///< from metres a minute to km/h
    static constexpr float RPM_TO_DEGREES_MULTIPLIER = 6;
    static constexpr float FRICTION_COMPARISON_EPSILON = 0.0001f;
    static constexpr float HANDBRAKE_DIVISOR = 5;
    static constexpr float GEAR_SPEED_TOLERANCE = 1.02f;
    static constexpr float AUDIO_SOURCE_CREATION_DELAY = 0.02f;
    static constexpr float SKID_VOLUME_THRESHOLD = 0.02f;
    static constexpr float MIN_AUDIO_VOLUME_TO_STOP = 0.05f;
    static constexpr float BUMP_FORCE_THRESHOLD = 5000;  ///< N

    Ref<VEXO_Axle> connectedAxle;  ///< set by the axle in every step
    WheelHit wheelHit;             ///< the last contact with the ground
    bool alignWheels = true;       ///< place the model in every frame
    bool isGrounded = false;
    bool isSkidding = false;
    int groundIndex = 0;  ///< into the ground materials

    // What has been asked of this wheel since its last step.
    float motorTorque = 0;  ///< N m
    float brakeTorque = 0;  ///< N m
    float steerInput = 0;
    float handbrakeInput = 0;
    float negativeFeedbackIntensity = 0;  ///< engine braking, 0..1
    float cutTractionESP = 0;
    float cutTractionTCS = 0;
    float cutBrakeABS = 0;

    Ref<Object> wheelModel;     ///< from the start on, the pivot that the model was put under
    float wheelRPM2Speed = 0;   ///< of the rim, km/h
    float width = 0.25f;        ///< of its skid marks, m
    float wheelRotation = 0;    ///< the model's spin, degrees
    float camber = 0;           ///< degrees; like the next two, for the looks only
    float caster = 0;           ///< degrees
    float offset = 0;           ///< m inwards
    float totalWheelTemp = 20;  ///< degrees Celsius
    float bumpForce = 0;        ///< how much the load rose in the last step, N
    float oldForce = 0;

    bool drawSkid = true;
    int lastSkidmark = -1;  ///< -1: the next mark starts a new trail
    Ref<AudioSource> skidAudioSource;
    AudioClipPtr skidClip;
    float skidVolume = 0;

    // The curves in use, and the references from which drifting and speed bend them.
    WheelFrictionCurve forwardFrictionCurve;
    WheelFrictionCurve sidewaysFrictionCurve;
    WheelFrictionCurve forwardFrictionCurve_Def;
    WheelFrictionCurve sidewaysFrictionCurve_Def;

    bool deflated = false;
    float deflatedRadiusMultiplier = 0.8f;
    float deflatedStiffnessMultiplier = 0.25f;
    float defRadius = -1;  ///< before the tyre went flat; -1 when not noted

    bool driftMode = false;             ///< grip gives way as the car slides
    bool stableFrictionCurves = false;  ///< grip firms up with speed
    float minForwardStiffnessForDrift = 0.75f;
    float maxForwardStiffnessForDrift = 1.25f;
    float minSidewaysStiffnessForDrift = 0.45f;
    float maxSidewaysStiffnessForDrift = 1;
    float sqrVel = 0;  ///< how much grip the slide has cost

    float wheelbase = 2.55f;  ///< m, for the steering geometry
    float trackWidth = 1.5f;  ///< m

    /// The physics wheel on the same object, which is added if there is none.
    WheelCollider& GetWheelCollider() {
        if (WheelCollider* found = wheelCollider) return *found;
        return FindWheelCollider();
    }
    /// False once the wheel has been torn off. Requests then do nothing.
    bool IsAttached() { return GetWheelCollider().IsEnabled(); }
    /// For builders: gives the physics wheel its stock mass, suspension and tyre.
    void SetUpWheelCollider();

    void AddMotorTorque(float torque);
    void AddBrakeTorque(float torque);
    /// Brakes, and also loosens the tyre sideways.
    void AddHandbrakeTorque(float torque);
    void AddNegativeFeedback(float intensity);
    void CutTractionESP(float cutTraction);
    void CutTractionTCS(float cutTraction);
    void CutBrakeABS(float cutBrake);
    /// `steeringAngle` is the axle's; the wheel on the inside of the turn takes more of it.
    void ApplySteering(float steeringAngle);

    // Smoothed values. Each read moves the value 15 % of the way to the raw one.
    float WheelRPM();
    float ForwardSlip();
    float SidewaysSlip();
    float TotalSlip() { return std::abs(ForwardSlip()) + std::abs(SidewaysSlip()); }
    float WheelSlipAmountForward() { return ForwardSlip(); }
    float WheelSlipAmountSideways() { return SidewaysSlip(); }

    /// The stiffness comes from the ground.
    void SetFrictionCurvesForward(float extremumSlip, float extremumValue, float asymptoteSlip, float asymptoteValue);
    void SetFrictionCurvesSideways(float extremumSlip, float extremumValue, float asymptoteSlip, float asymptoteValue);

    void Deflate();
    void Inflate();
    /// Lets a copy of the model roll away and takes the wheel out of the simulation.
    void DetachWheel();
    void OnRepair();

    void Reload() override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    using Ground = VEXO_GroundMaterials::GroundMaterialFrictions;

    WheelCollider& FindWheelCollider();
    /// -1 on the left of the car, 1 on the right.
    float Side() const { return Sign(Owner().LocalPosition().x); }

    void ApplyMotorTorque(VEXO_CarController& car);
    float TorqueAfterAids();
    /// The wheel gets no drive: the engine is off, or the car or this wheel is past what the gear can reach.
    bool IsOverTorque(VEXO_CarController& car) const;
    void ApplyBrakeTorque();

    // The tyre on the ground.
    void FindGround(const VEXO_GroundMaterials* table);
    void UpdateFrictions(VEXO_CarController& car, const Ground* ground);
    void LoosenForDrift(VEXO_CarController& car);
    void FirmUpWithSpeed(const VEXO_CarController& car);
    void LeaveSkidMark(VEXO_CarController& car, const Ground& ground);
    void UpdateTemperature();
    void CreateSkidSource();
    void UpdateSkidSound(VEXO_CarController& car, const Ground& ground);
    void SilenceSkid();

    // The visible wheel.
    void PutModelOnPivot();
    void PlaceModel();
    void ThrowOffModel();

    Ref<WheelCollider> wheelCollider;
    Ref<VEXO_SkidmarksManager> skidmarksManager;
    float filteredRpm = 0;
    float filteredForwardSlip = 0;
    float filteredSidewaysSlip = 0;
};

}  // namespace ll
