// One frame of the game's opening view at 1280x720 with its HUD, at each quality level. Reading the picture back stands
// in for handing it to the screen.

#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "platform/host/Screenshot.h"
#include "platform/render/Quality.h"

namespace ll {
namespace {

constexpr double kFrame = 0.02;
/// Until the opening fade and the first title have gone.
constexpr int kSettlingFrames = 500;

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

}  // namespace
}  // namespace ll
