#pragma once

#include "platform/physics/Collider.h"

namespace ll {

class VEXO_SceneManager;
struct VEXO_GroundMaterials;

/// The entry of the table for ground of this material at this place: by the material itself, or else by the texture
/// layer of a terrain. Unknown ground is entry 0 in a scene without terrains, and otherwise stays `lastIndex`.
int FindGroundIndex(const VEXO_GroundMaterials& table, const VEXO_SceneManager& registry,
                    const PhysicsMaterialPtr& material, const Point& place, int lastIndex);

}  // namespace ll
