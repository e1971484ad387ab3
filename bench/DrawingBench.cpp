// Frames of the game at 1280x720 with its HUD. Reading each picture back, or composing it on another thread, stands in
// for handing it to the screen.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <vector>

#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "content/story/Script.h"
#include "content/story/Story.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/host/Screenshot.h"
#include "platform/render/Quality.h"
#include "tests/playtest/robot/Robot.h"

namespace ll {
namespace {

constexpr double kFrame = 0.02;
/// Until the opening fade and the first title have gone.
constexpr int kSettlingFrames = 500;

/// Of the calling thread, ms. A software driver sets triangles up on it, so this shows the drawing's cost even on a
/// machine busy with other work, which stretches the frames' own times.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

/// The opening view, at each quality level.
void DrawYard(benchmark::State& state) {
    World world;
    InstallContent();
    Scenes::Load("game");
    Quality::SetLevel(static_cast<int>(state.range(0)));
    for (int frame = 0; frame < kSettlingFrames; ++frame) world.RunFrame(kFrame);
    TakeScreenshot();

    for ([[maybe_unused]] auto iteration : state) {
        world.RunFrame(kFrame);
        benchmark::DoNotOptimize(TakeScreenshot());
    }
    const Renderer::Statistics drawn = OffScreenRenderer().GetStatistics();
    state.SetLabel(std::string(Quality::Current().name));
    state.counters["triangles"] = static_cast<double>(drawn.triangles);
    state.counters["shadowTriangles"] = static_cast<double>(drawn.shadowTriangles);
}
BENCHMARK(DrawYard)->DenseRange(0, 3)->Iterations(60)->UseRealTime()->MeasureProcessCPUTime()->Unit(
    benchmark::kMillisecond);

/// Every frame of the robot's drive from the yard, at the default quality. As in the game, a frame does not wait for
/// the road being built beside it, as a headless world's frames do, and in software another thread composes each
/// frame while the next is drawn.
void DrawDrive(benchmark::State& state, int missionID, double metres) {
    World world({.headless = false});
    InstallContent();
    Service<story::DebugStart>().missionID = missionID;
    Scenes::Load("game");
    Robot robot;
    robot.Wait(1);
    TakeScreenshot();
    if (!robot.Board()) return state.SkipWithError(robot.Trouble().c_str());

    ContextThread* const presenter = OffScreenPresenter();
    std::vector<double> milliseconds, busy;
    double triangles = 0, shadowTriangles = 0, draws = 0;
    robot.runFrame = [&] {
        const auto start = std::chrono::steady_clock::now();
        const double busyFrom = ThreadMilliseconds();
        world.RunFrame(kFrame);
        if (presenter) {
            OffScreenRenderer().DrawToWindow(*presenter, [] {});
        } else {
            OffScreenRenderer().DrawToPictures(
                [](const Texture& shown) { benchmark::DoNotOptimize(shown.bytes.data()); });
        }
        busy.push_back(ThreadMilliseconds() - busyFrom);
        const Renderer::Statistics drawn = OffScreenRenderer().GetStatistics();
        triangles += static_cast<double>(drawn.triangles);
        shadowTriangles += static_cast<double>(drawn.shadowTriangles);
        draws += static_cast<double>(drawn.meshDraws);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    };
    for ([[maybe_unused]] auto iteration : state) {
        if (!robot.DriveTo(metres)) return state.SkipWithError(robot.Trouble().c_str());
    }
    std::ranges::sort(milliseconds);
    const auto percentile = [&](double share) {
        return milliseconds[static_cast<std::size_t>(share * (milliseconds.size() - 1))];
    };
    const auto frames = static_cast<double>(milliseconds.size());
    state.counters["frames"] = frames;
    state.counters["mean_triangles"] = triangles / frames;
    state.counters["mean_shadow_triangles"] = shadowTriangles / frames;
    state.counters["mean_draws"] = draws / frames;
    state.counters["mean_ms"] = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / frames;
    state.counters["median_ms"] = percentile(0.5);
    state.counters["median_busy_ms"] = Median(busy);
    state.counters["p95_ms"] = percentile(0.95);
    state.counters["p99.9_ms"] = percentile(0.999);
    state.counters["worst_ms"] = percentile(1);
}
BENCHMARK_CAPTURE(DrawDrive, Road, story::kMissionCount, 1200)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(DrawDrive, Town, story::kTalkToTownBoss, 440)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ll
