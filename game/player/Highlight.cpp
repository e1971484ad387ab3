/*
 * Shows the picked object by giving its outline a width, and hides it by setting the width to 0,
 * so at most one object is lit through this highlight.
 */
#include "game/player/Highlight.h"

#include "platform/core/Object.h"
#include "platform/render/Outline.h"

namespace ll {

void Highlight::MoveTo(Object& object) {
    constexpr float kWidth = 4;
    Clear();
    outlineObj = object.Get<Outline>();
    if (outlineObj) outlineObj->width = kWidth;
}

void Highlight::Clear() {
    if (outlineObj) outlineObj->width = 0;
    outlineObj = nullptr;
}

}  // namespace ll
