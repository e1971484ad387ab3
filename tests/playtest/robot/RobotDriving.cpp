/*
 * Gets the robot into the van, along the road and out again. Drive works frame by frame: SafeSpeed
 * reads the road ahead, Steer and KeepSpeed turn the result into held controls, and Step lets them
 * act. It also watches the progress along z and puts a stalled van back onto the road, a few times
 * at most. Stop reuses the same steering and speed control, and both DriveTo and GetOut rely on
 * it.
 */
#include <fmt/core.h>

#include "content/models/CarBody.h"
#include "content/road/Course.h"
#include "game/road/car/ControllerChanger.h"
#include "game/road/car/OpenCarDoor.h"
#include "game/road/car/ResetCarOnRoad.h"
#include "game/shell/CarCanvas.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Button.h"
#include "tests/playtest/robot/Robot.h"
#include "vehicle/core/VEXO_CarController.h"

namespace ll {

using namespace senses;

namespace {

constexpr float kKmhPerMs = 3.6f;
constexpr float kCornering = 3;  // m/s^2
constexpr float kBraking = 3;    // m/s^2
/// Any slower and the brake pedal would select reverse.
constexpr float kHandbrakeBelow = 9;  // km/h
constexpr double kStalledSeconds = 8;
constexpr int kMostResets = 3;

Point VanPlace() {
    return Van().Owner().Position();
}

/// Where no piece lies yet the road goes straight on.
Point RoadAhead(float distance) {
    return road::CentreLineAt(VanPlace().z + distance).value_or(VanPlace() + kForward * distance);
}

/// In km/h, for the bends within braking distance and for a stop at this z.
float SafeSpeed(double stopAt) {
    // Works on squared speeds, as braking over s metres sheds 2 * kBraking * s. A stop 24 m ahead
    // allows 144, so 12 m/s or 43 km/h. The clamp keeps the huge stopAt of DriveUntil within a
    // float and gives 0 beyond the stop.
    constexpr float kSpan = 12;  // m
    constexpr int kSpans = 5;
    float squared = 2 * kBraking * static_cast<float>(std::clamp(stopAt - VanPlace().z, 0.0, 1000.0));
    Point behind = RoadAhead(-kSpan);
    Point here = RoadAhead(0);
    for (int span = 0; span < kSpans; ++span) {
        const Point ahead = RoadAhead(kSpan * (span + 1));
        const float curvature = glm::radians(Angle(Flat(here - behind), Flat(ahead - here))) / kSpan;
        // A bend of 0.1 rad in a span allows 3 / (0.1 / 12) = 360, about 68 km/h; one span further
        // on, braking room adds 72. A straight span sets no limit and would divide by zero.
        if (curvature > 0) squared = std::min(squared, kCornering / curvature + 2 * kBraking * kSpan * span);
        behind = std::exchange(here, ahead);
    }
    return std::sqrt(squared) * kKmhPerMs;
}

}  // namespace

bool Robot::Board() {
    if (IsPlayerInCar()) return true;
    const Object& van = Van().Owner();
    const Object& seat = van.GetInChildren<SitInCarTrigger>()->Owner();
    return WalkTo(van.TransformPoint(models::GetCamperFittings().standPoint), 0.25f) && SetVanDoor(false) &&
           Use(seat) && WaitFor("the driver's seat", IsPlayerInCar);
}

bool Robot::DriveUntil(const std::function<bool()>& isThere) {
    return Drive(isThere, std::numeric_limits<double>::max());
}

bool Robot::DriveTo(double z) {
    constexpr double kRollsOn = 2;  // m
    // Counts as there 2 m early, while the safe speed is still about 12 km/h. It sinks to 0 at z
    // itself, so waiting for that could take very long.
    return Drive([z] { return VanPlace().z > z - kRollsOn; }, z) && Stop();
}

bool Robot::Drive(const std::function<bool()>& isThere, double stopAt) {
    if (!IsPlayerInCar()) return Fail("cannot drive on foot");
    // Stop can return with the handbrake still held.
    controls->Hold(Action::Handbrake, false);
    double farthest = VanPlace().z;
    double stalled = 0;
    // The count of resets runs on over all drives, so the limit is set anew for each one.
    const int lastReset = resets + kMostResets;
    while (!isThere()) {
        Steer();
        KeepSpeed(std::min(cruisingSpeed, SafeSpeed(stopAt)));
        Step();
        stalled += kFrame;
        if (VanPlace().z > farthest + 1) {
            farthest = VanPlace().z;
            stalled = 0;
        }
        if (stalled < kStalledSeconds) continue;
        if (IsStranded()) return Fail("ran out of fuel");
        if (++resets > lastReset) return Fail(fmt::format("cannot get the van past z = {:.0f}", farthest));
        if (!BackOntoRoad()) return false;
        // The reset may put the van further back, and measuring from the old mark would hide its
        // new progress.
        farthest = VanPlace().z;
        stalled = 0;
    }
    return true;
}

/// Keys and arrows are all or nothing, so they are tapped to keep the van turning at the rate that meets the road
/// ahead.
void Robot::Steer() {
    constexpr float kNearestAim = 7;  // m
    constexpr float kSecondsAhead = 0.7f;
    constexpr float kTolerance = 0.012f;  // rad/s
    const Object& van = Van().Owner();
    const float speed = std::max(Van().speed / kKmhPerMs, 2.0f);
    const Vec3 aim = Flat(van.InverseTransformPoint(RoadAhead(kNearestAim + speed * kSecondsAhead)));
    // The turning rate of the arc through the aim point: at 10 m/s, with the aim 14 m off and 1 m
    // to the right, 20 / 196 is about 0.1 rad/s.
    const float wanted = speed * 2 * aim.x / LengthSquared(aim);
    const float turning = van.Require<RigidBody>().AngularVelocity().y;
    // Only the side of the wanted turn is ever held. A van that turns too fast is left to
    // straighten by itself.
    controls->Hold(Action::SteerRight, wanted > 0 && wanted > turning + kTolerance);
    controls->Hold(Action::SteerLeft, wanted < 0 && wanted < turning - kTolerance);
}

void Robot::KeepSpeed(float wanted) {
    constexpr float kCoastsOff = 3;  // km/h
    const float speed = Van().speed;
    controls->Hold(Action::Throttle, speed < wanted);
    // For a wanted 40 the throttle works below 40 and the brake above 43, with coasting in
    // between.
    controls->Hold(Action::Brake, speed > std::max(wanted + kCoastsOff, kHandbrakeBelow));
}

bool Robot::BackOntoRoad() {
    controls->Rest();
    const Button& button = *FindInScene<ResetCarOnRoad>()->resetButton;
    return WaitFor(
               "the reset button", [&button] { return button.interactable; }, 15) &&
           Press("Back to road");
}

bool Robot::Stop() {
    constexpr float kStanding = 0.5f;   // km/h
    constexpr int kLongestStop = 1000;  // frames
    for (int frame = 0; frame < kLongestStop; ++frame) {
        if (std::abs(Van().speed) < kStanding && CarCanvas::Instance->exitCarButton->IsActive()) return true;
        Steer();
        // A negative wish keeps the throttle off while rolling forward, and the brake on down to 9
        // km/h, where the handbrake takes over.
        KeepSpeed(-kHandbrakeBelow);
        controls->Hold(Action::Handbrake, Van().speed <= kHandbrakeBelow);
        Step();
    }
    return Fail("cannot stop the van");
}

bool Robot::GetOut() {
    if (!IsPlayerInCar()) return true;
    if (!Stop()) return false;
    // The handbrake may still be down, and on the keyboard its key is also the one for jumping.
    controls->Rest();
    if (!Press("Get out") || !WaitFor("getting out", [] { return !IsPlayerInCar(); })) return false;
    // Getting up opens the side door; the way out is clear once it has swung back.
    Wait(kDoorSwingSeconds);
    return true;
}

}  // namespace ll
