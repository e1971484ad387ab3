#pragma once

#include "platform/math/Vector.h"
#include "platform/render/Listed.h"

namespace ll {

/// A rectangle `size` across in its object's XY plane, centred on the object, that nothing can be seen through from
/// either side. It is not drawn: what lies wholly behind it from the eye is left out of the picture, though it still
/// casts its shadow. Put one inside a wall, a building or a hill, where opaque faces cover all of it from wherever it
/// may be seen.
class Occluder : public Listed<Occluder> {
public:
    Vec2 size{1, 1};  ///< m
};

}  // namespace ll
