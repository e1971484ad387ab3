/*
 * Collects what other parts ask of one wheel and passes it to the physics collider. Torques, cuts
 * and feedback arrive through the Add, Cut and Apply methods; OnPhysicsStep then works out the
 * wheel's speed, applies motor and brake torque, and deals with ground, friction, marks,
 * temperature and sound. Requests for torque and cuts are cleared as they are applied, so they
 * have to be made again for each step. A detached wheel ignores them and takes no steps until
 * OnRepair.
 */
#include "vehicle/chassis/VEXO_WheelCollider.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_Settings.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"
#include "vehicle/feedback/effects/VEXO_SkidmarksManager.h"

namespace ll {
namespace {

constexpr float kFilterShare = 0.15f;
constexpr float kFullHandbrakeTorque = 1000;  ///< N m
constexpr float kTcsSlipFloor = 0.05f;
constexpr float kLeastMotorTorque = 1;       ///< N m
constexpr float kEngineBrakingShare = 0.5f;  ///< of the drive torque, at full feedback
constexpr float kWrongWaySpeed = 50;         ///< km/h against the torque, above which it is dropped
constexpr float kBlowoutKick = 25;           ///< m/s2 sideways, for one step
constexpr float kRadiusNotNoted = -1;

// Each call moves the value 15 % closer to the raw one: from 0 towards 1 it gives 0.15, then
// 0.2775. Reading more often therefore makes it follow faster.
float Filter(float& filtered, float raw) {
    return filtered += (raw - filtered) * kFilterShare;
}

/// What is left of a torque after a cut by this share; never past 0.
float AfterCut(float torque, float share) {
    return torque * (1 - Clamp01(share));
}

}  // namespace

WheelCollider& VEXO_WheelCollider::FindWheelCollider() {
    wheelCollider = Owner().Get<WheelCollider>();
    if (!wheelCollider) wheelCollider = Owner().Add<WheelCollider>();
    return *wheelCollider;
}

void VEXO_WheelCollider::SetUpWheelCollider() {
    WheelCollider& wheel = GetWheelCollider();
    // Without a body above it the collider keeps the mass it has.
    if (const auto* body = Owner().GetInParents<RigidBody>(Inactive::Include))
        wheel.mass = body->Mass() / WHEEL_MASS_DIVIDER;
    wheel.forceAppPointDistance = WHEEL_FORCE_APP_POINT_DISTANCE;
    wheel.suspensionDistance = WHEEL_SUSPENSION_DISTANCE;
    wheel.suspensionSpring.spring = WHEEL_SPRING_VALUE;
    wheel.suspensionSpring.damper = WHEEL_DAMPER_VALUE;
    wheel.forwardFriction.extremumSlip = FORWARD_FRICTION_EXTREMUM_SLIP;
    wheel.sidewaysFriction.extremumSlip = SIDEWAYS_FRICTION_EXTREMUM_SLIP;
}

// Torques add up, so several sources can act in the same step; the cuts further down replace each
// other, and the last one counts.
void VEXO_WheelCollider::AddMotorTorque(float torque) {
    if (IsAttached()) motorTorque += torque;
}

void VEXO_WheelCollider::AddBrakeTorque(float torque) {
    if (IsAttached()) brakeTorque += torque;
}

void VEXO_WheelCollider::AddHandbrakeTorque(float torque) {
    if (!IsAttached()) return;
    brakeTorque += torque;
    // 500 N m counts as half a pull, and 1000 N m or more as a full one.
    handbrakeInput += Clamp01(torque / kFullHandbrakeTorque);
}

void VEXO_WheelCollider::AddNegativeFeedback(float intensity) {
    negativeFeedbackIntensity = Clamp01(negativeFeedbackIntensity + intensity);
}

void VEXO_WheelCollider::CutTractionESP(float cutTraction) {
    if (IsAttached()) cutTractionESP = cutTraction;
}

void VEXO_WheelCollider::CutTractionTCS(float cutTraction) {
    if (IsAttached()) cutTractionTCS = cutTraction;
}

void VEXO_WheelCollider::CutBrakeABS(float cutBrake) {
    if (IsAttached()) cutBrakeABS = cutBrake;
}

void VEXO_WheelCollider::ApplySteering(float steeringAngle) {
    if (!IsAttached()) return;
    // Both wheels aim at one centre of the turn, which lies on the line of the rear axle.
    const float slope = std::tan(steeringAngle * kDegToRad);
    // With a wheelbase of 2.5, a track of 1.5 and 30 degrees, the wheel with Side() 1 gets about
    // 34.9 degrees and the one with Side() -1 about 26.2. Multiplying by the slope instead of
    // dividing by it keeps straight ahead valid, where the turn would have no centre.
    const float toCentre = wheelbase - Side() * slope * trackWidth / 2;
    GetWheelCollider().steerAngle = std::atan2(wheelbase * slope, toCentre) * kRadToDeg;
}

// Off the ground the last filtered value is held, so a jump does not disturb the speed that is
// worked out from it.
float VEXO_WheelCollider::WheelRPM() {
    const WheelCollider& wheel = GetWheelCollider();
    return wheel.IsGrounded() ? Filter(filteredRpm, wheel.Rpm()) : filteredRpm;
}

// Off the ground the slip fades towards 0 over several reads instead of stopping at once.
float VEXO_WheelCollider::ForwardSlip() {
    return Filter(filteredForwardSlip, isGrounded ? wheelHit.forwardSlip : 0);
}

float VEXO_WheelCollider::SidewaysSlip() {
    return Filter(filteredSidewaysSlip, isGrounded ? wheelHit.sidewaysSlip : 0);
}

void VEXO_WheelCollider::Deflate() {
    if (!IsAttached()) return;
    WheelCollider& wheel = GetWheelCollider();
    deflated = true;
    // The radius is noted only once, so a second call on a flat tyre does not shrink it again:
    // 0.35 with a multiplier of 0.8 stays at 0.28.
    if (defRadius == kRadiusNotNoted) defRadius = wheel.radius;
    wheel.radius = deflatedRadiusMultiplier * defRadius;

    VEXO_CarController* car = CarController();
    if (!car) return;
    const Vec3 kick = Owner().Right() * (Random().Range(-1.0f, 1.0f) * kBlowoutKick);
    // As an acceleration the kick is equally strong for light and heavy cars.
    car->Rigid()->AddForceAtPosition(kick, Owner().Position(), ForceMode::Acceleration);
    car->OnWheelDeflated();
}

void VEXO_WheelCollider::Inflate() {
    if (!IsAttached() || !deflated) return;
    deflated = false;
    if (defRadius != kRadiusNotNoted) GetWheelCollider().radius = defRadius;
    if (CarController()) CarController()->OnWheelInflated();
}

void VEXO_WheelCollider::DetachWheel() {
    if (!IsAttached() || !wheelModel || !wheelModel->IsActiveSelf()) return;
    ThrowOffModel();
    GetWheelCollider().SetEnabled(false);
    // It takes no more steps, so whatever it was doing would otherwise go on for good.
    isGrounded = isSkidding = false;
    bumpForce = 0;
    SilenceSkid();
}

void VEXO_WheelCollider::OnRepair() {
    if (IsAttached()) return;
    // Inflate does nothing on a detached wheel, so the collider has to be switched on first.
    GetWheelCollider().SetEnabled(true);
    if (wheelModel) wheelModel->SetActive(true);
    Inflate();
}

void VEXO_WheelCollider::Reload() {
    motorTorque = brakeTorque = steerInput = handbrakeInput = negativeFeedbackIntensity = 0;
    cutTractionESP = cutTractionTCS = cutBrakeABS = 0;
    wheelRotation = bumpForce = oldForce = 0;
    // A flat tyre has to remember the radius that inflating gives back.
    if (!deflated) defRadius = kRadiusNotNoted;
    SilenceSkid();
}

void VEXO_WheelCollider::OnCreate() {
    VEXO_Component::OnCreate();
    if (!wheelModel) {
        Log::Error("Wheel model is not selected for {}. Disabling this wheelcollider.", Owner().Name());
        SetEnabled(false);
        return;
    }
    Owner().SetLayer(Layer::Named(VEXOSettings().VEXOWheelColliderLayer));
    skidmarksManager = VEXO_SkidmarksManager::Instance();
}

void VEXO_WheelCollider::OnStart() {
    WheelCollider& wheel = GetWheelCollider();
    if (VEXOSettings().useFixedWheelColliders && CarController()) {
        // The mass is set before the friction curves are copied below; the copies ending in _Def
        // keep the collider's starting values.
        wheel.mass = CarController()->Rigid()->Mass() / WHEEL_MASS_DIVIDER;
        wheel.ConfigureVehicleSubsteps(1000, 10, 8);
    }
    forwardFrictionCurve = forwardFrictionCurve_Def = wheel.forwardFriction;
    sidewaysFrictionCurve = sidewaysFrictionCurve_Def = wheel.sidewaysFriction;
    if (wheelModel) PutModelOnPivot();
    // Until the delay is over there is no source, which is why the physics step checks for one
    // before it updates the sound.
    CallAfter(AUDIO_SOURCE_CREATION_DELAY, [this] { CreateSkidSource(); });
}

void VEXO_WheelCollider::OnFrame() {
    if (!alignWheels || !wheelModel) return;
    if (wheelModel->IsActiveSelf() != IsAttached()) wheelModel->SetActive(IsAttached());
    if (IsAttached()) PlaceModel();
}

void VEXO_WheelCollider::OnPhysicsStep() {
    VEXO_CarController* car = CarController();
    if (!car || !IsAttached()) return;

    // The speed has to come first, because ApplyMotorTorque compares it with the limits. Below the
    // threshold it is set to exactly 0.
    const bool turning = std::abs(WheelRPM()) > SPEED_THRESHOLD_CHECK;
    wheelRPM2Speed = turning ? GetWheelCollider().radius * kTwoPi * WheelRPM() * CIRCUMFERENCE_MULTIPLIER : 0;
    ApplyMotorTorque(*car);
    ApplyBrakeTorque();

    const VEXO_GroundMaterials* table = VEXOGroundMaterials();
    FindGround(table);
    // Without a table there is no ground entry, and frictions, marks and skid sound are all left
    // out.
    const Ground* ground = table ? table->FrictionAt(groundIndex) : nullptr;
    if (table) UpdateFrictions(*car, ground);
    if (ground && drawSkid) LeaveSkidMark(*car, *ground);
    UpdateTemperature();
    if (ground && skidAudioSource) UpdateSkidSound(*car, *ground);

    const float load = isGrounded ? wheelHit.force : 0;
    // The bump is the change in load since the last step: 3000 N followed by 4500 N gives 1500.
    // Landing counts the whole load, as it was 0 in the air.
    bumpForce = load - std::exchange(oldForce, load);
    negativeFeedbackIntensity = 0;
}

void VEXO_WheelCollider::ApplyMotorTorque(VEXO_CarController& car) {
    const float torque = TorqueAfterAids();
    const float drive = std::abs(torque) < kLeastMotorTorque || IsOverTorque(car) ? 0 : torque;
    // Uses the requested torque, before any cut, so its sign still tells the wanted direction: a
    // positive request on a wheel rolling at -60 km/h is dropped.
    const bool wrongWay = wheelRPM2Speed * Sign(motorTorque) < -kWrongWaySpeed;
    // Feedback blends from drive to engine braking: 400 N m at 0.5 gives 100, and at 1 it gives
    // -200. When the drive is blocked, the braking part still works, so the same 0.5 gives -100.
    GetWheelCollider().motorTorque =
        wrongWay ? 0 : Lerp(drive, -kEngineBrakingShare * torque, negativeFeedbackIntensity);
    motorTorque = cutTractionESP = cutTractionTCS = 0;
}

float VEXO_WheelCollider::TorqueAfterAids() {
    const bool forwards = motorTorque >= 0;
    float torque = motorTorque;
    // The cut grows with the slip: 400 N m at a sideways slip of 0.5 and a full cut leaves 200.
    // Torque for reversing is not reduced here.
    if (forwards && cutTractionESP != 0) torque = AfterCut(torque, std::abs(SidewaysSlip()) * cutTractionESP);
    // Applies only while the wheel turns the way the torque pushes, and works on what the first
    // cut left: 200 N m at a forward slip of 0.4 becomes 120.
    if (cutTractionTCS != 0 && std::abs(ForwardSlip()) > kTcsSlipFloor && (WheelRPM() >= 0) == forwards) {
        torque = AfterCut(torque, std::abs(ForwardSlip()) * cutTractionTCS);
    }
    return torque;
}

// True takes the drive away: with the engine off, above the car's maximum speed, or when the wheel
// outruns the top speed of its gear. Without a gearbox only the first two apply.
bool VEXO_WheelCollider::IsOverTorque(VEXO_CarController& car) const {
    if (!car.engineRunning || car.AbsoluteSpeed() > car.maximumSpeed) return true;
    VEXO_Gearbox* gearbox = car.Gearbox();
    if (!gearbox) return false;
    const std::vector<float>& topSpeeds = gearbox->TargetSpeeds();
    const auto gear = static_cast<std::size_t>(gearbox->currentGear);
    // The size check comes first, so a gear without an entry in the list has no limit and is not
    // looked up.
    return gear < topSpeeds.size() && std::abs(wheelRPM2Speed) > GEAR_SPEED_TOLERANCE * topSpeeds[gear];
}

void VEXO_WheelCollider::ApplyBrakeTorque() {
    // The cut applies to the sum of all brake requests, handbrake and ESP included; a cut of 1
    // releases the wheel for this step.
    const float torque = AfterCut(brakeTorque, cutBrakeABS);
    GetWheelCollider().brakeTorque = torque < MIN_TORQUE_THRESHOLD ? 0 : torque;
    brakeTorque = cutBrakeABS = 0;
}

}  // namespace ll
