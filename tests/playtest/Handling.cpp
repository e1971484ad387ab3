#include "tests/playtest/Handling.h"

#include <fmt/core.h>

#include "content/road/Course.h"
#include "content/scenes/ProvingGround.h"
#include "platform/physics/RigidBody.h"
#include "tests/playtest/TestDrive.h"
#include "vehicle/chassis/VEXO_Stability.h"
#include "vehicle/core/Units.h"
#include "vehicle/core/VEXO.h"

namespace ll {
namespace {

using Controls = TestDrive::Controls;

constexpr float kSpinAngle = 45;      ///< degrees between the nose and the way the car moves
constexpr float kSpinSpeed = 15;      ///< km/h below which that angle means nothing
constexpr float kRolloverAngle = 60;  ///< degrees from upright
constexpr float kManoeuvreSeconds = 6;

const Point kLakeShore{0, 0, proving::kLake.min.y + 50};

struct Figures {
    double restDrift = 0;  ///< mm
    float zeroTo100 = 0;
    float topSpeed = 0;
    float braking = 0;
    float brakingWithoutAbs = 0;
    float reverseSpeed = 0;
    int steadyShifts = 0;
    float turnAfterTap = 0;  ///< degrees
    float counterTap = 0;    ///< degrees
    float cruiseTurn = 0;    ///< m, the radius of the turn with the steering held at cruising speed
};

struct Stability {
    int runs = 0;
    int spins = 0;
    int rollovers = 0;
    float worstSlide = 0;  ///< degrees
    float worstLean = 0;
};

struct Manoeuvre {
    const char* name;
    Controls (*controlsAt)(float seconds);
};

float Flick(float seconds, float period) {
    return Sign(std::sin(kTwoPi * seconds / period));
}

constexpr Manoeuvre kManoeuvres[] = {
    {"full lock under power", [](float) { return Controls{.throttle = 1, .steer = 1}; }},
    {"full lock, coasting", [](float) { return Controls{.steer = -1}; }},
    {"quick slalom", [](float t) { return Controls{.throttle = 1, .steer = Flick(t, 1.5f)}; }},
    {"slow slalom, coasting", [](float t) { return Controls{.steer = Flick(t, 3)}; }},
    {"braking at full lock", [](float) { return Controls{.brake = 1, .steer = 1}; }},
    {"braking in mid-turn", [](float t) { return Controls{.brake = t > 1.5f ? 1.0f : 0, .steer = -1}; }},
};

double RestDrift(TestDrive& drive) {
    const proving::Slope& slope = proving::kSlopes[1];
    const float halfWay = proving::kSlopeRun / 2;
    drive.Place({slope.x, slope.grade * halfWay, proving::kSlopeFoot + halfWay},
                Euler(-std::atan(slope.grade) * kRadToDeg, 0, 0));
    const Point parked = drive.Position();
    drive.Hold({.handbrake = 1}, 60);
    return Distance(drive.Position(), parked) * 1000;
}

/// Flat out down the straight and across the lake.
float TopSpeed(TestDrive& drive) {
    drive.Place({});
    float best = 0;
    const auto nearFarShore = [&] {
        best = std::max(best, drive.Car().speed);
        return drive.Position().z > proving::kLake.max.y - 300;
    };
    drive.HoldUntil({.throttle = 1}, nearFarShore, 100);
    return best;
}

float BrakingFrom100(TestDrive& drive, bool withAbs) {
    drive.Place(kLakeShore);
    drive.AccelerateTo(100);
    drive.Car().Stability()->ABS = withAbs;
    const Point start = drive.Position();
    // Just above the speed at which the held pedal would select reverse.
    drive.HoldUntil(
        {.brake = 1}, [&] { return drive.Car().speed < 3.5f; }, 20);
    drive.Car().Stability()->ABS = true;
    return Distance(drive.Position(), start);
}

float ReverseSpeed(TestDrive& drive) {
    drive.Place(kLakeShore + kForward * 100.0f);
    drive.Hold({.brake = 1}, 4);
    return drive.Car().speed;
}

/// The gear changes while a steady foot holds each of several speeds.
int ShiftsAtSteadySpeeds(TestDrive& drive, float topSpeed) {
    int shifts = 0;
    for (float speed = 30; speed < std::min(topSpeed - 10, 160.0f); speed += 20) {
        drive.Place(kLakeShore);
        drive.AccelerateTo(speed);
        constexpr int kSettleFrames = 250, kWatchFrames = 750;
        for (int frame = 0; frame < kSettleFrames + kWatchFrames; ++frame) {
            const bool wasShifting = drive.Car().shiftingNow;
            drive.Step({.throttle = Clamp01(0.3f + 0.15f * (speed - drive.Car().speed))});
            if (frame >= kSettleFrames && drive.Car().shiftingNow && !wasShifting) ++shifts;
        }
    }
    return shifts;
}

/// Degrees from north, clockwise.
float HeadingOf(const VEXO_CarController& car) {
    const Vec3 nose = Flat(car.Owner().Forward());
    return std::atan2(nose.x, nose.z) * kRadToDeg;
}

/// Sets the car off along the lake shore and brings it up to `kmh`; the controls that then hold about that speed.
Controls CruiseOnTheShore(TestDrive& drive, float kmh, float throttle) {
    drive.Place(kLakeShore);
    drive.AccelerateTo(kmh);
    return {.throttle = throttle};
}

/// How much further a short tap of the steering at 45 km/h turns the car once its wheels have come straight again: a
/// driver who corrects with taps sees the result of each before making the next.
float TurnAfterTap(TestDrive& drive) {
    constexpr float kTap = 0.3f, kWheelsStraight = 0.5f, kSettled = 2;
    const auto heading = [&drive] { return HeadingOf(drive.Car()); };
    const Controls cruise = CruiseOnTheShore(drive, 45, 0.35f);
    Controls tap = cruise;
    tap.steer = 1;
    drive.Hold(tap, kTap);
    drive.Hold(cruise, kWheelsStraight - kTap);
    const float straightened = heading();
    drive.Hold(cruise, kSettled - kWheelsStraight);
    return std::abs(heading() - straightened);
}

/// How much further the car turns the way it was steered when a short tap the other way follows straight after: a
/// driver who sees the van run wide and taps against it expects the turn to stop, not to go on.
float TurnAfterCounterTap(TestDrive& drive) {
    constexpr float kTurn = 0.3f, kTap = 0.25f, kSettled = 1.3f;
    const auto heading = [&drive] { return HeadingOf(drive.Car()); };
    const Controls cruise = CruiseOnTheShore(drive, 75, 0.45f);
    Controls turn = cruise, tap = cruise;
    turn.steer = 1;
    tap.steer = -1;
    drive.Hold(turn, kTurn);
    const float before = heading();
    drive.Hold(tap, kTap);
    drive.Hold(cruise, kSettled);
    return heading() - before;
}

/// The radius that the car turns on at 90 km/h with the steering held, once the turn has settled: a driver on keys
/// holds the key round a bend.
float CruiseTurn(TestDrive& drive) {
    constexpr float kCruise = 90, kSettle = 1.5f;
    VEXO_CarController& car = drive.Car();
    drive.Place(kLakeShore);
    drive.AccelerateTo(kCruise);
    const Controls held{.throttle = 0.5f, .steer = 1};
    drive.Hold(held, kSettle);
    const float yawRate = std::abs(car.Rigid()->AngularVelocity().y);
    return ll::Length(Flat(car.Rigid()->Velocity())) / std::max(yawRate, 1e-3f);
}

Figures Measure(TestDrive& drive) {
    Figures figures{.restDrift = RestDrift(drive)};
    drive.Place({});
    figures.zeroTo100 = drive.AccelerateTo(100);
    figures.topSpeed = TopSpeed(drive);
    figures.braking = BrakingFrom100(drive, true);
    figures.brakingWithoutAbs = BrakingFrom100(drive, false);
    figures.reverseSpeed = ReverseSpeed(drive);
    figures.steadyShifts = ShiftsAtSteadySpeeds(drive, figures.topSpeed);
    figures.turnAfterTap = TurnAfterTap(drive);
    figures.counterTap = TurnAfterCounterTap(drive);
    figures.cruiseTurn = CruiseTurn(drive);
    return figures;
}

void Perform(TestDrive& drive, const Manoeuvre& manoeuvre, float speed, Stability& stability, Report& report) {
    VEXO_CarController& car = drive.Car();
    drive.Place({});
    report.Check(std::isfinite(drive.AccelerateTo(speed)),
                 fmt::format("{} reaches {:.0f} km/h", car.Owner().Name(), speed));
    // Out to where there is room, at the speed it has.
    VEXO::Transport(&car, {0, drive.Position().y, proving::kLake.Center().y}, car.Rigid()->Rotation(), false);

    float slide = 0, lean = 0;
    for (float t = 0; t < kManoeuvreSeconds && !car.reversingNow; t += TestDrive::kFrame) {
        drive.Step(manoeuvre.controlsAt(t));
        const Vec3 travel = Flat(car.Rigid()->Velocity());
        if (Length(travel) * kMpsToKmh > kSpinSpeed)
            slide = std::max(slide, Angle(Flat(car.Owner().Forward()), travel));
        lean = std::max(lean, Angle(car.Owner().Up(), kUp));
    }
    ++stability.runs;
    stability.spins += slide > kSpinAngle;
    stability.rollovers += lean > kRolloverAngle;
    stability.worstSlide = std::max(stability.worstSlide, slide);
    stability.worstLean = std::max(stability.worstLean, lean);
    report.Check(
        slide <= kSpinAngle && lean <= kRolloverAngle,
        fmt::format("{} neither spins nor rolls over: {} from {:.0f} km/h (slid {:.0f} and leant {:.0f} degrees)",
                    car.Owner().Name(), manoeuvre.name, speed, slide, lean));
}

Figures Examine(const char* scene, const std::string& prefix, std::uint64_t seed, Stability& stability,
                Report& report) {
    TestDrive drive(scene, {.seed = seed});
    const Figures figures = Measure(drive);
    report.Set(prefix + "rest_drift_mm", figures.restDrift);
    report.Set(prefix + "zero_to_100_s", figures.zeroTo100);
    report.Set(prefix + "top_speed_kmh", figures.topSpeed);
    report.Set(prefix + "braking_m", figures.braking);
    report.Set(prefix + "braking_no_abs_m", figures.brakingWithoutAbs);
    report.Set(prefix + "reverse_kmh", figures.reverseSpeed);
    report.Set(prefix + "steady_speed_shifts", figures.steadyShifts);
    report.Set(prefix + "turn_after_tap_deg", figures.turnAfterTap);
    report.Set(prefix + "turn_after_counter_tap_deg", figures.counterTap);
    report.Set(prefix + "cruise_turn_m", figures.cruiseTurn);
    report.Check(figures.restDrift < 1, prefix + "rest_drift_mm under 1");
    report.Check(figures.braking < figures.brakingWithoutAbs, prefix + "braking_m shorter with ABS than without");
    report.Check(figures.reverseSpeed < -10, prefix + "reverse_kmh: the brake pedal reverses");
    report.Check(figures.steadyShifts == 0, prefix + "steady_speed_shifts 0: the gearbox does not hunt");

    constexpr int kSpeeds = 6;
    for (int i = 0; i < kSpeeds; ++i) {
        const float speed = Lerp(40, 0.99f * figures.topSpeed, static_cast<float>(i) / (kSpeeds - 1));
        for (const Manoeuvre& manoeuvre : kManoeuvres) Perform(drive, manoeuvre, speed, stability, report);
    }
    return figures;
}

}  // namespace

Report RunHandling(const HandlingOptions& options) {
    Report report;
    Stability stability;
    const Figures saloon = Examine("proving-ground", "", options.seed, stability, report);
    report.Check(saloon.zeroTo100 >= 8 && saloon.zeroTo100 <= 12, "zero_to_100_s 8 to 12");
    report.Check(saloon.topSpeed >= 225 && saloon.topSpeed <= 242, "top_speed_kmh 225 to 242");
    report.Check(saloon.braking < 46, "braking_m under 46");

    const Figures camper = Examine("proving-ground-camper", "camper_", options.seed, stability, report);
    report.Check(camper.topSpeed >= 115 && camper.topSpeed <= 135, "camper_top_speed_kmh about 130");
    report.Check(camper.turnAfterTap < 2, "camper_turn_after_tap_deg under 2: the van stops turning soon after a tap");
    report.Check(camper.counterTap < 0.5f,
                 "camper_turn_after_counter_tap_deg under 0.5: a tap the other way stops a turn at 75 km/h");
    // Tighter than the sharpest bend, so that a held key takes the van round it; but not much tighter, or a tap
    // swerves.
    report.Check(camper.cruiseTurn < road::kSharpestBend && camper.cruiseTurn > 0.75f * road::kSharpestBend,
                 "camper_cruise_turn_m a little under the road's sharpest bend");

    report.Set("runs", stability.runs);
    report.Set("spins", stability.spins);
    report.Set("rollovers", stability.rollovers);
    report.Set("worst_slide_deg", stability.worstSlide);
    report.Set("worst_lean_deg", stability.worstLean);
    return report;
}

}  // namespace ll
