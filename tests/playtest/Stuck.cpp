#include "tests/playtest/Stuck.h"

#include <cctype>
#include <filesystem>

#include <fmt/core.h>

#include "content/Content.h"
#include "content/road/Pieces.h"
#include "content/story/Story.h"
#include "content/story/Town.h"
#include "game/player/PlayerStats.h"
#include "game/road/SpawnPieceTrigger.h"
#include "game/road/WayPiece.h"
#include "game/road/WaySpawnManager.h"
#include "game/road/car/CarManagement.h"
#include "game/road/car/ControllerChanger.h"
#include "game/shell/GameScene.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/host/Screenshot.h"
#include "platform/physics/FirstPersonCharacter.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "tests/playtest/robot/Robot.h"
#include "vehicle/core/VEXO.h"
#include "vehicle/core/VEXO_CarController.h"

namespace ll {

using namespace senses;

namespace {

constexpr double kWalkOut = 9;        // s
constexpr double kDriveOff = 6;       // s
constexpr float kSwervingSpeed = 80;  // km/h
/// The van comes this far along the road before it swerves.
constexpr float kRunUp = 110;
constexpr int kLongestSwerve = 150;  // frames
/// The walker's own radius, and a little for the step it takes into a wall.
constexpr float kThroughWall = 0.5f;
/// Lower than this below the road at the same z, it has fallen out of the world.
constexpr float kDeepestDrop = 25;
/// The van is back when it is on the asphalt, upright and under way.
constexpr float kUnderWay = 15;  // km/h
constexpr float kUpright = 0.9f;
/// Farther than any piece's land reaches.
constexpr float kFarthestWall = 300;

const QueryFilter kWalls{LayerMask{}.With(kIgnoreRaycastLayer), Triggers::Ignore};

struct Piece {
    std::string name;
    std::optional<Template<WayPiece>> recipe;  ///< none for the yard, which the scene starts with
};

std::vector<Piece> EveryPiece() {
    std::vector<Piece> pieces = {{"Yard", {}}};
    for (const auto& list : {road::FirstPieces(),
                             road::CommonPieces(),
                             road::RarePieces(),
                             // The town as it is once its leader has opened the way on.
                             {road::TraderPiece(), story::Town(story::kMissionCount)}}) {
        for (const Template<WayPiece>& recipe : list) pieces.push_back({recipe.Name(), recipe});
    }
    return pieces;
}

std::string Describe(const Point& place) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", place.x, place.y, place.z);
}

/// What is wrong with being here; empty when the place lies within the fences of a live piece.
std::string WhereWrong(const Point& place) {
    const std::optional<Point> centre = road::CentreLineAt(place.z);
    if (!centre) return fmt::format("is off the end of the road at {}", Describe(place));
    if (place.y < centre->y - kDeepestDrop) return fmt::format("has fallen out of the world at {}", Describe(place));
    const Vec3 out = Flat(place - *centre);
    const float away = Length(out);
    if (away < road::kRoadHalfWidth) return "";
    // Along the ground at the place's own height, from the road out to it.
    const Point from{centre->x, place.y + 1, centre->z};
    const auto wall = Physics::Raycast(from, out / away, kFarthestWall, kWalls);
    if (!wall) return fmt::format("is where no wall closes the land, at {}", Describe(place));
    if (wall->distance + kThroughWall < away)
        return fmt::format("is {:.1f} m beyond the fence at {}", away - wall->distance, Describe(place));
    return "";
}

bool IsOnRoad(const Point& place) {
    const std::optional<Point> centre = road::CentreLineAt(place.z);
    return centre && Length(Flat(place - *centre)) < road::kAsphaltHalfWidth && std::abs(place.y - centre->y) < 1.5f;
}

/// Lets go of every control when a trial is over, so that nothing stays held into the next.
struct Hands : Robot {
    Hands(const Hands&) = delete;
    Hands& operator=(const Hands&) = delete;
    Hands() = default;
    ~Hands() { GetControls().Rest(); }
};

/// One piece, in a game of its own.
class Probe {
public:
    Probe(const StuckOptions& options, const Piece& piece, Report& report)
        : options(options), piece(piece), report(report) {}

