#pragma once

#include "platform/math/Color.h"
#include "platform/render/Listed.h"

namespace ll {

/// Draws a line around the meshes at and below its object.
class Outline : public Listed<Outline> {
public:
    float width = 0;  ///< pixels on a screen 720 high; 0 shows nothing
    Color color = Color::Hex(0xffd27a);
};

}  // namespace ll
