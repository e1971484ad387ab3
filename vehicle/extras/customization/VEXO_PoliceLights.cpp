/*
 * Flashes two sets of lights from the clock alone; the only state carried from frame to frame is
 * the lights' own intensity, which Fade moves part of the way to its target.
 */
#include "vehicle/extras/customization/VEXO_PoliceLights.h"

#include "platform/core/Time.h"
#include "platform/render/Light.h"

namespace ll {
namespace {

constexpr double kBeatsPerSecond = 20;
constexpr int kBeatsPerFlash = 3;
constexpr float kFadeRate = 50;  // 1/s

void Fade(const std::vector<Ref<Light>>& lights, bool lit) {
    for (Light* light : lights) {
        if (light) light->intensity = Lerp(light->intensity, lit ? 1 : 0, Time::Delta() * kFadeRate);
    }
}

}  // namespace

void VEXO_PoliceLights::OnFrame() {
    const auto beat = static_cast<std::int64_t>(Time::Now() * kBeatsPerSecond);
    // A beat lasts 1/20 s, so a flash is 50 ms lit and 100 ms dark.
    const bool flashing = sirenMode == SirenMode::On && beat % kBeatsPerFlash == 0;
    const bool flashingRed = flashing && static_cast<std::int64_t>(Time::Now()) % 2 == 0;
    Fade(redLights, flashingRed);
    if (!flashingRed) Fade(blueLights, flashing);
}

}  // namespace ll
