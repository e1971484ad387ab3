#pragma once

#include <span>
#include <string_view>

namespace ll {

struct QualityLevel {
    std::string_view name;
    int shadowMapSize = 0;     ///< texels across
    float shadowDistance = 0;  ///< m
    bool softShadows = false;
    bool filtersEdges = false;  ///< smooths them after drawing, in place of more samples
    int samples = 1;            ///< a pixel, for edge smoothing
    int maxLights = 0;
};

/// The world's graphics quality. A change shows in the next frame drawn.
namespace Quality {

/// Where a world starts, and what software can draw.
inline constexpr int kMedium = 1;
/// What any graphics card can.
inline constexpr int kHigh = 2;

/// From the cheapest to the finest.
std::span<const QualityLevel> Levels();
int Level();
/// Clamped to the levels there are.
void SetLevel(int level);
const QualityLevel& Current();

}  // namespace Quality

}  // namespace ll
