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
        if (rect) length += rect->Extent(stack.Axis()) + stack.spacing;
    }
    return length;
}

}  // namespace

float Stack::ContentLength() const {
    return std::max(0.0f, LengthBefore(*this, nullptr) - spacing) + 2 * padding;
}

float Stack::PlaceOf(const UiRect& child) const {
    const float along = padding + LengthBefore(*this, &child.Owner());
    if (direction == Direction::Right || direction == Direction::Up) return along;
    return Owner().Require<UiRect>().Extent(Axis()) - along - child.Extent(Axis());
}

}  // namespace ll
