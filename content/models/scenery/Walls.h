#pragma once

#include "content/kit/Model.h"

/// What buildings are put together from.
namespace ll::models {

/// A hole in a wall, in the wall's own plane.
struct Opening {
    float x = 0;  ///< of its middle
    float width = 1.2f;
    float bottom = 0.95f;
    float top = 2.1f;
};

/// The solid blocks of a wall along X that is centred on the origin and stands on y = 0. Openings go left to right.
std::vector<Bounds> WallBlocks(const Vec3& size, const std::vector<Opening>& openings);
/// Overlapping level boards on the +Z face of a block.
kit::Model Clapboards(const Bounds& block, const Color& paint, std::uint32_t seed);
/// The dust and rain splash that a wall takes near the ground: colours blend towards `dirt` below `height`, most
/// at y = 0.
kit::Model Splashed(const kit::Model& wall, float height, const Color& dirt);
/// A kick board along the +Z face of a block, from `bottom` up to `top`, that hides where the wall meets the ground.
kit::Model Skirting(const Bounds& block, float bottom, float top, const Color& paint);
/// A block whose four sides are upright planks.
kit::Model PlankedBlock(const Vec3& size, const Color& paint, std::uint32_t seed);

/// The frame and bars of a window centred on the origin, `depth` thick.
kit::Model WindowFrame(const Vec2& size, float depth, const Color& paint);
/// A dark window to lay on a wall at z = 0.
kit::Model BlindWindow(const Vec2& size, const Color& paint, bool boarded = false);
/// A panelled door that stands on y = 0, centred on x = 0.
kit::Model PanelDoor(const Vec2& size, const Color& paint);

/// Two slopes of ribbed sheeting over a plan of {x, z}, with the ridge along X, and the gables between them.
/// The walls end at y = 0.
kit::Model GableRoof(const Vec2& plan, float rise, const Color& sheeting, const Color& gable, std::uint32_t seed = 1);
/// Ribbed sheets, centred on the origin, whose ribs run along Z.
kit::Model Sheeting(const Vec2& size, const Color& color, std::uint32_t seed = 1);
/// A braced tower on four legs; the widths are from leg to leg.
kit::Model Lattice(float bottomWidth, float topWidth, float height, int storeys, float thickness, const Color& color);

}  // namespace ll::models
