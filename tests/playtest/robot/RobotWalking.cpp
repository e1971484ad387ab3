/*
 * Brings the walker on foot to a place, or near enough to an object to point at it, by working the
 * controls frame by frame. WalkTo and Approach first see to the van's door, then give Travel a
 * test for the goal. Travel has FindRoute lay footsteps and Follow steer along them, and plans
 * again from the current feet when Follow gets stuck or is interrupted. Approach then relies on
 * PointAt, which asks the game itself whether the object is pointed at.
 */
#include <fmt/core.h>

#include "game/road/car/ControllerChanger.h"
#include "game/road/car/OpenCarDoor.h"
#include "game/road/props/OpenShelf.h"
#include "platform/physics/FirstPersonCharacter.h"
#include "tests/playtest/robot/Robot.h"
#include "tests/playtest/robot/Route.h"

namespace ll {

using namespace senses;

namespace {

constexpr float kFastestTurn = 18;  // degrees a frame
constexpr float kLookAhead = 0.4f;  // m
constexpr int kPatience = 30;       // frames without a step's progress
constexpr int kTries = 12;
/// The use ray is the shorter of the two.
constexpr float kReach = 1.9f;

float PitchOf(const Vec3& direction) {
    return 90 - Angle(direction, kUp);
}

float FlatDistance(const Point& a, const Point& b) {
    return Length(Flat(a - b));
}

// Decides on sprinting: the point 12 steps further on must lie less than 30 degrees off the next
// one, seen from the feet. Near the end it is false, so with 40 points the sprint stops once next
// reaches 28.
bool RunsStraightOn(const std::vector<Point>& route, std::size_t next) {
    constexpr std::size_t kSteps = 12;
    constexpr float kWidestBend = 30;  // degrees
    return next + kSteps < route.size() && Angle(route[next] - Feet(), route[next + kSteps] - Feet()) < kWidestBend;
}

std::string Describe(const Point& place) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", place.x, place.y, place.z);
}

}  // namespace

// Turns by one frame's share and returns the angle that was missing before it. Both axes share the
// limit: 30 across and 40 up make 50, cut to 10.8 and 14.4. Pitch is clamped to the body's range,
// or a steep aim would never count as met.
float Robot::TurnTowards(const Vec3& direction) {
    const Vec2 missing{
        SignedAngle(Body().Owner().Forward(), Flat(direction), kUp),
        Clamp(PitchOf(direction), Body().look.minPitchAngle, Body().look.maxPitchAngle) - Body().EyePitch()};
    controls->Turn(ClampLength(missing, kFastestTurn));
    return Length(missing);
}

void Robot::LookAt(const Point& point) {
    constexpr float kCloseEnough = 0.2f;  // degrees
    float missing = kFastestTurn;
    for (int frame = 0; frame < kPatience && missing > kCloseEnough; ++frame) {
        missing = TurnTowards(point - Eye().Position());
        Step();
    }
    controls->Rest();
}

bool Robot::WalkTo(const Point& place, float within) {
    const auto isGoal = [&](const Point& feet) { return FlatDistance(feet, place) <= within; };
    return PassVanDoorFor(place + kUp) && Travel({.from = Feet(), .towards = place, .isGoal = isGoal});
}

// Looks for a place to stand at a reach of 1.75, then 1.6 and so on down to 1, closer each time
// that pointing fails. The van's door skips the door check, which would have to use the door in
// order to reach it.
bool Robot::Approach(Ref<const Object> target) {
    constexpr float kCloserEachTry = 0.15f;
    constexpr float kNearest = 0.9f;
    const bool isVanDoor = target == &VanDoor().Owner();
    if (!isVanDoor && !PassVanDoorFor(MiddleOf(*target))) return false;

    const Vec3 toEye = kUp * (Body().standingHeight - Body().eyeBelowTop);
    for (float reach = kReach - kCloserEachTry; reach > kNearest; reach -= kCloserEachTry) {
        const auto isGoal = [&](const Point& feet) { return SightOf(*target, feet + toEye, reach).has_value(); };
        if (!Travel({.from = Feet(), .towards = MiddleOf(*target), .isGoal = isGoal})) {
            trouble += fmt::format(", for \"{}\"", target->Name());
            return false;
        }
        if (PointAt(*target, kReach)) return true;
    }
    return Fail(fmt::format("cannot point at \"{}\" from {}", target->Name(), Describe(Feet())));
}