    void Run() {
        World world({.seed = options.seed, .touch = options.input == "touch"});
        InstallContent();
        Service<story::DebugStart>().missionID = story::kMissionCount;
        Scenes::Load(kGameSceneIndex);
        for (int frame = 0; frame < 50; ++frame) world.RunFrame(Robot::kFrame);
        WaySpawnManager& generator = *WaySpawnManager::Instance;
        if (piece.recipe) generator.SpawnUniquePiece(*piece.recipe, *generator.GetLastWayPiece());
        Object& root = piece.recipe ? generator.GetLastWayPiece()->Owner() : generator.GetCurrentWayPiece()->Owner();
        origin = root.Position();
        pieceRoot = &root;
        course = root.Require<road::RoadCourse>().course;
        const LogCapture log;

        const auto trigger = root.GetInChildren<SpawnPieceTrigger>(Inactive::Include);
        const float triggerZ = trigger ? static_cast<float>((trigger->Owner().Position() - origin).z) : 0;

        // The spawn trigger stands solid only for a walker who has left the van, so the walker never gets past it
        // before the van has been through and the next piece lies beyond.
        ControllerChanger::Instance->ChangeController(true);
        ControllerChanger::Instance->ChangeController(false);
        Stretch(0, triggerZ);
        if (trigger) CrossTheTrigger(triggerZ);
        Stretch(triggerZ, course->Length());
        report.Check(log.Errors().empty(), fmt::format("no error is logged on {}", piece.name));
        seconds = Time::UnscaledNow();
    }

    int walks = 0;
    int walkFaults = 0;
    int drives = 0;
    int drivenBack = 0;
    int resets = 0;
    int driveFaults = 0;
    double seconds = 0;

private:
    /// Walks and drives off from every start within [from, to).
    void Stretch(float from, float to) {
        const auto starts = [&](float spacing) {
            std::vector<float> zs;
            for (float z = std::ceil(from / spacing) * spacing + spacing / 2; z < to; z += spacing) zs.push_back(z);
            return zs;
        };
        if (IsPlayerInCar()) ControllerChanger::Instance->ChangeController(false);
        for (float z : starts(options.spacing)) {
            for (float angle : Angles()) WalkOut(z, angle);
        }
        for (float z : starts(options.spacing * 1.5f)) {
            for (float angle : Angles()) DriveOff(z, angle);
        }
    }

    /// Drives through, as a player does, so that the next piece is built.
    void CrossTheTrigger(float triggerZ) {
        Hands robot;
        if (!IsPlayerInCar()) ControllerChanger::Instance->ChangeController(true);
        const float z = std::max(triggerZ - kRunUp, 1.0f);
        VEXO::Transport(RoadAt(z) + kUp * 0.3f, Yaw(course->Heading(z)));
        robot.Wait(0.5);
        const bool crossed = robot.DriveTo((RoadAt(triggerZ) + kForward * 15.0f).z);
        report.Check(crossed, fmt::format("{}: the van drives through the spawn trigger, but the robot {}", piece.name,
                                          robot.Trouble()));
    }

    std::vector<float> Angles() const {
        std::vector<float> angles;
        const int perSide = std::max(1, options.angles / 2);
        for (int i = 0; i < perSide; ++i) {
            const float angle = perSide == 1 ? 90 : 25 + 130.0f * i / (perSide - 1);
            angles.insert(angles.end(), {angle, -angle});
        }
        return angles;
    }

    Point RoadAt(float z) const { return origin + course->At(z); }

    /// Down onto whatever is there, and nothing if it is not room to stand.
    std::optional<Point> Footing(float z) const {
        const Point above = RoadAt(z) + kUp * 30.0f;
        const auto ground = Physics::Raycast(above, -kUp, 60, {kDefaultRaycastLayers, Triggers::Ignore});
        if (!ground) return std::nullopt;
        return ground->point + kUp * 0.05f;
    }

    /// Walls stand to both sides; behind the yard, say, there is nowhere the player can be.
    bool IsClosedIn(float z) const {
        constexpr float kWidestPiece = 80;
        const Point from = RoadAt(z) + kUp * 1.5f;
        return Physics::Raycast(from, kRight, kWidestPiece, kWalls) &&
               Physics::Raycast(from, -kRight, kWidestPiece, kWalls);
    }

