#pragma once

#include "platform/ui/UiRect.h"

namespace ll {

/// Lines up the active child widgets and closes the gaps that hidden ones leave. Along the line a child has its own
/// size and its anchors and position do not count; across it, they do.
class Stack : public Component {
public:
    enum class Direction { Right, Left, Down, Up };

    explicit Stack(Direction way = Direction::Down, float gap = 0, float ends = 0)
        : direction(way), spacing(gap), padding(ends) {}

    Direction direction;
    float spacing;  ///< between two children, units
    float padding;  ///< before the first and after the last, units
    /// The stack's own rectangle is as long as the line, and has no length at all while the line is empty.
    bool fitsContent = true;

    /// 0 for a row, 1 for a column.
    int Axis() const { return direction == Direction::Right || direction == Direction::Left ? 0 : 1; }
    float ContentLength() const;
    /// Where the child's left or bottom edge lies, from the stack's.
    float PlaceOf(const UiRect& child) const;
};

}  // namespace ll
