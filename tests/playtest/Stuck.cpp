#include "tests/playtest/Stuck.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <set>
#include <unordered_map>

#include <fmt/core.h>

#include "content/Content.h"
#include "content/road/Pieces.h"
#include "content/story/Story.h"
#include "content/story/Town.h"
#include "game/player/PlayerStats.h"
#include "game/road/House.h"
#include "game/road/SpawnPieceTrigger.h"
#include "game/road/Tags.h"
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
#include "platform/render/MeshRenderer.h"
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
/// A solid surface this far from anything drawn holds the walker where the way looks open; more than the slack counts.
constexpr float kUnseen = 1.2f;
constexpr float kSlack = 0.4f;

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
                             road::TraderPieces(),
                             // The town as it is once its leader has opened the way on.
                             {story::Town(story::kMissionCount)}}) {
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
        // A unique piece gets none, but it is round a house that a player walks most.
        for (const auto& house : root.GetAllInChildren<House>(Inactive::Include)) house->Owner().SetActive(true);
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
        LookForUnseenWalls();
        Stretch(0, triggerZ);
        if (trigger) CrossTheTrigger(triggerZ);
        Stretch(triggerZ, course->Length());
        report.Check(log.Errors().empty(), fmt::format("no error is logged on {}", piece.name));
        seconds = Time::UnscaledNow();
    }

    int walks = 0;
    int walkFaults = 0;
    int looseColliders = 0;
    int unseenWalls = 0;
    int drives = 0;
    int drivenBack = 0;
    int resets = 0;
    int driveFaults = 0;
    double seconds = 0;

