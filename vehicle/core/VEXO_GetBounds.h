#pragma once

#include "platform/math/Vector.h"

namespace ll {

class MeshRenderer;
class Object;

/// Measures a model: the meshes on an object and its active descendants. Particles do not count.
struct VEXO_GetBounds {
    /// The world origin when there is no mesh.
    static Point GetBoundsCenter(const Object& obj);
    /// Half the longest side, whichever way the object is turned.
    static float MaxBoundsExtent(const Object& obj);
    /// The first of the meshes with the longest diagonal; null when there is none.
    static MeshRenderer* GetBiggestMesh(const Object& obj);
};

}  // namespace ll