    /// Where the walker stands: from its eyes towards the road and the three other ways, and from behind and above.
    void Photograph(const std::string& trial) {
        if (options.shots.empty()) return;
        std::filesystem::create_directories(options.shots);
        const Point feet = Feet();
        const std::optional<Point> centre = road::CentreLineAt(feet.z);
        const Vec3 toRoad = centre && Length(Flat(*centre - feet)) > 0.1f ? Normalized(Flat(*centre - feet)) : kForward;
        const Vec3 eye = kUp * 1.6f;
        const std::pair<const char*, std::pair<Vec3, Vec3>> views[] = {
            {"road", {eye, toRoad}},
            {"left", {eye, Yaw(-90) * toRoad}},
            {"away", {eye, -toRoad}},
            {"right", {eye, Yaw(90) * toRoad}},
            {"behind", {eye + kUp * 6.0f + toRoad * 9.0f, Normalized(-toRoad * 9.0f - kUp * 6.0f)}},
            {"above", {kUp * 28.0f + toRoad * 2.0f, Normalized(-kUp * 28.0f - toRoad * 2.0f)}},
        };
        Object& observer = pieceRoot->AddChild("Observer");
        Camera& camera = observer.Add<Camera>();
        camera.priority = 1000;
        camera.fieldOfView = 70;
        std::string name = fmt::format("{}-{}", piece.name, trial);
        for (char& letter : name) letter = std::isalnum(static_cast<unsigned char>(letter)) ? letter : '-';
        for (const auto& [view, pose] : views) {
            observer.SetPose(feet + pose.first, LookRotation(pose.second));
            SaveScreenshot((std::filesystem::path(options.shots) / fmt::format("{}-{}.png", name, view)).string());
        }
        observer.DestroyNow();
    }

    void Fault(int& count, const std::string& what) {
        ++count;
        report.Check(false, fmt::format("{}: {}", piece.name, what));
    }

    void WalkOut(float z, float angle) {
        const std::optional<Point> start = Footing(z);
        if (!start || IsPlayerInCar() || !IsClosedIn(z)) return;
        ++walks;
        Hands robot;
        PlayerStats::Instance->Owner().SetPose(*start, Yaw(course->Heading(z) + angle));
        PlayerStats::Instance->HealPlayer(PlayerStats::Instance->maxPlayerHealth);
        robot.Step();

        const std::string trial = fmt::format("the walker from z = {:.0f} at {:.0f} degrees", z, angle);
        Controls& controls = robot.GetControls();
        std::string wrong;
        const long frames = std::lround(kWalkOut / Robot::kFrame);
        for (long frame = 0; frame < frames && wrong.empty(); ++frame) {
            controls.Walk({0, 1});
            controls.Hold(Action::Sprint, frame % 200 < 150);
            controls.Hold(Action::Jump, frame % 60 == 0);
            controls.Hold(Action::Crouch, frame % 200 >= 170);
            robot.Step();
            wrong = WhereWrong(Feet());
        }
        controls.Rest();
        robot.Wait(0.5);
        if (wrong.empty()) wrong = WhereWrong(Feet());
        if (!wrong.empty()) {
            Photograph(trial);
            return Fault(walkFaults, fmt::format("{} {}", trial, wrong));
        }

        const std::optional<Point> centre = road::CentreLineAt(Feet().z);
        if (!robot.WalkTo(*centre, road::kAsphaltHalfWidth - 1) || !IsOnRoad(Feet())) {
            Photograph(trial);
            return Fault(walkFaults, fmt::format("{} cannot walk back to the road: it {}", trial, robot.Trouble()));
        }
    }

    /// From a standstill on the road, and swerving off it at speed.
    void DriveOff(float z, float angle) {
        if (!IsClosedIn(z)) return;
        for (const float speed : {0.0f, kSwervingSpeed}) {
            if (speed > 0 && z < kRunUp) continue;
            ++drives;
            Hands robot;
            robot.runFrame = [] {
                CarManagement::Instance->FillCar(CarManagement::Instance->maxFuelTankCapacity);
                World::Current().RunFrame(Robot::kFrame);
            };
            const std::string trial =
                fmt::format("the van from z = {:.0f} at {:.0f} degrees and {:.0f} km/h", z, angle, speed);
            if (!IsPlayerInCar()) ControllerChanger::Instance->ChangeController(true);
            if (speed > 0 && !Swerve(robot, z, angle, speed)) {
                Fault(driveFaults, fmt::format("{} never swerves: the robot {}", trial, robot.Trouble()));
                continue;
            }
            if (speed == 0) {
                VEXO::Transport(RoadAt(z) + kUp * 0.3f, Yaw(course->Heading(z) + angle));
                robot.Wait(0.5);
            }
            Recover(robot, trial);
        }
    }

