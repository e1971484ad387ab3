/*
 * Drives the car by filling one shared set of inputs in each physics step and handing it to the
 * car's input stage. The order matters: UpdateDestination comes first, ComputeControls writes
 * steering and pedals, HandleStuckVehicle reads that throttle, and CheckOverridedInputs adds the
 * swerve to that steering. stopNow and reverseNow cut ComputeControls short. Enabling borrows
 * steering speeds and input flags from the car, and disabling gives them back.
 */
#include "vehicle/extras/ai/VEXO_AI.h"

#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/DebugLines.h"
#include "vehicle/chassis/VEXO_Axle.h"
#include "vehicle/chassis/VEXO_Axles.h"
#include "vehicle/core/Units.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_OtherAddons.h"
#include "vehicle/drivetrain/VEXO_Gearbox.h"
#include "vehicle/extras/ai/VEXO_AIDynamicObstacleAvoidance.h"
#include "vehicle/extras/ai/VEXO_AIWaypointsContainer.h"
#include "vehicle/input/VEXO_Input.h"

namespace ll {
namespace {

constexpr float kSteerSpeed = 10;
// The flags, their values while driving and the saved states in defaultInputStates are matched by
// index, so all three need the same length and order.
constexpr std::array kBorrowedFlags{&VEXO_Input::autoReverse, &VEXO_Input::inverseThrottleBrakeOnReverse,
                                    &VEXO_Input::counterSteering, &VEXO_Input::steeringLimiter};
constexpr std::array kFlagsWhileDriving{false, true, false, false};

constexpr float kPredictionSeconds = 0.5f;
constexpr float kGravityStrength = 9.81f;  // m/s^2
constexpr float kMaxAggressiveness = 3;
// From the gentlest driver to the wildest: the controller output that floors a pedal, and the degrees off course
// that floor the brake.
constexpr float kGentlePedalScale = 30;
constexpr float kWildPedalScale = 10;
constexpr float kGentleHeadingLimit = 20;
constexpr float kWildHeadingLimit = 75;
constexpr float kBrakingFloorKmh = 25;
/// A weaker wish to brake only eases the throttle.
constexpr float kLeastBrake = 0.3f;
constexpr float kFullThrottleFrom = 0.95f;

constexpr float kStuckKmh = 2;
constexpr float kStuckThrottle = 0.3f;
constexpr float kStuckSeconds = 2;
constexpr float kReverseSeconds = 1.5f;

constexpr float kLeastAvoidanceSteer = 0.1f;
constexpr float kAvoidanceWeight = 2;

void SetUp(NavAgent& agent) {
    // The agent must not move or turn its object, because the car's physics does that.
    agent.updatePosition = agent.updateRotation = false;
    agent.radius = 1.2f;
    agent.height = 3;
    agent.obstacleAvoidance = ObstacleAvoidance::HighQuality;
    agent.speed = 60;
    agent.acceleration = 40;
    agent.angularSpeed = 720;
}

std::span<const Ref<VEXO_Axle>> AxlesOf(VEXO_CarController& car) {
    if (VEXO_Axles* holder = car.AxleManager()) return holder->Axles();
    return {};
}

void DrawCircle(const Point& center, float radius, const Color& color) {
    constexpr int kSides = 48;
    const auto corner = [&](int i) {
        return center + Yaw(360.0f * static_cast<float>(i) / kSides) * kForward * radius;
    };
    for (int i = 0; i < kSides; ++i) DebugLines::Line(corner(i), corner(i + 1), color);
}

}  // namespace

NavAgent& VEXO_AI::Agent() {
    if (!agent) agent = Owner().GetInChildren<NavAgent>(Inactive::Include);
    if (!agent) {
        agent = Owner().AddChild("Agent").Add<NavAgent>();
        SetUp(*agent);
    }
    if (!agent->Owner().IsActiveSelf()) agent->Owner().SetActive(true);
    return *agent;
}

void VEXO_AI::BehaviorChanged() {
    stopNow = reverseNow = false;
    if (UsesWaypoints()) currentWaypointIndex = GetClosestWaypoint();
}

void VEXO_AI::OnEnable() {
    VEXO_Addon::OnEnable();
    VEXO_CarController* car = CarController();
    if (!car) return;
    oldBehavior = behaviour;
    BehaviorChanged();
    if (!waypointsContainer) waypointsContainer = FindInScene<VEXO_AIWaypointsContainer>(Inactive::Include);
    TakeOverCar(*car);
}

void VEXO_AI::OnStart() {
    // Agent() sets up only an agent it makes itself; this call gives one found below the object
    // the same settings.
    SetUp(Agent());
}

void VEXO_AI::OnPhysicsStep() {
    VEXO_CarController* car = CarController();
    if (!car) return;
    Agent();
    // Stores the current behaviour and compares the previous one in one go, so BehaviorChanged
    // runs once for each change.
    if (std::exchange(oldBehavior, behaviour) != behaviour) BehaviorChanged();
    UpdateDestination();
    ComputeControls();
    HandleStuckVehicle();
    CheckOverridedInputs();
    if (VEXO_Input* stage = car->Inputs()) stage->OverrideInputs(inputs);
}

void VEXO_AI::OnDisable() {
    VEXO_Addon::OnDisable();
    // A routine left running would go on changing autoReverse and the gear after the car is handed
    // back. It cannot clear reverseNow once stopped; BehaviorChanged does that on the next enable.
    Stop(reversing);
    // Clearing isInControl in the same step makes the hand-back happen at most once for each
    // takeover.
    if (std::exchange(isInControl, false) && CarController()) HandBackCar(*CarController());
}

void VEXO_AI::TakeAddonSlot(VEXO_OtherAddons& addons) {
    addons.AI.Set(this);
}

void VEXO_AI::TakeOverCar(VEXO_CarController& car) {
    isInControl = true;
    car.externalControl = true;
    defaultSteerSpeedOfAxle.clear();
    for (VEXO_Axle* axle : AxlesOf(car)) {
        // A missing axle still gets an entry, which keeps the saved speeds in step with the axle
        // list.
        defaultSteerSpeedOfAxle.push_back(axle ? std::exchange(axle->steerSpeed, kSteerSpeed) : 0);
    }
    defaultInputStates.reset();
    if (VEXO_Input* stage = car.Inputs()) {
        auto& saved = defaultInputStates.emplace();
        for (std::size_t i = 0; i < saved.size(); ++i)
            saved[i] = std::exchange(stage->*kBorrowedFlags[i], kFlagsWhileDriving[i]);
    }
}

void VEXO_AI::HandBackCar(VEXO_CarController& car) {
    car.externalControl = false;
    const std::span<const Ref<VEXO_Axle>> axles = AxlesOf(car);
    // The shorter length is used in case the number of axles has changed since the takeover.
    for (std::size_t i = 0; i < std::min(axles.size(), defaultSteerSpeedOfAxle.size()); ++i) {
        if (axles[i]) axles[i]->steerSpeed = defaultSteerSpeedOfAxle[i];
    }
    VEXO_Input* stage = car.Inputs();
    if (!stage || !defaultInputStates) return;
    for (std::size_t i = 0; i < kBorrowedFlags.size(); ++i) stage->*kBorrowedFlags[i] = (*defaultInputStates)[i];
    stage->DisableOverrideInputs();
}

VEXO_AI::FutureState VEXO_AI::PredictFutureState(float dt) {
    // Assumes that velocity and spin stay constant: at 20 m/s, half a second puts the car 10 m
    // further on. Needs a car with a rigid body.
    const Object& car = CarController()->Owner();
    const Vec3 velocity = CarController()->Rigid()->Velocity();
    const Vec3 spin = CarController()->Rigid()->AngularVelocity();
    return {car.Position() + velocity * dt, car.Rotation() * Euler(spin * (dt * kRadToDeg)), velocity, spin};
}

void VEXO_AI::ComputeControls() {
    const bool holdsStill = !Agent().HasPath() || stopNow;
    if (holdsStill || reverseNow) {
        // In reverse gear the input stage takes the brake for the throttle.
        *inputs = {.brakeInput = holdsStill ? maxBrake : 1};
        return;
    }

    const FutureState soon = PredictFutureState(kPredictionSeconds);
    // Steers from where the car will be in half a second, in that pose's own frame: x to the
    // right, z ahead. An aim 0.1 rad to the right gives 0.3 at a steerSensitivity of 3, and full
    // lock comes at a third of a radian.
    const Vec3 aim = Inverse(soon.rotation) * (SteeringPoint() - soon.position);
    inputs->steerInput = Clamp(std::atan2(aim.x, aim.z) * steerSensitivity, -1, 1);
    inputs->handbrakeInput = 0;

    const float radius = std::max(GetTightestRadiusAhead(CurveScanDistance()), 1.0f);
    // The speed at which cornering uses up the grip, v = sqrt(grip * g * r). A 30 m radius at 1.1
    // g gives 18 m/s, or about 65 km/h. The 1 m floor on the radius keeps the target from dropping
    // to zero.
    const float targetSpeed = std::sqrt(std::max(roadGrip, 0.0f) * kGravityStrength * radius) * kMpsToKmh;
    WorkPedals(std::max(CarController()->speed, 0.0f), targetSpeed, Angle(kForward, aim));
}

void VEXO_AI::WorkPedals(float speed, float targetSpeed, float headingError) {
    const float step = Time::StepSize();
    const float error = targetSpeed - speed;
    pidIntegral += error * step;
    // The step divides here, so it must not be zero.
    const float trend = (error - std::exchange(lastSpeedError, error)) / step;
    const float wildness = agressiveness / kMaxAggressiveness;
    // With an agressiveness of 2 the divisor is 16.7. Being 40 km/h too slow then gives 0.2 * 40 /
    // 16.7 = 0.48 from the proportional part alone.
    const float demand =
        (kp * error + ki * pidIntegral + kd * trend) / Lerp(kGentlePedalScale, kWildPedalScale, wildness);

    // At 100 km/h with a target of 80 this is 0.25 * 0.25 = 0.06. With the default factor it stays
    // at or below 0.25, under kLeastBrake, so by itself it only eases the throttle.
    const float overSpeed = Clamp01(QuotientOrZero(-error, targetSpeed)) * brakeFeedForwardFactor;
    const float offCourse = Clamp01(headingError / Lerp(kGentleHeadingLimit, kWildHeadingLimit, wildness));
    // The strongest reason to brake wins; the three are not added up.
    const float wish = std::max({maxBrake * Clamp01(-demand), overSpeed, maxBrake * offCourse});
    // Without this floor, a standing car that points far off course would hold its own brake and
    // never turn round.
    const float brake = speed < kBrakingFloorKmh ? 0 : wish;
    float throttle = maxThrottle * Clamp01(demand);
    if (throttle > kFullThrottleFrom) throttle = 1;

    // The pedals exclude each other. A throttle of 0.5 with a wish to brake of 0.2 becomes a
    // throttle of 0.3 and no brake.
    inputs->brakeInput = brake >= kLeastBrake ? Clamp01(brake) : 0;
    inputs->throttleInput = brake >= kLeastBrake ? 0 : Clamp01(throttle - brake);
}

void VEXO_AI::HandleStuckVehicle() {
    const VEXO_CarController& car = *CarController();
    const bool isWatching = car.canControl && checkStuck;
    if (!isWatching || reverseNow) stuckTimer = 0;
    if (!isWatching) return;

    // Counts time spent asking for throttle in forward direction while hardly moving; a car
    // waiting on its brake does not count.
    if (car.direction == 1 && car.AbsoluteSpeed() < kStuckKmh && inputs->throttleInput >= kStuckThrottle) {
        stuckTimer += Time::StepSize();
    }
    if (stuckTimer <= kStuckSeconds) return;
    stuckTimer = 0;
    Stop(reversing);
    reversing = Run(FixStuck());
}

Routine VEXO_AI::FixStuck() {
    const Ref<VEXO_Input> stage = CarController()->Inputs();
    // autoReverse is off while the AI drives and is needed just for this manoeuvre. With
    // reverseNow set, ComputeControls holds the brake input at 1.
    if (stage) stage->autoReverse = true;
    reverseNow = true;
    co_await Seconds(kReverseSeconds);
    reverseNow = false;
    if (stage) stage->autoReverse = false;
    // The car and its gearbox are looked up afresh, since either may have gone during the wait.
    if (CarController() && CarController()->Gearbox()) CarController()->Gearbox()->ShiftToGear(0);
}

void VEXO_AI::CheckOverridedInputs() {
    if (!obstacleAvoidance) obstacleAvoidance = Owner().Get<VEXO_AIDynamicObstacleAvoidance>();
    if (!obstacleAvoidance) return;
    const float swerve = obstacleAvoidance->steerInput;
    if (std::abs(swerve) < kLeastAvoidanceSteer || stuckTimer >= kStuckSeconds) return;
    // Adds to the path steering instead of replacing it: -0.2 with a swerve of 0.3 becomes 0.4.
    // The pedals are left alone.
    inputs->steerInput = Clamp(inputs->steerInput + kAvoidanceWeight * swerve, -1, 1);
}

void VEXO_AI::OnDrawOverlay() {
    // Tests the field instead of calling Agent(), which would make an agent or switch one on just
    // for drawing.
    if (!agent || !agent->IsActiveAndEnabled() || !CarController()) return;
    constexpr Color kGoal{0, 1, 0};
    constexpr Color kPath{0, 1, 1};
    constexpr Color kMotion{1, 1, 0};
    constexpr Color kAim{1, 0, 1};
    const Point here = CarController()->Owner().Position();

    DebugLines::Line(here, agent->Destination(), kGoal);
    DebugLines::WireSphere(agent->Destination(), 0.5f, kGoal);
    if (const auto waypoint = WaypointAt(currentWaypointIndex)) DebugLines::WireSphere(*waypoint, 1, kGoal);
    const std::span<const Point> corners = agent->PathCorners();
    for (std::size_t i = 1; i < corners.size(); ++i) DebugLines::Line(corners[i - 1], corners[i], kPath);

    const FutureState soon = PredictFutureState(1);
    DebugLines::WireSphere(soon.position, 0.5f, kMotion);
    DebugLines::Line(here, here + Normalized(soon.velocity) * 5.0f, kMotion);
    DrawCircle(here, GetTightestRadiusAhead(CurveScanDistance()), kAim);
    DebugLines::WireSphere(SteeringPoint(), 0.5f, kAim);
}

}  // namespace ll
