/*
 * Counts pointers over and on a control, so that it stays lit until the last of several has left,
 * and looks up the tree for a CanvasGroup that locks it.
 */
#include "platform/ui/Control.h"

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"

namespace ll {

bool Control::IsInteractable() const {
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        const CanvasGroup* group = object->Get<CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return interactable;
}

void Control::OnPointerEnter(const PointerEvent& /*event*/) {
    ++hovers;
}

void Control::OnPointerExit(const PointerEvent& /*event*/) {
    // OnDisable may have cleared the count while a pointer was still inside; its late exit must
    // not make it negative.
    hovers = std::max(0, hovers - 1);
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    ++presses;
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    presses = std::max(0, presses - 1);
}

void Control::OnDisable() {
    hovers = presses = 0;
}

}  // namespace ll
