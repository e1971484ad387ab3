/*
 * Runs the driver aids once per physics step. UpdateGroundedFactor goes first, because the drift
 * functions scale by its result. ESP, TCS and ABS then read the wheel slips and leave brake torque
 * or cuts on the wheels, which use them up in their own physics step, while the helpers change the
 * body's motion or damping and the front axle's stiffness. Reading a slip moves its filter on, so
 * the set of active aids also affects how fast the smoothed slips follow.
 */
#include "vehicle/chassis/VEXO_Stability.h"

#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/chassis/VEXO_AeroDynamics.h"
#include "vehicle/chassis/VEXO_Axle.h"
#include "vehicle/chassis/VEXO_Axles.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_Settings.h"

namespace ll {
namespace {

constexpr float kGroundedRiseRate = 0.5f;  ///< a second
constexpr float kHandbrakeGroundedFactor = 0.35f;
constexpr float kFrontEspShare = 0.1f;  ///< of the axle's brake torque, at slip 1
constexpr float kRearEspShare = 0.2f;
constexpr float kWeightFollowRate = 1.6f;  ///< a second
constexpr float kAirborneFallRate = 12;
constexpr float kFullLock = 40;          ///< degrees
constexpr float kDriftYawAssist = 0.7f;  ///< rad/s2
constexpr float kDriftPush = 2000;       ///< N
constexpr float kDriftSidePush = 1500;

/// Brakes the wheel on the side that the axle is sliding towards.
void BrakeAgainstSlide(const VEXO_Axle& axle, float slip, float share) {
    // A slip of -0.5 on an axle with 5000 N m and a share of 0.1 puts 250 N m on the left wheel.
    // An axle without brakes gets nothing.
    VEXO_WheelCollider* wheel = slip < 0 ? axle.leftWheelCollider : axle.rightWheelCollider;
    if (axle.isBrake && wheel) wheel->AddBrakeTorque(std::abs(slip) * axle.maxBrakeTorque * share);
}

}  // namespace

void VEXO_Stability::Reload() {
    ABSEngaged = ESPEngaged = TCSEngaged = false;
    groundedFactor = 0;
}

void VEXO_Stability::TakeSlot(VEXO_CarController& car) {
    car.Stability.Set(this);
}

void VEXO_Stability::OnStart() {
    VEXO_CarController* car = CarController();
    if (!car) return;
    // ESP and the traction helper keep using these axles, whereas TCS and ABS ask the car for its
    // axles in each step.
    AxleManager = car->AxleManager();
    frontAxle = car->FrontAxle();
    rearAxle = car->RearAxle();
}

void VEXO_Stability::OnPhysicsStep() {
    if (!CarController()) return;
    VEXO_CarController& car = *CarController();
    UpdateGroundedFactor(car);

    // An aid that is switched off while it acts must not stay lit on the HUD.
    ABSEngaged = ESPEngaged = TCSEngaged = false;
    if (ESP) UpdateESP();
    if (TCS) UpdateTCS(car);
    if (ABS) UpdateABS(car);

    // The three helpers are skipped for a kinematic body; the requests on the wheels above are
    // not.
    if (!car.Rigid()->IsKinematic()) {
        if (steeringHelper) HelpSteering(car);
        if (tractionHelper) HelpTraction(car);
        if (angularDragHelper) HelpAngularDrag(car);
    }
    if (driftAngleLimiter) LimitDriftAngle(car);

    const BehaviorType* behavior = VEXOSettings().SelectedBehaviorType();
    if (behavior && behavior->driftMode) AssistDrift(car);
}

void VEXO_Stability::UpdateGroundedFactor(VEXO_CarController& car) {
    // Leaving the ground drops the factor to 0 at once, and winning it back takes two seconds. A
    // pulled handbrake overrides both with a fixed value.
    groundedFactor = car.IsGrounded() ? Clamp01(groundedFactor + kGroundedRiseRate * Time::Delta()) : 0;
    if (car.handbrakeInput_V > 0.5f) groundedFactor = kHandbrakeGroundedFactor;
}

void VEXO_Stability::UpdateESP() {
    if (!frontAxle || !rearAxle) return;
    const auto watch = [this](const VEXO_Axle& axle, float share) {
        // The threshold is compared with the sum of both wheels, so 0.2 on each is enough to pass
        // 0.35.
        const float slip = axle.SidewaysSlipSum();
        if (std::abs(slip) < engageESPThreshold) return;
        ESPEngaged = true;
        BrakeAgainstSlide(axle, slip, ESPIntensity * share);
    };
    watch(*frontAxle, kFrontEspShare);
    watch(*rearAxle, kRearEspShare);
}

void VEXO_Stability::UpdateTCS(VEXO_CarController& car) {
    for (const VEXO_Axle* axle : car.PoweredAxles()) {
        for (VEXO_WheelCollider* wheel : axle->Wheels()) {
            if (!wheel) continue;
            const float slip = wheel->ForwardSlip();
            // Only slip in the car's driving direction counts as wheelspin; slip the other way, as
            // from a braked wheel, is left alone.
            if (std::abs(slip) < engageTCSThreshold || static_cast<int>(Sign(slip)) != car.direction) continue;
            wheel->CutTractionTCS(TCSIntensity);
            TCSEngaged = true;
        }
    }
}

void VEXO_Stability::UpdateABS(VEXO_CarController& car) {
    for (const VEXO_Axle* axle : car.BrakedAxles()) {
        for (VEXO_WheelCollider* wheel : axle->Wheels()) {
            // Slip is weighted by the pedal: 0.6 at half pedal is 0.3 and stays below 0.35, while
            // at full pedal it engages. Off the pedal the product is 0.
            if (!wheel || std::abs(wheel->ForwardSlip()) * axle->brakeInput < engageABSThreshold) continue;
            wheel->CutBrakeABS(ABSIntensity);
            ABSEngaged = true;
        }
    }
}

float VEXO_Stability::WeightOnWheels(VEXO_CarController& car) const {
    if (!AxleManager) return 0;
    float load = 0;
    for (const VEXO_Axle* axle : AxleManager->Axles()) {
        if (!axle) continue;
        for (const VEXO_WheelCollider* wheel : axle->Wheels()) {
            if (wheel && wheel->isGrounded) load += wheel->wheelHit.force;
        }
    }
    // A car of 1500 kg weighs about 14715 N, so 7358 N on its wheels gives 0.5. The clamp matters
    // on landing, when the load can exceed the weight.
    return Clamp01(load / (Length(kGravity) * car.Rigid()->Mass()));
}

void VEXO_Stability::HelpSteering(VEXO_CarController& car) {
    const float dt = Time::Delta();
    // In steps of 0.02 s this closes 3.2 % of the gap each time, so a short bump hardly shows. In
    // the air the second line takes off 0.24 a step, which ends the help within about 0.1 s.
    wheelForceFactor = Lerp(wheelForceFactor, WeightOnWheels(car), kWeightFollowRate * dt);
    if (!car.IsGrounded()) wheelForceFactor = std::max(wheelForceFactor - kAirborneFallRate * dt, 0.0f);

    RigidBody& body = *car.Rigid();
    const Vec3 right = Owner().Right();
    // The weight share enters squared here and once more in `help`, so with half the weight on the
    // wheels only an eighth of the help remains.
    const float strength = steerHelperStrength * 0.25f * Square(wheelForceFactor);
    const float help = strength * wheelForceFactor;
    const float slide = Dot(body.Velocity(), right);
    const float slideLeft = (1 - strength) * slide;
    const float steer = car.steerAngle / kFullLock;
    const float heading = Sign(Dot(body.Velocity(), Owner().Forward()));

    // Bleed the slide away, and push the car the way it is steered.
    const float sidestep = steer * InverseLerp(10, 60, car.AbsoluteSpeed()) - slide - 0.25f * slideLeft;
    body.SetVelocity(body.Velocity() + right * (sidestep * help));

    // Calm the yaw, then turn the nose with the steering and with the slide that is left.
    Vec3 spin = body.AngularVelocity();
    spin.y *= 1 - 0.1f * help;
    // At 40 km/h and half lock the steering part is 0.75 * 0.5 * 0.5 = 0.1875. `heading` reverses
    // the turn when the car rolls backwards.
    const float turn = 0.75f * steer * Clamp01(car.AbsoluteSpeed() / 80) - 0.125f * slideLeft;
    body.SetAngularVelocity(spin + car.Owner().Up() * (turn * heading * help));
}

void VEXO_Stability::HelpTraction(VEXO_CarController& car) {
    if (!frontAxle || !car.IsGrounded()) return;
    const RigidBody& body = *car.Rigid();
    const Vec3 travel = ProjectOnPlane(body.Velocity(), Owner().Up());
    // Below 0.01 m/s there is no usable direction of travel; 0 then leaves the stiffness at 1.
    const float slipSide = LengthSquared(travel) < 0.0001f ? 0 : Dot(Cross(travel, Owner().Forward()), Owner().Up());
    const bool steersIntoSlide = slipSide * frontAxle->steerAngle > 0;
    // Turning at 1 rad/s with the default strength softens by 0.04. The stiffness cannot fall
    // below 0.2, so the front tyres keep some side grip.
    const float softening = 0.8f * Clamp01(std::abs(body.AngularVelocity().y) * tractionHelperStrength);
    frontAxle->tractionHelpedSidewaysStiffness = steersIntoSlide ? 1 - softening : 1;
}

void VEXO_Stability::HelpAngularDrag(VEXO_CarController& car) const {
    // At 100 km/h the default strength gives a target of 0.075 on the ground and 0.3 in the air.
    const float share = car.AbsoluteSpeed() * angularDragHelperStrength / 1000 * (car.IsGrounded() ? 1.0f : 4.0f);
    float target = 10 * Clamp01(share);

    // Less damping while the driver unwinds the steering, so that the car straightens willingly.
    const float unwinding = Clamp01((std::abs(car.steerInput_V) - std::abs(car.steerInput_P)) * 100);
    target *= 1 - 0.6f * InverseLerp(0.1f, 1, unwinding);
    car.Rigid()->angularDamping = Lerp(car.Rigid()->angularDamping, target, 2 * Time::Delta());
}

void VEXO_Stability::LimitDriftAngle(VEXO_CarController& car) const {
    RigidBody& body = *car.Rigid();
    if (std::abs(SignedAngle(Owner().Forward(), body.Velocity(), Owner().Up())) <= maxDriftAngle) return;
    // At full `groundedFactor` and 0.02 s a step removes a tenth of the spin, about all axes. In
    // the air the factor is 0 and the spin stays.
    const float correction = Time::Delta() * driftAngleCorrectionFactor * groundedFactor;
    body.SetAngularVelocity(Lerp(body.AngularVelocity(), Vec3{}, correction));
}

void VEXO_Stability::AssistDrift(VEXO_CarController& car) const {
    const float forwardSlip = rearAxle ? rearAxle->ForwardSlipSum() / 2 : 0;
    const float slide = rearAxle ? rearAxle->SidewaysSlipSum() / 2 : 0;
    // Squared with its sign kept, so that the side push, whose clamp cuts negative values to 0,
    // acts only on positive slip.
    const float wheelspin = forwardSlip * std::abs(forwardSlip);
    const float share = static_cast<float>(car.direction) * groundedFactor;

    const float yaw = car.steerInput_P * car.throttleInput_P * kDriftYawAssist;
    // With both mean slips at 0.5, `wheelspin` is 0.25 and the clamp reaches 1, which makes 500 N
    // forwards and 375 N sideways before `share`.
    const float push = kDriftPush * Square(slide) * Clamp01(4 * std::abs(wheelspin));
    const float sidePush = kDriftSidePush * slide * std::abs(slide) * Clamp01(4 * wheelspin);
    const Object& centre = car.AeroDynamics() ? car.AeroDynamics()->COM() : Owner();
    // As an acceleration the yaw does not depend on the car's mass, unlike the push below.
    car.Rigid()->AddTorque(car.Owner().Up() * (yaw * share), ForceMode::Acceleration);
    car.Rigid()->AddForceAtPosition((Owner().Forward() * push + Owner().Right() * sidePush) * share, centre.Position());
}

}  // namespace ll
