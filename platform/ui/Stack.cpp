/*
 * Adds up the extents of a stack's children to get the length of the line and the place of each
 * child in it. Nothing is stored, so showing, hiding or resizing a child counts at the next query.
 */
#include "platform/ui/Stack.h"

#include "platform/core/Object.h"

namespace ll {
namespace {

/// The shown children before `end`, each with the gap that follows it.
float LengthBefore(const Stack& stack, const Object* end) {
    float length = 0;
    for (const Object* child : stack.Owner().Children()) {
        if (child == end) break;
        const UiRect* rect = child->IsActiveSelf() ? child->Get<UiRect>() : nullptr;
        const float extent = rect ? rect->Extent(stack.Axis()) : 0;
        // A child without length gets no gap either.
        if (extent > 0) length += extent + stack.spacing;
    }
    return length;
}

}  // namespace

float Stack::ContentLength() const {
    const float children = LengthBefore(*this, nullptr);
    // Drops the gap after the last child: 40 and 20 with spacing 5 sum to 70, giving 65 plus both
    // paddings.
    return children > 0 ? children - spacing + 2 * padding : 0;
}

float Stack::PlaceOf(const UiRect& child) const {
    const float along = padding + LengthBefore(*this, &child.Owner());
    if (direction == Direction::Right || direction == Direction::Up) return along;
    // Left and Down count from the far end: in a length of 100, a child of 20 that comes 10 along
    // starts at 70.
    return Owner().Require<UiRect>().Extent(Axis()) - along - child.Extent(Axis());
}

}  // namespace ll
