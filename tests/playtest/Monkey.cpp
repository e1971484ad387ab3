/*
 * Plays one scene with random input until the game time is up or something breaks. Monkey feeds
 * device events and picks each frame's length, the world runs the frame, and after each batch of
 * frames FindFault searches the scene for impossible numbers and places. A fault becomes a failed
 * check, which ends the loop. The seed sets the world, the input and the missions, and Monkey
 * draws everything from one random sequence, so adding or reordering a draw changes all that
 * follows it for a given seed.
 */
#include "tests/playtest/Monkey.h"

#include "content/Content.h"
#include "game/road/Tags.h"
#include "game/story/MissionManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/math/RandomSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Control.h"
#include "tests/support/TestWidgets.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_SceneManager.h"

namespace ll {

namespace {

// Used as a modulus, so mission numbers run from 0 to 12.
constexpr int kMissionCount = 13;
constexpr int kFingers = 4;
// A fault that appears and clears again between two checks goes unnoticed.
constexpr int kFramesBetweenChecks = 25;
/// No scene has ground anywhere near this low, or a ramp that throws anything this high.
constexpr double kLowestPlace = -80;
constexpr double kHighestPlace = 500;

/// Gives a few random device events a frame, leaning towards those that get a player somewhere.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random(seed) {}

    // Each chance is rolled on its own, so one frame may bring several events or none.
    void Act() {
        if (random.Chance(0.12f)) WorkAKey();
        if (random.Chance(0.2f)) hands::MoveMouseBy({random.Range(-60.0f, 60.0f), random.Range(-15.0f, 15.0f)});
        if (random.Chance(0.03f)) hands::MoveMouseTo(Target());
        if (random.Chance(0.01f)) Input::Feed(ScrollEvent{{0, random.Range(-3.0f, 3.0f)}});
        if (random.Chance(0.15f)) WorkAFinger();
        if (random.Chance(0.01f)) Input::Feed(TiltEvent{random.InsideUnitSphere()});
        if (random.Chance(0.003f)) PlugOrUnplug();
        if (random.Chance(0.05f) && !devices.empty()) WorkADevice();
        if (random.Chance(0.001f)) Interrupt();
    }

    /// Mostly a fair frame rate; now and then no time at all, or a stall.
    double FrameTime() {
        // Four frames in a thousand are odd ones: half of them last no time, the rest 0.1 to 2
        // seconds. Ordinary frames last 6 to 45 ms, which is about 167 down to 22 a second.
        if (random.Chance(0.004f)) return random.Chance(0.5f) ? 0 : random.Range(0.1f, 2.0f);
        return random.Range(0.006f, 0.045f);
    }

private:
    void WorkAKey() {
        // Repeats are weights: W fills three of the 14 places, so it comes up three times as often
        // as A.
        static constexpr Key kUseful[]{Key::W,     Key::W,         Key::W,         Key::A,        Key::D,
                                       Key::S,     Key::E,         Key::F,         Key::F,        Key::T,
                                       Key::Space, Key::LeftShift, Key::MouseLeft, Key::MouseLeft};
        const Key key = random.Chance(0.6f) ? random.Pick(kUseful)
                                            : static_cast<Key>(random.Range(1, static_cast<int>(Key::Count)));
        hands::Hold(key);
        // W stays down after four presses in five, other keys after 15 in 100. A key left down can
        // be let go when a later draw picks it again.
        if (!random.Chance(key == Key::W ? 0.8f : 0.15f)) hands::Release(key);
    }

    /// A control on the screen, or any place on it or just off it.
    Vec2 Target() {
        if (random.Chance(0.6f)) {
            const auto controls = FindAllInScene<Control>();
            if (!controls.empty()) return random.Pick(controls)->Owner().Require<UiRect>().ScreenCenter();
        }
        // Also reached when the scene has no controls. The factors go 5% past each edge: on a
        // screen 1280 wide, x runs from -64 to 1344.
        return World::Current().ScreenSize() * Vec2{random.Range(-0.05f, 1.05f), random.Range(-0.05f, 1.05f)};
    }

    // A finger that is up goes down; one that is down moves or lifts with equal chance. Its last
    // place is kept so that the move and the lift continue from where it was.
    void WorkAFinger() {
        const int finger = random.Range(0, kFingers);
        std::optional<Vec2>& place = fingers[finger];
        if (!place) {
            place = Target();
            hands::FingerDown(*place, finger);
        } else if (random.Chance(0.5f)) {
            *place += Vec2(random.InsideUnitSphere()) * 150.0f;
            hands::FingerMove(*place, finger);
        } else {
            hands::FingerUp(*place, finger);
            place.reset();
        }
    }

    void PlugOrUnplug() {
        static constexpr DeviceKind kKinds[]{DeviceKind::Gamepad,     DeviceKind::DualSense,  DeviceKind::Joystick,
                                             DeviceKind::RacingWheel, DeviceKind::VrLeftHand, DeviceKind::VrRightHand};
        // Always connects when nothing is plugged in, since there is nothing to pick for leaving.
        // Otherwise leaving is the likelier, at 60%, which keeps the list from growing without
        // end.
        if (devices.empty() || random.Chance(0.4f)) {
            devices.push_back(Input::Connect(random.Pick(kKinds)));
            return;
        }
        // A copy, not a reference: std::erase moves the list's elements while it is still
        // comparing against this value.
        const DeviceId leaving = random.Pick(devices);
        Input::Feed(DisconnectEvent{leaving});
        // Keeps WorkADevice from picking a device that has been disconnected.
        std::erase(devices, leaving);
    }

