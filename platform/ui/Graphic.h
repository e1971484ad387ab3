#pragma once

#include "platform/math/Color.h"
#include "platform/ui/UiRect.h"

namespace ll {

class Brush;

/// Something drawn in the rectangle of its object. Several on one object are drawn in the order they were added.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Keeps pointers from what lies behind. A widget with a PointerHandler does so anyway.
    bool blocksPointers = false;

    virtual void Paint(Brush& brush, const Rect& rect) const = 0;
};

}  // namespace ll