private:
    /// Everything that is drawn, as triangles in the piece's frame, filed by the square metre cells they cover.
    class Drawn {
    public:
        /// Far stretches of a piece are switched off until the player comes near, so those count too.
        explicit Drawn(const Object& root) {
            const Point origin = root.Position();
            std::vector<const MeshRenderer*> renderers(MeshRenderer::All().begin(), MeshRenderer::All().end());
            for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
                if (!renderer->Owner().IsActive()) renderers.push_back(renderer.Get());
            }
            for (const MeshRenderer* renderer : renderers) {
                const Mesh* mesh = renderer->GetMesh().get();
                if (!mesh) continue;
                const Object& owner = renderer->Owner();
                for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
                    Triangle triangle;
                    for (int corner = 0; corner < 3; ++corner) {
                        triangle[corner] = owner.TransformPoint(mesh->positions[mesh->indices[i + corner]]) - origin;
                    }
                    File(triangle);
                }
            }
        }

        /// How far the nearest drawn surface is, up to `reach`.
        float DistanceTo(const Vec3& place, float reach) const {
            float nearest = reach;
            for (int x = Cell(place.x - reach); x <= Cell(place.x + reach); ++x) {
                for (int z = Cell(place.z - reach); z <= Cell(place.z + reach); ++z) {
                    const auto found = cells.find(Key(x, z));
                    if (found == cells.end()) continue;
                    for (const std::uint32_t index : found->second) {
                        nearest = std::min(nearest, Distance(place, ClosestOn(triangles[index], place)));
                    }
                }
            }
            return nearest;
        }

    private:
        using Triangle = std::array<Vec3, 3>;

        static int Cell(float metres) { return static_cast<int>(std::floor(metres)); }
        static std::int64_t Key(int x, int z) {
            return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z);
        }

        void File(const Triangle& triangle) {
            const Vec3 low = glm::min(glm::min(triangle[0], triangle[1]), triangle[2]);
            const Vec3 high = glm::max(glm::max(triangle[0], triangle[1]), triangle[2]);
            const auto index = static_cast<std::uint32_t>(triangles.size());
            triangles.push_back(triangle);
            for (int x = Cell(low.x); x <= Cell(high.x); ++x) {
                for (int z = Cell(low.z); z <= Cell(high.z); ++z) cells[Key(x, z)].push_back(index);
            }
        }

        /// The closest point of a triangle, by its regions (after Ericson).
        static Vec3 ClosestOn(const Triangle& t, const Vec3& p) {
            const Vec3 ab = t[1] - t[0], ac = t[2] - t[0], ap = p - t[0];
            const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
            if (d1 <= 0 && d2 <= 0) return t[0];
            const Vec3 bp = p - t[1];
            const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
            if (d3 >= 0 && d4 <= d3) return t[1];
            const float vc = d1 * d4 - d3 * d2;
            if (vc <= 0 && d1 >= 0 && d3 <= 0) return t[0] + ab * (d1 / (d1 - d3));
            const Vec3 cp = p - t[2];
            const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
            if (d6 >= 0 && d5 <= d6) return t[2];
            const float vb = d5 * d2 - d1 * d6;
            if (vb <= 0 && d2 >= 0 && d6 <= 0) return t[0] + ac * (d2 / (d2 - d6));
            const float va = d3 * d6 - d5 * d4;
            if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
                return t[1] + (t[2] - t[1]) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
            const float denominator = 1 / (va + vb + vc);
            return t[0] + ab * (vb * denominator) + ac * (vc * denominator);
        }

        std::vector<Triangle> triangles;
        std::unordered_map<std::int64_t, std::vector<std::uint32_t>> cells;
    };

    /// Feels about at knee and chest height all over the land within the fences for solid things where nothing is
    /// drawn. A few tenths of a metre is the usual slack of a simple collider; much more is a wall that the player
    /// cannot see.
    void LookForUnseenWalls() {
        constexpr float kStep = 1.5f, kFeel = 1.2f, kHighestFooting = 8;
        const Drawn drawn(*pieceRoot);
        // Fences are see-through, and the invisible walls behind them are meant to be.
        const QueryFilter solids{layers::Seen(), Triggers::Ignore};
        std::set<std::pair<int, int>> counted;
        for (float z = kStep / 2; z < course->Length(); z += kStep) {
            const Point centre = RoadAt(z) + kUp * 1.5f;
            const auto left = Physics::Raycast(centre, -kRight, kFarthestWall, kWalls);
            const auto right = Physics::Raycast(centre, kRight, kFarthestWall, kWalls);
            if (!left || !right) continue;
            for (float x = -left->distance + kStep / 2; x < right->distance; x += kStep) {
                const auto ground = Physics::Raycast(centre + kRight * x + kUp * 30.0f, -kUp, 60, solids);
                // Far over the road it has landed on a tree's or a tower's top, out of the walker's reach.
                if (!ground || ground->point.y > centre.y + kHighestFooting || !WhereWrong(ground->point).empty())
                    continue;
                for (const float height : {0.4f, 1.1f}) {
                    for (int way = 0; way < 8; ++way) {
                        const Vec3 direction = Yaw(way * 45.0f) * kForward;
                        const auto hit = Physics::Raycast(ground->point + kUp * height, direction, kFeel, solids);
                        if (!hit || hit->normal.y > 0.6f) continue;
                        const Vec3 at = hit->point - origin;
                        const float gap = drawn.DistanceTo(at, kUnseen * 2);
                        if (gap < kSlack) continue;
                        if (!counted.insert({static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.z))})
                                 .second)
                            continue;
                        ++looseColliders;
                        if (gap < kUnseen) continue;
                        Picture(fmt::format("unseen-{}", looseColliders), ground->point + kUp * 1.6f - direction * 1.5f,
                                hit->point);
                        Fault(unseenWalls, fmt::format("{} stands {:.1f} m from anything drawn, at {}",
                                                       hit->collider->Owner().Name(), gap, Describe(Point(at))));
                    }
                }
            }
        }
    }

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
        const auto ground = Physics::Raycast(above, -kUp, 60, {layers::Seen(), Triggers::Ignore});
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
        for (const auto& [view, pose] : views) {
            const Point from = feet + pose.first;
            Picture(fmt::format("{}-{}", trial, view), from, from + pose.second);
        }
    }

    /// Saves what is seen from `eye` towards `target` as PIECE-TITLE.png, when pictures are wanted.
    void Picture(const std::string& title, const Point& eye, const Point& target) {
        if (options.shots.empty()) return;
        std::filesystem::create_directories(options.shots);
        Object& observer = pieceRoot->AddChild("Observer");
        Camera& camera = observer.Add<Camera>();
        camera.priority = 1000;
        camera.fieldOfView = 70;
        observer.SetPose(eye, LookRotation(Normalized(target - eye)));
        std::string name = fmt::format("{}-{}", piece.name, title);
        for (char& letter : name) letter = std::isalnum(static_cast<unsigned char>(letter)) ? letter : '-';
        SaveScreenshot((std::filesystem::path(options.shots) / (name + ".png")).string());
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
    std::int64_t pieces = 0, looseColliders = 0, unseenWalls = 0, walks = 0, walkFaults = 0, drives = 0, drivenBack = 0,
                 resets = 0, driveFaults = 0;
    for (const Piece& piece : EveryPiece()) {
        if (!options.piece.empty() && options.piece != piece.name) continue;
        Probe probe(options, piece, report);
        probe.Run();
        ++pieces;
        walks += probe.walks;
        looseColliders += probe.looseColliders;
        unseenWalls += probe.unseenWalls;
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
    report.Set("solid_spots_past_the_slack", looseColliders);
    report.Set("unseen_walls", unseenWalls);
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
