/*
 * Keeps the fixed table of graphics levels and, through Service, the index of the one in use.
 */
#include "platform/render/Quality.h"

#include <algorithm>
#include <array>

#include "platform/core/World.h"

namespace ll::Quality {
namespace {

constexpr std::array<QualityLevel, 4> kLevels{{
    {.name = "Low", .shadowMapSize = 1024, .shadowDistance = 60, .maxLights = 2},
    {.name = "Medium",
     .shadowMapSize = 2048,
     .shadowDistance = 95,
     .softShadows = true,
     .filtersEdges = true,
     .maxLights = 4},
    {.name = "High", .shadowMapSize = 2048, .shadowDistance = 95, .softShadows = true, .samples = 4, .maxLights = 4},
    {.name = "Ultra", .shadowMapSize = 4096, .shadowDistance = 170, .softShadows = true, .samples = 4, .maxLights = 8},
}};

struct Choice {
    int level = kMedium;
};

}  // namespace

std::span<const QualityLevel> Levels() {
    return kLevels;
}

int Level() {
    return Service<Choice>().level;
}

void SetLevel(int level) {
    // Keeps the index inside the table, so Current can use it unchecked: 7 becomes 3 and -1
    // becomes 0.
    Service<Choice>().level = std::clamp(level, 0, static_cast<int>(kLevels.size()) - 1);
}

// The renderer compares this address to notice a change of level, so it has to point into the one
// static table.
const QualityLevel& Current() {
    return kLevels[Level()];
}

}  // namespace ll::Quality
