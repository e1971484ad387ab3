/*
 * Tows a trailer behind a car through a configurable joint, and lets it stand alone when
 * unhitched. AttachTrailer and DetachTrailer switch the joint between the motions saved at start
 * and full freedom, and set the car, the cooldown and the legs to match. The physics step reads
 * from the joint whether a body holds the trailer, then drives the wheels and limits the angle to
 * the car. The frame step runs the cooldown, poses and steers the wheels and hands the car to the
 * lamps. OnStart must save the joint's motions first, because hitching and unhitching overwrite
 * them.
 */
#include "vehicle/extras/trailer/VEXO_TrailerController.h"

#include "platform/core/Time.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/DebugLines.h"
#include "vehicle/core/Units.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_GetBounds.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/extras/trailer/VEXO_TrailerAttacher.h"
#include "vehicle/feedback/lights/VEXO_Light.h"

namespace ll {
namespace {

constexpr const char* kConnectionPointName = "VEXO_TrailerConnectionPoint";
// Without this pause, couplings that meet again right after unhitching would hitch the trailer at
// once.
constexpr float kCoolDown = 1;               // s
constexpr float kParkingBrake = 5000;        // N m
// The square of 0.00001 m, compared with squared lengths to spare a square root.
constexpr float kSamePlaceSquared = 1e-10f;  // m^2
// The square of 0.1, used both for m/s and for rad/s.
constexpr float kAtRestSquared = 0.01f;
/// The limiter's push in rad/s^2 for each degree too many, and the share of the turning that each step leaves.
constexpr float kLimiterPush = 5;
constexpr float kLimiterDamping = 0.95f;
/// How far a steering wheel is moved for each degree, as if it turned with a whole axle, m.
constexpr float kSteerShiftSideways = 0.01f;
constexpr float kSteerShiftLengthways = 0.015f;

Object& ChildNamed(Object& parent, const char* name) {
    Object* found = parent.Find(name);
    return found ? *found : parent.AddChild(name);
}

}  // namespace

// The list follows the order of the struct's fields. All six have the same type, so a field moved
// in the struct would swap motions here without a compile error.
void JointRestrictions::Get(const ConfigurableJoint& joint) {
    *this = {joint.xMotion,        joint.yMotion,        joint.zMotion,
             joint.angularXMotion, joint.angularYMotion, joint.angularZMotion};
}

void JointRestrictions::Set(ConfigurableJoint& joint) const {
    joint.xMotion = motionX;
    joint.yMotion = motionY;
    joint.zMotion = motionZ;
    joint.angularXMotion = angularMotionX;
    joint.angularYMotion = angularMotionY;
    joint.angularZMotion = angularMotionZ;
}

void JointRestrictions::Reset(ConfigurableJoint& joint) {
    joint.SetLinearMotions(JointMotion::Free);
    joint.SetAngularMotions(JointMotion::Free);
}

void TrailerWheel::Torque(float torque) const {
    if (wheelCollider) wheelCollider->motorTorque = torque;
}

void TrailerWheel::Brake(float brakeTorque) const {
    if (wheelCollider) wheelCollider->brakeTorque = brakeTorque;
}

// Takes the body that is on the object, or adds one, and keeps it. Callers can therefore use the
// result without a null check; Joint() works the same way.
RigidBody& VEXO_TrailerController::Rigid() {
    if (!rigid) rigid = Owner().Get<RigidBody>();
    if (!rigid) rigid = Owner().Add<RigidBody>();
    return *rigid;
}

ConfigurableJoint& VEXO_TrailerController::Joint() {
    if (!joint) joint = Owner().Get<ConfigurableJoint>();
    if (!joint) joint = Owner().Add<ConfigurableJoint>();
    return *joint;
}

Point VEXO_TrailerController::CenterPosition() {
    if (!centerPosition) {
        const Point center = VEXO_GetBounds::GetBoundsCenter(Owner());
        // The middle is stored as a child in local space, so the bounds are measured once and the
        // point then follows the trailer.
        centerPosition = Owner().AddChild("_CenterPosition", Owner().InverseTransformPoint(center));
    }
    return centerPosition->Position();
}

Object& VEXO_TrailerController::TrailerConnectionPoint() {
    if (!trailerConnectionPoint) trailerConnectionPoint = Owner().AddChild(kConnectionPointName);
    // A point that was placed away from the origin stays where it is. Without an attacher it stays
    // at the origin.
    if (attacher && LengthSquared(trailerConnectionPoint->LocalPosition()) < kSamePlaceSquared) {
        trailerConnectionPoint->SetPosition(attacher->Owner().Position());
    }
    return *trailerConnectionPoint;
}

// The car must be stored before SetCarsTrailer, which reaches the car's attacher through it. The
// joint gets its body and anchor while its motions are still free, and only then are the saved
// restrictions put back.
void VEXO_TrailerController::AttachTrailer(VEXO_CarController* vehicle) {
    if (attached || timer > 0 || !vehicle) return;
    carController = vehicle;
    timer = kCoolDown;
    SetCarsTrailer(this);
    // Only the distance along the car is kept, so the anchor lies on the car's centre line at the
    // height of its origin. A connection point 2.5 m behind that origin gives {0, 0, -2.5}.
    const float behind = vehicle->Owner().InverseTransformPoint(TrailerConnectionPoint().Position()).z;
    Connect(vehicle->Rigid(), {0, 0, behind});
    jointRestrictions.Set(Joint());
    if (legs) legs->SetActive(false);
    Rigid().SetKinematic(false);
}

void VEXO_TrailerController::DetachTrailer() {
    // This has to come before the car is forgotten, or the car's attacher would go on naming this
    // trailer.
    SetCarsTrailer(nullptr);
    carController = nullptr;
    timer = kCoolDown;
    Connect(nullptr, {});
    // Frees the joint only. The motions saved in jointRestrictions stay as they are for the next
    // hitch.
    JointRestrictions::Reset(Joint());
    if (legs) legs->SetActive(true);
}

void VEXO_TrailerController::GetAllLights() {
    allLights = Owner().GetAllInChildren<VEXO_Light>(Inactive::Include);
}

void VEXO_TrailerController::Reset() {
    if (Owner().Get<ConfigurableJoint>()) ResetJoint();
    if (!COM) COM = ChildNamed(Owner(), "COM");
    if (!attacher) {
        Object& coupling = Owner().AddChild("VEXO_TrailerAttacher", {0, 0, 2.5f});
        coupling.SetLocalScale({1, 0.5f, 0.1f});
        attacher = coupling.Add<VEXO_TrailerAttacher>();
        attacher->Reset();
    }
    // The old point is removed so that the new one starts at the origin and is moved onto the
    // attacher, which must exist by now.
    if (trailerConnectionPoint) trailerConnectionPoint->DestroyNow();
    TrailerConnectionPoint();
    ChildNamed(Owner(), "Wheel Models");
    ChildNamed(Owner(), "Wheel Colliders");

    RigidBody& body = Rigid().SetMass(1000);
    body.linearDamping = 0.025f;
    body.angularDamping = 0.5f;
    body.interpolate = true;
}

void VEXO_TrailerController::ResetJoint() {
    ConfigurableJoint& hitch = Joint();
    hitch.axis = kRight;
    hitch.secondaryAxis = {};
    JointRestrictions{}.Set(hitch);
    // This must follow the default restrictions, which leave the linear motions free. Locked, they
    // hold the trailer to the hitch while it can still turn about it.
    hitch.SetLinearMotions(JointMotion::Locked);
    hitch.lowAngularXLimit = -20;
    hitch.highAngularXLimit = 20;
    hitch.angularZLimit = 10;
    hitch.SetAutoConfigureConnectedAnchor(false);
    hitch.configuredInWorldSpace = true;
}

void VEXO_TrailerController::OnStart() {
    // The motions are saved before anything else, since DetachTrailer frees them on the joint and
    // a later hitch restores them from here.
    jointRestrictions.Get(Joint());
    Joint().configuredInWorldSpace = true;
    // Read before the next call clears it. A trailer joined to a car in the scene is then hitched
    // in the usual way, so that the car, the legs and the anchor agree; one joined to any other
    // body starts unhitched.
    const RigidBody* authored = Joint().connectedBody;
    Connect(nullptr, {});
    if (auto* car = authored ? authored->Owner().Get<VEXO_CarController>() : nullptr) {
        AttachTrailer(car);
    } else {
        DetachTrailer();
    }
    GetAllLights();
}

void VEXO_TrailerController::OnPhysicsStep() {
    // The flag follows the joint, so it turns true only at the physics step after AttachTrailer.
    // Until then the cooldown is what refuses a second hitch.
    const bool wasAttached = std::exchange(attached, Joint().connectedBody != nullptr);
    // Its car was destroyed under it: without this it would lie on its nose with a dead joint.
    if (wasAttached && !attached && Joint().xMotion != JointMotion::Free) DetachTrailer();
    if (attached && COM) {
        const Vec3 center = Owner().InverseTransformPoint(COM->Position());
        // The body is touched only when COM has really moved against it, not at every step.
        if (LengthSquared(center - Rigid().CenterOfMass()) >= kSamePlaceSquared) Rigid().SetCenterOfMass(center);
    }
    // LimitAngle reads the car without a check and relies on this return.
    if (!carController) return;

    for (const TrailerWheel& wheel : trailerWheels) {
        wheel.Torque(attached ? carController->throttleInput_V : 0);
        wheel.Brake(attached ? 0 : kParkingBrake);
    }
    LimitAngle();
}

void VEXO_TrailerController::OnFrame() {
    isSleeping =
        LengthSquared(Rigid().Velocity()) < kAtRestSquared && LengthSquared(Rigid().AngularVelocity()) < kAtRestSquared;
    // Runs from 1 down to 0 and stops there; AttachTrailer refuses as long as it is above 0.
    timer = Clamp(timer - Time::Delta(), 0, kCoolDown);
    if (!isSleeping) AlignWheels();
    for (VEXO_Light* light : allLights) {
        if (!light) continue;
        // Passed on at each frame, so the lamps follow a hitch or an unhitch without being told of
        // it.
        light->SetCarController(carController);
        // A lamp without a car leaves its lens alone, which would glow on for good after unhitching under braking.
        if (!carController && light->LightSource()) light->Glow(light->LightSource()->intensity);
    }
}

void VEXO_TrailerController::OnDrawOverlay() {
    DebugLines::WireSphere(TrailerConnectionPoint().Position(), 0.2f, {0, 1, 0});
}

void VEXO_TrailerController::SetCarsTrailer(VEXO_TrailerController* trailer) const {
    // Does nothing without a car, or when the car has no attacher in its addon slot.
    VEXO_OtherAddons* addons = carController ? carController->OtherAddonsManager() : nullptr;
    if (addons && addons->TrailAttacher()) addons->TrailAttacher()->attachedTrailer = trailer;
}

void VEXO_TrailerController::Connect(RigidBody* body, const Vec3& anchor) {
    Joint().connectedBody = body;
    Joint().SetAutoConfigureConnectedAnchor(false);
    Joint().SetConnectedAnchor(anchor);
}

void VEXO_TrailerController::LimitAngle() {
    const Vec3 heading = carController->Owner().InverseTransformDirection(Owner().Forward());
    // The trailer's heading in the car's space: 0 when both point the same way, positive when the
    // trailer points to the car's right.
    const float angle = std::atan2(heading.x, heading.z) * kRadToDeg;
    const float excess = std::abs(angle) - maxAngle;
    if (excess <= 0) return;
    // The push grows with the excess and turns against it. With maxAngle at 90, a trailer at 100
    // degrees has 10 too many and gets 50 rad/s^2 back towards the car's heading. As an
    // acceleration it does not depend on the trailer's mass.
    Rigid().AddRelativeTorque(kUp * (-Sign(angle) * kLimiterPush * excess), ForceMode::Acceleration);
    Rigid().SetAngularVelocity(Rigid().AngularVelocity() * kLimiterDamping);
}

// Works in two passes, because the mean slip of all steering wheels must be known before the first
// of them is turned.
void VEXO_TrailerController::AlignWheels() {
    const bool isReversing = Dot(Rigid().Velocity(), Owner().Forward()) <= 0;
    float slip = 0;
    float steeringWheels = 0;
    for (const TrailerWheel& wheel : trailerWheels) {
        if (!wheel.wheelCollider || !wheel.wheelModel) continue;
        const WheelPose pose = wheel.wheelCollider->WorldPose();
        wheel.wheelModel->SetPose(pose.position, pose.rotation);
        if (!wheel.steering) continue;
        if (const auto& hit = wheel.wheelCollider->GroundHit())
            slip += isReversing ? -hit->sidewaysSlip : hit->sidewaysSlip;
        // A steering wheel off the ground counts too, with no slip, and so lowers the mean.
        ++steeringWheels;
    }

    for (TrailerWheel& wheel : trailerWheels) {
        if (!wheel.steering || !wheel.wheelCollider) continue;
        Object& mount = wheel.wheelCollider->Owner();
        // A zero vector means that the position has not been taken yet. It must be taken before
        // the first shift below, which starts from it each time so that shifts do not add up.
        if (wheel.localPosition == Vec3{}) wheel.localPosition = mount.LocalPosition();
        float& angle = wheel.wheelCollider->steerAngle;
        // The mean slip is added at each frame: slips of 0.2 and 0.4 turn both wheels by 0.3
        // degrees more, up to their own limits. With no steering wheel counted the angle stays.
        angle = Clamp(angle + QuotientOrZero(slip, steeringWheels), -wheel.maxSteerAngle, wheel.maxSteerAngle);
        const Vec3 shift{kSteerShiftSideways, 0, kSteerShiftLengthways * Sign(wheel.localPosition.x)};
        // At 10 degrees a wheel with positive x moves by -0.1 m in x and -0.15 m in z, and one
        // with negative x by -0.1 m and +0.15 m. The two ends of the axle thus swing in opposite
        // directions.
        mount.SetLocalPosition(wheel.localPosition - shift * angle);
    }
}

}  // namespace ll