    /// Comes along the road at `speed` and turns off it at `z` until it heads `angle` off the road.
    bool Swerve(Robot& robot, float z, float angle, float speed) {
        VEXO::Transport(RoadAt(z - kRunUp) + kUp * 0.3f, Yaw(course->Heading(z - kRunUp)));
        robot.Wait(0.5);
        robot.cruisingSpeed = speed;
        const double at = RoadAt(z).z;
        const Object& van = Van().Owner();
        if (!robot.DriveUntil([&] { return van.Position().z >= at; })) return false;
        Controls& controls = robot.GetControls();
        const float wanted = course->Heading(z) + std::clamp(angle, -90.0f, 90.0f);
        for (int frame = 0; frame < kLongestSwerve; ++frame) {
            const float off = SignedAngle(Yaw(wanted) * kForward, Flat(van.Forward()), kUp);
            if (std::abs(off) < 5) break;
            controls.Hold(Action::Throttle, true);
            controls.Hold(Action::SteerRight, off < 0);
            controls.Hold(Action::SteerLeft, off > 0);
            robot.Step();
        }
        controls.Rest();
        return true;
    }

    void Recover(Robot& robot, const std::string& trial) {
        const int resetsBefore = robot.Resets();
        Controls& controls = robot.GetControls();
        const Object& van = Van().Owner();
        std::string wrong;
        for (long frame = 0; frame < std::lround(kDriveOff / Robot::kFrame) && wrong.empty(); ++frame) {
            controls.Hold(Action::Throttle, true);
            robot.Step();
            wrong = WhereWrong(van.Position());
        }
        controls.Rest();
        if (!wrong.empty()) return Fault(driveFaults, fmt::format("{} {}", trial, wrong));

        BackOff(robot);
        const auto isBack = [&] {
            return IsOnRoad(van.Position()) && Dot(van.Up(), kUp) > kUpright && Van().speed > kUnderWay;
        };
        const bool back = robot.DriveUntil([&] { return isBack() || !WhereWrong(van.Position()).empty(); });
        wrong = WhereWrong(van.Position());
        if (!wrong.empty()) return Fault(driveFaults, fmt::format("{} {}", trial, wrong));
        if (!back) return Fault(driveFaults, fmt::format("{} is not recovered: the robot {}", trial, robot.Trouble()));
        robot.Resets() == resetsBefore ? ++drivenBack : ++resets;
        if (!robot.Stop()) Fault(driveFaults, fmt::format("{} cannot stop", trial));
    }

    /// Reverses with the wheels turned so that the nose comes round to the road.
    static void BackOff(Robot& robot) {
        constexpr double kReversing = 3;  // s
        Controls& controls = robot.GetControls();
        const Object& van = Van().Owner();
        for (long frame = 0; frame < std::lround(kReversing / Robot::kFrame); ++frame) {
            const std::optional<Point> ahead = road::CentreLineAt(van.Position().z + 12);
            const float side = ahead ? van.InverseTransformPoint(*ahead).x : 0;
            controls.Hold(Action::Brake, true);
            controls.Hold(Action::SteerRight, side < -1);
            controls.Hold(Action::SteerLeft, side > 1);
            robot.Step();
        }
        controls.Rest();
    }

    const StuckOptions& options;
    const Piece& piece;
    Report& report;
    Ref<Object> pieceRoot;
    Point origin;
    std::shared_ptr<const road::Course> course;
};

}  // namespace

Report RunStuck(const StuckOptions& options) {
    Report report;
    double seconds = 0;
    std::int64_t pieces = 0, walks = 0, walkFaults = 0, drives = 0, drivenBack = 0, resets = 0, driveFaults = 0;
    for (const Piece& piece : EveryPiece()) {
        if (!options.piece.empty() && options.piece != piece.name) continue;
        Probe probe(options, piece, report);
        probe.Run();
        ++pieces;
        walks += probe.walks;
        walkFaults += probe.walkFaults;
        drives += probe.drives;
        drivenBack += probe.drivenBack;
        resets += probe.resets;
        driveFaults += probe.driveFaults;
        seconds += probe.seconds;
        fmt::print(stderr, "{}: {} walks, {} faults; {} drives, {} driven back, {} reset, {} faults\n", piece.name,
                   probe.walks, probe.walkFaults, probe.drives, probe.drivenBack, probe.resets, probe.driveFaults);
    }
    report.Check(pieces > 0, fmt::format("there is a piece \"{}\"", options.piece));
    report.Set("pieces", pieces);
    report.Set("walks", walks);
    report.Set("walks_stuck_or_out", walkFaults);
    report.Set("drives", drives);
    report.Set("drives_back_by_driving", drivenBack);
    report.Set("drives_back_by_reset", resets);
    report.Set("drives_stuck_or_out", driveFaults);
    report.Set("game_seconds", seconds);
    return report;
}

}  // namespace ll
