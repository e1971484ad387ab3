// How a VEXO_WheelCollider's tyre meets the ground: grip, heat, marks and noise.

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/chassis/GroundLookup.h"
#include "vehicle/chassis/VEXO_Axle.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/core/VEXO_AudioSource.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/feedback/effects/VEXO_SkidmarksManager.h"
#include "vehicle/feedback/sound/VEXO_Audio.h"

namespace ll {
namespace {

constexpr float kCoastingTorque = 100;   ///< N m, below which the ground damps the wheel
constexpr float kFullSlideSquared = 50;  ///< (m/s)2 sideways that cost a drifting tyre a grip of 1
constexpr float kDriftFollowRate = 100;
constexpr float kFirmestSpeed = 360;  ///< km/h
constexpr float kFirmestChange = 0.05f;
constexpr float kCreepSpeed = 0.1f;           ///< m/s, below which a tyre neither marks nor squeals
constexpr float kNearestMarkToOrigin = 0.1f;  ///< m
constexpr float kSkidSoundRate = 10;
constexpr float kLowestSkidPitch = 0.7f;
constexpr float kSkidMinDistance = 3;
constexpr float kSkidMaxDistance = 50;

// The comparison is with the curve in use, not with the last one wanted. Changes too small to pass
// on therefore add up until one of the five differences reaches 0.0001, and then the whole curve
// is copied.
void HandOverIfChanged(WheelFrictionCurve& inUse, const WheelFrictionCurve& wanted) {
    const Vec4 shapeChange{wanted.extremumSlip - inUse.extremumSlip, wanted.extremumValue - inUse.extremumValue,
                           wanted.asymptoteSlip - inUse.asymptoteSlip, wanted.asymptoteValue - inUse.asymptoteValue};
    const Vec4 size = glm::abs(shapeChange);
    const float largest = std::max({size.x, size.y, size.z, size.w, std::abs(wanted.stiffness - inUse.stiffness)});
    if (largest >= VEXO_WheelCollider::FRICTION_COMPARISON_EPSILON) inUse = wanted;
}

// Works from the reference, not from the curve's present values, so calling it in every step does
// not compound the change. With a change of 0.05, a slip of 0.4 becomes 0.38 and a value of 1
// becomes 1.05. The stiffness is left alone.
void FirmUp(WheelFrictionCurve& curve, const WheelFrictionCurve& reference, float change) {
    curve.extremumSlip = reference.extremumSlip * (1 - change);
    curve.asymptoteSlip = reference.asymptoteSlip * (1 - change);
    curve.extremumValue = reference.extremumValue * (1 + change);
    curve.asymptoteValue = reference.asymptoteValue * (1 + change);
}

}  // namespace

void VEXO_WheelCollider::SetFrictionCurvesForward(float extremumSlip, float extremumValue, float asymptoteSlip,
                                                  float asymptoteValue) {
    // The reference is set along with the curve in use, because drifting and speed start from it.
    // The stiffness of 0 only holds the place until UpdateFrictions is given a ground.
    forwardFrictionCurve = forwardFrictionCurve_Def = {extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, 0};
}

void VEXO_WheelCollider::SetFrictionCurvesSideways(float extremumSlip, float extremumValue, float asymptoteSlip,
                                                   float asymptoteValue) {
    sidewaysFrictionCurve = sidewaysFrictionCurve_Def = {extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, 0};
}

// In the air wheelHit keeps the last contact, so check isGrounded before relying on it. Whenever
// the ground cannot be told, the index falls back to 0, even with an empty table; whoever uses it
// must still check that the entry exists.
void VEXO_WheelCollider::FindGround(const VEXO_GroundMaterials* table) {
    const std::optional<WheelHit>& hit = GetWheelCollider().GroundHit();
    isGrounded = hit.has_value();
    if (hit) wheelHit = *hit;
    // A contact at the very origin is one that the physics has not filled in.
    const bool unplaced = hit && LengthSquared(hit->point - Point{}) < 1e-10;
    if (!hit || unplaced || !hit->collider || !table || table->frictions.empty()) {
        groundIndex = 0;
        return;
    }
    groundIndex =
        FindGroundIndex(*table, VEXOSceneManager(), hit->collider->GetMaterial(), Owner().Position(), groundIndex);
}

void VEXO_WheelCollider::UpdateFrictions(VEXO_CarController& car, const Ground* ground) {
    WheelCollider& wheel = GetWheelCollider();
    if (ground) {
        // TotalSlip() moves the smoothed slips at each read, so adding or removing a call changes
        // how fast they follow the raw ones.
        isSkidding = TotalSlip() >= ground->slip;
        const float pressure = deflated ? deflatedStiffnessMultiplier : 1;
        const float helped = connectedAxle ? connectedAxle->tractionHelpedSidewaysStiffness : 1;
        forwardFrictionCurve.stiffness = ground->forwardStiffness * pressure;
        // A handbrake input of 1 leaves 1 - 1/5 = 0.8 of the sideways stiffness, and a flat tyre
        // at the default multiplier keeps a quarter of that.
        sidewaysFrictionCurve.stiffness =
            ground->sidewaysStiffness * (1 - handbrakeInput / HANDBRAKE_DIVISOR) * helped * pressure;
        wheel.wheelDampingRate = std::abs(wheel.motorTorque) < kCoastingTorque ? ground->damp : 0;
    }
    // The request lasts for one step and is cleared even without a ground, so that it cannot leak
    // into a later one.
    handbrakeInput = 0;

    // Bending the curves has to come before the hand-over, or the wheel would get the new shape a
    // step late.
    if (driftMode) LoosenForDrift(car);
    if (stableFrictionCurves) FirmUpWithSpeed(car);
    HandOverIfChanged(wheel.forwardFriction, forwardFrictionCurve);
    HandOverIfChanged(wheel.sidewaysFriction, sidewaysFrictionCurve);
}

// sqrVel carries over from step to step. Its target grows with the square of the sideways speed: 5
// m/s gives 25 / 50 = 0.5. On the ground, half the forward slip is added on top.
void VEXO_WheelCollider::LoosenForDrift(VEXO_CarController& car) {
    const float slide = Dot(car.Rigid()->Velocity(), Owner().Right());
    sqrVel = Lerp(sqrVel, Square(slide) / kFullSlideSquared, kDriftFollowRate * Time::Delta());
    if (isGrounded) sqrVel += 0.5f * std::abs(wheelHit.forwardSlip);

    // A rear tyre keeps pushing while it spins; a front one just lets go.
    const bool rear = Owner().LocalPosition().z < 0;
    // Despite their names, these limits bound the curve's values, not its stiffness. With
    // references of 0.95 and 0.5 and a sqrVel of 0.1, a rear tyre gets 0.85 and 0.6, the latter
    // raised to 0.75. A front tyre with 1 and 0.5 gets 0.8 and 0.3, the latter raised to 0.375.
    const float leastForward = rear ? minForwardStiffnessForDrift : 0.5f * minForwardStiffnessForDrift;
    const auto forward = [&](float value) { return Clamp(value, leastForward, maxForwardStiffnessForDrift); };
    forwardFrictionCurve.extremumValue = forward(forwardFrictionCurve_Def.extremumValue - (rear ? sqrVel : 2 * sqrVel));
    forwardFrictionCurve.asymptoteValue =
        forward(forwardFrictionCurve_Def.asymptoteValue + (rear ? sqrVel : -2 * sqrVel));

    // The upper limit matters even without a slide: a reference of 1.05 is held to 1.
    const auto sideways = [&](float reference) {
        return Clamp(reference - sqrVel, minSidewaysStiffnessForDrift, maxSidewaysStiffnessForDrift);
    };
    sidewaysFrictionCurve.extremumValue = sideways(sidewaysFrictionCurve_Def.extremumValue);
    sidewaysFrictionCurve.asymptoteValue = sideways(sidewaysFrictionCurve_Def.asymptoteValue);
}

void VEXO_WheelCollider::FirmUpWithSpeed(const VEXO_CarController& car) {
    // Grows in a straight line up to 360 km/h and then stays: 180 km/h gives 0.025.
    const float change = kFirmestChange * Clamp01(car.AbsoluteSpeed() / kFirmestSpeed);
    FirmUp(forwardFrictionCurve, forwardFrictionCurve_Def, change);
    FirmUp(sidewaysFrictionCurve, sidewaysFrictionCurve_Def, change);
}

void VEXO_WheelCollider::LeaveSkidMark(VEXO_CarController& car, const Ground& ground) {
    const Vec3 velocity = car.Rigid()->Velocity();
    // The contact is a step old by the time the mark shows.
    const Point place = wheelHit.point + velocity * Time::Delta();
    const bool sliding = TotalSlip() > ground.slip && Length(velocity) > kCreepSpeed && isGrounded;
    const bool placed = wheelHit.point != Point{} && wheelHit.normal != Vec3{};
    if (!sliding || !placed || Distance(place, {}) < kNearestMarkToOrigin) {
        // Breaks the trail, so that the next mark is not joined to this one across the gap.
        lastSkidmark = -1;
    } else if (skidmarksManager) {
        // The returned index goes back in with the next mark, which is how marks link into a
        // trail.
        lastSkidmark = skidmarksManager->AddSkidMark(place, wheelHit.normal, TotalSlip() - ground.slip, width,
                                                     lastSkidmark, groundIndex);
    }
}

void VEXO_WheelCollider::UpdateTemperature() {
    // The cooling also runs during a skid: a slip of 1 warms the tyre by 10 - 1.5 = 8.5 degrees a
    // second, and a skid with a slip below 0.15 still cools it.
    const float heating = isSkidding ? WHEEL_TEMPERATURE_INCREASE_RATE * TotalSlip() : 0;
    totalWheelTemp += (heating - WHEEL_TEMPERATURE_DECREASE_RATE) * Time::Delta();
    totalWheelTemp = Clamp(totalWheelTemp, MIN_WHEEL_TEMPERATURE, MAX_WHEEL_TEMPERATURE);
}

// Without a car or its audio part no source is made and skidAudioSource stays as it was.
// UpdateSkidSound uses the source unchecked, so it may be called only once there is one.
void VEXO_WheelCollider::CreateSkidSource() {
    VEXO_CarController* car = CarController();
    const VEXO_Audio* audio = car ? car->Audio() : nullptr;
    if (!audio) return;
    skidAudioSource =
        VEXO_AudioSource::NewAudioSource(audio->audioMixer, car->Owner(), "Skid Sound AudioSource", kSkidMinDistance,
                                         kSkidMaxDistance, 0, nullptr, true, true, false);
    Object& part = audio->Owner();
    skidAudioSource->Owner().SetParent(part.Children().empty() ? &part : part.Children().front());
}

void VEXO_WheelCollider::UpdateSkidSound(VEXO_CarController& car, const Ground& ground) {
    AudioSource& source = *skidAudioSource;
    const float excess = TotalSlip() - ground.slip;
    const bool skidding = excess > 0;
    if (skidding) {
        skidClip = ground.groundSound;
        skidVolume = ground.volume;
        // Play is called only for a new clip or a silent source; calling it in every step would
        // keep starting the sound over.
        if (source.clip != skidClip || !source.IsPlaying()) source.Play(skidClip);
    }

    // Wheels that spin under a standing car count as skidding, so the clip plays on, but its
    // volume fades towards 0.
    const bool audible = skidding && Length(car.Rigid()->Velocity()) > kCreepSpeed;
    const float share = kSkidSoundRate * Time::Delta();
    source.volume = Lerp(source.volume, audible ? skidVolume * Clamp01(excess) : 0, share);
    // The pitch climbs with the excess slip: 0.5 above the ground's limit aims at 0.85, halfway
    // between 0.7 and 1.
    source.pitch = Lerp(source.pitch, audible ? Lerp(kLowestSkidPitch, 1, excess) : 1, share);
    // The source stops only after the fade has brought it down to 0.05, which avoids an abrupt
    // cut.
    if (!skidding && source.volume <= MIN_AUDIO_VOLUME_TO_STOP && source.IsPlaying()) source.Stop();
    if (source.volume < SKID_VOLUME_THRESHOLD) source.volume = 0;
}

// Mutes at once instead of fading and leaves the source playing. The trail and the stored volume
// are reset even when no source has been made yet.
void VEXO_WheelCollider::SilenceSkid() {
    lastSkidmark = -1;
    skidVolume = 0;
    if (!skidAudioSource) return;
    skidAudioSource->volume = 0;
    skidAudioSource->pitch = 1;
}

}  // namespace ll
