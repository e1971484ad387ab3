/*
 * Measures one long drive frame by frame and turns the measurements into figures and checks. The
 * robot's frame hook fills the tank and hands each frame to the meter, which times it, watches for
 * a newly placed piece and notes the memory once the drive has settled. When the drive ends, for
 * whatever reason, the same report is filled in, so a broken-off run still yields its figures.
 */
#include "tests/playtest/Soak.h"

#include <chrono>

#include "content/Content.h"
#include "content/story/Story.h"
#include "game/road/WayDistanceManager.h"
#include "game/road/WayPiece.h"
#include "game/road/WaySpawnManager.h"
#include "game/road/car/CarManagement.h"
#include "game/shell/GameScene.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "tests/playtest/Memory.h"
#include "tests/playtest/robot/Robot.h"

namespace ll {

namespace {

constexpr int kLivePieces = 3;
constexpr double kSettledKm = 10;
constexpr double kLongRunKm = 50;
constexpr double kMostGrowth = 0.05;
constexpr double kMostMegabytes = 150;
constexpr double kSlowestPlacementMs = 4;

double DrivenKm() {
    return WayDistanceManager::Instance->WayDistance() / 1000.0;
}

/// Counts frame times by the microsecond, so that a long run does not add to the memory that it measures.
class FrameTimes {
public:
    void Add(std::chrono::nanoseconds time) {
        // One bin per microsecond: 4.2 ms counts in bin 4200, and 50 ms or more lands in the last
        // bin, 49,999.
        ++counts[std::min<std::size_t>(time / std::chrono::microseconds(1), counts.size() - 1)];
        ++total;
    }

    std::int64_t Count() const { return total; }

    double MedianMs() const {
        std::int64_t seen = 0;
        // The predicate adds up the bins as it goes and stops at the first that brings the sum to
        // half: of 5 frames, the bin holding the third. With nothing counted the first bin already
        // satisfies it, giving 0.
        const auto median = std::ranges::find_if(counts, [&](int count) { return 2 * (seen += count) >= total; });
        return static_cast<double>(median - counts.begin()) / 1000;
    }

private:
    std::vector<int> counts = std::vector<int>(50'000);
    std::int64_t total = 0;
};

/// Runs the frames of the drive and keeps its figures.
struct Meter {
    void RunFrame() {
        // Held from before the frame, so that a different newest piece afterwards marks this as a
        // placement frame.
        const Ref<const WayPiece> newest = WaySpawnManager::Instance->GetLastWayPiece();
        const auto start = std::chrono::steady_clock::now();
        World::Current().RunFrame(Robot::kFrame);
        // Taken before the memory reading and the scene search below, which would otherwise count
        // as frame time.
        const auto time = std::chrono::steady_clock::now() - start;
        frames.Add(time);
        if (!settledMegabytes && DrivenKm() >= kSettledKm) settledMegabytes = ResidentMegabytes();
        if (newest == WaySpawnManager::Instance->GetLastWayPiece()) return;

        placements.Add(time);
        mostPieces = std::max(mostPieces, std::ssize(FindAllInScene<WayPiece>(Inactive::Include)));
        // Emptying the log at each placement keeps captured messages from piling up in the
        // measured memory.
        TakeErrors();
    }

    void TakeErrors() {
        errors += std::ssize(log.Errors());
        log.Clear();
    }

    LogCapture log;
    FrameTimes frames;
    FrameTimes placements;
    std::optional<double> settledMegabytes;
    std::int64_t mostPieces = 0;
    std::int64_t errors = 0;
};

void ReportMemory(Report& report, std::optional<double> settled) {
    const double atEnd = ResidentMegabytes();
    if (settled) report.Set("rss_mb_at_10km", *settled);
    report.Set("rss_mb_at_end", atEnd);
    if (!settled || !kCanMeasureMemory) return;
    // Works both ways: from 100 MB at 10 km, an end below 95 fails as well as one above 105.
    report.Check(std::abs(atEnd - *settled) <= *settled * kMostGrowth, "memory ends within 5 % of that at 10 km");
    report.Check(atEnd < kMostMegabytes, "memory stays under 150 MB");
}

}  // namespace

Report RunSoak(const SoakOptions& options) {
    // Made before the world, so that its log capture is there while the world is built and
    // outlives it.
    Meter meter;
    World world({.seed = options.seed});
    InstallContent();
    Service<story::DebugStart>().missionID = story::kMissionCount;
    Scenes::Load(kGameSceneIndex);

    Robot robot;
    robot.Wait(1);
    // Set only after the wait, whose frames therefore stay out of the figures.
    robot.runFrame = [&meter] {
        CarManagement::Instance->FillCar(CarManagement::Instance->maxFuelTankCapacity);
        meter.RunFrame();
    };
    const bool arrived = robot.Board() && robot.DriveUntil([&options] { return DrivenKm() >= options.km; });
    // Picks up the errors logged since the last placement.
    meter.TakeErrors();

    Report report;
    report.Check(arrived, fmt::format("the van goes the whole way, but the robot {}", robot.Trouble()));
    report.Check(robot.Resets() == 0, "the van never has to be put back onto the road");
    report.Check(meter.errors == 0, "no error is logged");
    report.Check(meter.mostPieces <= kLivePieces, "no more than three pieces live at once");
    report.Set("km", DrivenKm());
    report.Set("errors", meter.errors);
    report.Set("max_live_pieces", meter.mostPieces);
    ReportMemory(report, meter.settledMegabytes);
    report.Set("frame_ms_median", meter.frames.MedianMs());
    report.Set("placement_frame_ms_median", meter.placements.MedianMs());
    if (options.km >= kLongRunKm) {
        report.Check(meter.placements.MedianMs() < kSlowestPlacementMs, "a frame that places a piece takes under 4 ms");
    }
    report.Set("pieces_placed", meter.placements.Count());
    report.Set("game_seconds", Time::UnscaledNow());
    return report;
}

}  // namespace ll
