#pragma once

#include "content/kit/Model.h"

namespace ll::models {

enum class FenceStyle {
    Rails,      ///< split timber
    Wire,       ///< three strands on thin posts
    Pickets,    ///< painted, for gardens
    Guardrail,  ///< the highway's steel barrier
    StoneWall,
    Sheets,  ///< scrap iron, taller than a man
    Boulders,
    Crags  ///< a red rock face
};

/// How long one span of this style should be, m.
float SpanLength(FenceStyle style);
/// A post at `from` and what hangs between it and `to`; both lie on the ground.
kit::Model FenceSpan(FenceStyle style, const Vec3& from, const Vec3& to, std::uint32_t seed);
/// As many spans as fit, with a post at each end.
kit::Model Fence(FenceStyle style, const Vec3& from, const Vec3& to, std::uint32_t seed = 1);

/// Its arm lies along X.
kit::Model PowerPole();
/// The wires between two poles that stand at these places and are not turned.
kit::Model PowerWires(const Vec3& from, const Vec3& to);
/// A line that hangs `sag` metres low in its middle, as `spans` + 1 points.
std::vector<Vec3> Sagging(const Vec3& from, const Vec3& to, float sag, int spans);

}  // namespace ll::models
