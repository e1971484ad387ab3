#pragma once

#include "platform/math/Vector.h"
#include "platform/render/Listed.h"
#include "platform/render/Material.h"

namespace ll {

/// Throws its material along its object's forward axis onto the opaque surfaces in a box that face it. The box takes
/// the object's scale. An additive material gives a pool of light.
class DecalProjector : public Listed<DecalProjector> {
public:
    SharedMaterial material;   ///< null shows nothing
    Vec3 size{1, 1, 1};        ///< the picture's width and height, and the depth reached, m
    Vec3 pivot;                ///< the box's centre in the object's space
    float drawDistance = 500;  ///< m
};

}  // namespace ll