bool Robot::PointAt(const Object& target, float reach) {
    const std::optional<Point> point = SightOf(target, Eye().Position(), reach);
    if (!point) return false;
    LookAt(*point);
    const Object* inTheWay = FirstInLine(Eye().Position(), *point);
    // SightOf sees through one shut cupboard door, so that door may still be in the way here and
    // is opened first.
    if (inTheWay && inTheWay != &target && inTheWay->Get<OpenShelf>() && IsPointedAt(*inTheWay) && Press("Use")) {
        Wait(kDoorSwingSeconds);
    }
    Step();
    return IsPointedAt(target);
}

bool Robot::PassVanDoorFor(const Point& place) {
    return IsInsideVan(place) == IsInsideVan(Eye().Position()) || SetVanDoor(true);
}

bool Robot::SetVanDoor(bool open) {
    const OpenCarDoor& door = VanDoor();
    if (door.isOpened == open) return true;
    if (!Use(door.Owner())) return false;
    Wait(kDoorSwingSeconds);
    return door.isOpened == open || Fail("cannot move the van's door");
}

// Only getting stuck uses up one of the 12 tries; an interruption goes back to the checks for
// death and threats at the top of the loop. The request is a copy, so shunned places are forgotten
// when the walk ends.
bool Robot::Travel(RouteRequest request) {
    if (IsPlayerInCar()) return Fail("cannot walk while driving");
    for (int tries = 0; tries < kTries;) {
        if (IsDead()) return Fail("died");
        if (defendsItself && Threat() && !FendOff()) return false;
        request.from = Feet();
        const std::vector<Point> route = FindRoute(request);
        if (route.empty())
            return Fail(fmt::format("finds no way from {} to {}", Describe(Feet()), Describe(request.towards)));

        std::size_t next = 0;
        const Walked walked = Follow(route, next);
        controls->Rest();
        for (int frame = 0; frame < kPatience && Body().Speed() > 0; ++frame) Step();
        if (walked == Walked::Arrived) return true;
        if (walked == Walked::Interrupted) continue;
        // A fresh start often does it; after that, the place itself is to blame.
        if (++tries > 1) request.shunned.push_back(route[next]);
    }
    return Fail(fmt::format("is stuck at {} on the way to {}", Describe(Feet()), Describe(request.towards)));
}

// Leaves next at the point not yet reached, which Travel may then shun.
Robot::Walked Robot::Follow(const std::vector<Point>& route, std::size_t& next) {
    constexpr float kWalkingAim = 35;  // degrees
    constexpr float kLastInch = 0.06f;
    const auto isLast = [&] { return next + 1 == route.size(); };
    for (int idle = 0; idle < kPatience; ++idle) {
        while (!isLast() && FlatDistance(route[next], Feet()) < kLookAhead) {
            ++next;
            idle = 0;
        }
        // Speed squared over twice the acceleration: at speed 3 and acceleration 10 that is 0.45,
        // so the walk ends within 0.51 of the last point and the walker glides the rest.
        const float brakingWay = Square(Body().Speed()) / (2 * Body().acceleration);
        if (isLast() && FlatDistance(route[next], Feet()) < brakingWay + kLastInch) return Walked::Arrived;
        if (IsDead() || (defendsItself && Threat())) return Walked::Interrupted;

        const Vec3 way = Flat(route[next] - Feet());
        controls->Walk(Angle(Body().Owner().Forward(), way) < kWalkingAim ? Vec2{0, 1} : Vec2{});
        controls->Hold(Action::Sprint, RunsStraightOn(route, next));
        TurnTowards(way);
        Step();
    }
    return Walked::Stuck;
}

}  // namespace ll
