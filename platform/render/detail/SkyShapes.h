#pragma once

#include <vector>

#include "platform/render/Mesh.h"

/// What stands in the sky, modelled around an eye at the origin at a distance of about 1. Triangles are in order from
/// back to front, and a vertex's alpha is how far it stands out of the sky behind it. The eye sees a quarter of the
/// sky at most, so each comes in parts that can be left out one by one.
namespace ll::render {

/// One mesh a cloud.
std::vector<Mesh> MakeClouds(float cover);
/// One mesh for each of `kMountainSectors` equal stretches of the horizon.
std::vector<Mesh> MakeMountains(float degreesHigh);

inline constexpr int kMountainSectors = 12;

}  // namespace ll::render
