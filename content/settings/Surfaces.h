#pragma once

#include "platform/physics/Collider.h"

/// What the ground is made of. A collider without a material grips like asphalt.
namespace ll::surfaces {

const PhysicsMaterialPtr& Asphalt();
const PhysicsMaterialPtr& Grass();
/// Also dirt and gravel.
const PhysicsMaterialPtr& Sand();

/// For a terrain whose splat map says which of the three lies where.
const PhysicsMaterialPtr& PaintedTerrain();
/// The layers of such a terrain, which are also the entries of the tyres' ground table.
enum Ground { kAsphalt, kGrass, kSand, kGroundCount };

/// Slippery, so that a car glances off a wall instead of climbing it.
const PhysicsMaterialPtr& Bodywork();

}  // namespace ll::surfaces