    /// Whether or not the device has such a control.
    void WorkADevice() {
        static constexpr const char* kControls[]{
            "buttonSouth",   "buttonEast",  "buttonWest",   "buttonNorth",  "leftTrigger",
            "rightTrigger",  "leftStick/x", "rightStick/x", "rightStick/y", "leftShoulder",
            "rightShoulder", "dpad/up",     "dpad/left",    "start",        "stick/x",
            "stick/y",       "z",           "rz",           "button5",      "thumbstick/x",
            "trigger"};
        // Half the values are 0, a quarter are 1 and a quarter lie between -1 and 1, so a pressed
        // button is soon let go.
        const float value = random.Chance(0.5f) ? 0 : random.Chance(0.5f) ? 1 : random.Range(-1.0f, 1.0f);
        const DeviceId device = random.Pick(devices);
        hands::SetControl(device, random.Pick(kControls), value);
    }

    /// Another app comes to the front for a moment, and the window returns in another size.
    void Interrupt() {
        static const Vec2 kSizes[]{{1280, 720}, {960, 540}, {2400, 1080}, {1024, 768}};
        World& world = World::Current();
        world.SetFocused(false);
        world.SetPaused(true);
        // One frame runs while the game is unfocused and paused. The new size is set before the
        // pause ends, so the next ordinary frame starts with it.
        world.RunFrame(FrameTime());
        world.SetScreenSize(random.Pick(kSizes));
        world.SetPaused(false);
        world.SetFocused(true);
    }

    RandomSource random;
    // Where each finger touches the screen; empty while it is lifted.
    std::optional<Vec2> fingers[kFingers];
    std::vector<DeviceId> devices;
};

/// What is wrong at or below this object; empty when all is well.
std::string FindBadNumber(const Object& object) {
    // Skips the children too, so nothing under an inactive object is examined.
    if (!object.IsActive()) return "";
    const RigidBody* body = object.Get<RigidBody>();
    // One test covers both velocities, because a NaN or an infinity in either leaves their sum not
    // finite.
    const bool finite = IsFinite(object.Position()) && IsFinite(object.Forward()) && IsFinite(object.Scale()) &&
                        (!body || IsFinite(body->Velocity() + body->AngularVelocity()));
    if (!finite) return fmt::format("the pose and speed of \"{}\" are finite", object.Name());
    for (const Object* child : object.Children()) {
        if (std::string fault = FindBadNumber(*child); !fault.empty()) return fault;
    }
    return "";
}

// Returns the first fault found, worded as the condition that should have held, because RunMonkey
// uses it as the name of the failed check. Empty means no fault.
std::string FindFault() {
    for (const Object* root : RootObjects()) {
        if (std::string fault = FindBadNumber(*root); !fault.empty()) return fault;
    }
    const VEXO_SceneManager* registry = VEXO_SceneManager::ExistingInstance();
    const VEXO_CarController* car = registry ? registry->activePlayerVehicle.Get() : nullptr;
    if (car && !std::isfinite(car->engineRPM + car->speed)) return "the car's speed and revolutions are finite";
    for (const Object* player : {FindWithTag(tags::kPlayer), car ? &car->Owner() : nullptr}) {
        if (!player) continue;
        const Point at = player->Position();
        // Tests for being inside the limits rather than outside, so a NaN height fails both
        // comparisons and is reported too.
        if (at.y > kLowestPlace && at.y < kHighestPlace) continue;
        return fmt::format("\"{}\" stays in the world, not at {:.0f}, {:.0f}, {:.0f}", player->Name(), at.x, at.y,
                           at.z);
    }
    return "";
}

}  // namespace

Report RunMonkey(const MonkeyOptions& options) {
    Report report;
    const LogCapture log;
    // Even seeds play with touch and multiples of five with authoring: seed 10 has both, seed 7
    // neither.
    World world({.seed = options.seed, .touch = options.seed % 2 == 0, .authoring = options.seed % 5 == 0});
    InstallContent();
    if (Scenes::IndexOf(options.scene) < 0) {
        report.Check(false, fmt::format("there is a scene \"{}\"", options.scene));
        return report;
    }

    const Tracked listener;
    std::int64_t loads = 0;
    // Added before the first load, so that this load is counted and given its mission as well.
    // Missions go up by one per load and wrap round: seed 12 starts with mission 12, then takes 0.
    // A scene without a MissionManager still uses up a number.
    Scenes::OnSceneChanged().Add(&listener, [&] {
        if (MissionManager* story = MissionManager::Instance) {
            story->debugMode = true;
            story->debugMissionID = static_cast<int>((options.seed + loads) % kMissionCount);
        }
        ++loads;
    });
    Scenes::Load(options.scene);

    Monkey monkey(options.seed);
    // Time is compared between batches, so a run can go past its limit by part of a batch.
    while (Time::UnscaledNow() < options.minutes * 60 && report.Passed()) {
        for (int frame = 0; frame < kFramesBetweenChecks; ++frame) {
            monkey.Act();
            world.RunFrame(monkey.FrameTime());
        }
        const std::string fault = FindFault();
        report.Check(fault.empty(), fault);
    }

    // Set after a failed check as well, so the time and the last scene show where the run stopped.
    report.Set("game_seconds", Time::UnscaledNow());
    report.Set("frames", static_cast<std::int64_t>(Time::FrameCount()));
    report.Set("scene_loads", loads);
    report.Set("last_scene", Scenes::CurrentName());
    // A figure for the reader: no check here depends on it, so logged errors do not fail the run.
    report.Set("errors", std::ssize(log.Errors()));
    return report;
}

}  // namespace ll
