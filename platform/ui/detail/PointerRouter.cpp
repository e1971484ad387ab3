/*
 * Turns each frame's pointers and key presses into calls on the PointerHandler components of
 * widgets. In its scheduled phase, Deliver drops the pointers that are gone, follows those
 * present, then serves keys. A Contact remembers the hovered and the pressed widget between
 * frames, so drag, up and click reach the widget that took the press. Searches run from the
 * topmost screen canvas down, and Send makes the calls. Handlers run in the middle of this work
 * and may hide or destroy widgets, so Hover and Release update the contact before they call
 * anyone.
 */
#include "platform/ui/detail/PointerRouter.h"

#include <bitset>
#include <ranges>

#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Hotkey.h"

namespace ll {
namespace {

bool TakesPointers(const Object& widget) {
    return std::ranges::any_of(widget.Components(), [](const Component* component) {
        if (!component->IsEnabled()) return false;
        if (const auto* handler = dynamic_cast<const PointerHandler*>(component)) return handler->TakesPointers();
        const auto* graphic = dynamic_cast<const Graphic*>(component);
        return graphic && graphic->blocksPointers;
    });
}

/// The topmost widget of this canvas tree that takes pointers and passes the test.
Object* FindFromTop(Object& object, const auto& test) {
    // A group that does not block takes its whole subtree out of the search, itself included.
    const CanvasGroup* group = object.Get<CanvasGroup>();
    if (group && !group->blocksPointers) return nullptr;
    // Children come before their parent, and the last child before the others, so an object is
    // tested only when nothing inside it was found. A child that lies outside its parent's
    // rectangle is still found.
    for (Object* child : object.Children() | std::views::reverse) {
        // A child with a Canvas of its own is left out with its subtree, since the router searches
        // canvas by canvas.
        if (!child->IsActiveSelf() || child->Get<Canvas>()) continue;
        if (Object* found = FindFromTop(*child, test)) return found;
    }
    const UiRect* rect = TakesPointers(object) ? object.Get<UiRect>() : nullptr;
    return rect && test(*rect) ? &object : nullptr;
}

// The reference is a copy, so the remaining components are still called when a handler makes
// OnWidgetHidden clear the contact's own.
void Send(Ref<Object> widget, void (PointerHandler::*call)(const PointerEvent&), const PointerEvent& event) {
    // A handler may add components, or destroy the widget.
    for (std::size_t i = 0; widget && i < widget->Components().size(); ++i) {
        Component* component = widget->Components()[i];
        auto* handler = dynamic_cast<PointerHandler*>(component);
        if (handler && component->PrepareForHook()) (handler->*call)(event);
    }
}

}  // namespace

Object* WidgetAt(Vec2 pixels) {
    return Service<PointerRouter>().WidgetAt(pixels);
}

bool IsMouseOverWidget() {
    return Service<PointerRouter>().IsMouseOverWidget();
}

PointerRouter::PointerRouter() {
    World::Current().Schedule(Phase::DeliverPointers, [this] { Deliver(); });
}

// Clears the contacts without an exit or up call; a later Release finds pressed null and calls
// nothing.
void PointerRouter::OnWidgetHidden(const Object& widget) {
    widgetsChanged = true;
    for (auto* contacts : {&pointers, &heldKeys}) {
        for (Contact& contact : *contacts) {
            if (contact.hovered == &widget) contact.hovered = nullptr;
            if (contact.pressed == &widget) contact.pressed = nullptr;
        }
    }
}

Object* PointerRouter::WidgetAt(Vec2 pixels) const {
    const auto isUnder = [pixels](const UiRect& rect) { return rect.LocalRect().Contains(rect.ScreenToLocal(pixels)); };
    for (const Canvas* canvas : ScreenCanvasesFromTop()) {
        if (Object* widget = FindFromTop(canvas->Owner(), isUnder)) return widget;
    }
    return nullptr;
}

bool PointerRouter::IsMouseOverWidget() const {
    return std::ranges::any_of(pointers, [](const Contact& contact) {
        // A press that began on a widget still counts after the cursor has left it.
        return contact.event.pointerId == PointerEvent::kMouse && (contact.hovered || contact.pressed);
    });
}

void PointerRouter::Deliver() {
    // The flag is cleared first, so a change made by a handler during this delivery is seen in the
    // next frame.
    const bool recheckHover = std::exchange(widgetsChanged, false);
    DropLostPointers();
    for (const Pointer& pointer : Input::Pointers()) Follow(pointer, recheckHover);
    DeliverKeys();
}

void PointerRouter::Follow(const Pointer& pointer, bool recheckHover) {
    const auto known = std::ranges::find(pointers, pointer.id, [](const Contact& c) { return c.event.pointerId; });
    const bool isNew = known == pointers.end();
    Contact& contact = isNew ? pointers.emplace_back() : *known;
    const bool moved = !isNew && pointer.position != contact.event.position;
    contact.event = {pointer.id, pointer.position, pointer.delta, contact.event.pressPosition};

    // A finger is looked up only as it lands and lifts.
    if (pointer.pressed || pointer.released || (pointer.IsMouse() && (isNew || moved || recheckHover))) {
        Hover(contact, WidgetAt(pointer.position));
    }
    if (pointer.pressed) {
        contact.event.pressPosition = pointer.position;
        contact.pressed = contact.hovered;
        contact.dragged = false;
        Send(contact.pressed, &PointerHandler::OnPointerDown, contact.event);
    } else if (moved && contact.pressed) {
        contact.dragged = true;
        Send(contact.pressed, &PointerHandler::OnDrag, contact.event);
    }
    if (pointer.released) {
        // After a press on bare screen both can be null and so equal, but Send does nothing with a
        // null widget.
        Release(contact, !pointer.canceled && contact.hovered == contact.pressed.Get());
        if (!pointer.IsMouse()) Hover(contact, nullptr);
    }
}

/// Lifted fingers, and the mouse once its cursor is locked.
void PointerRouter::DropLostPointers() {
    for (std::size_t i = pointers.size(); i-- > 0;) {
        const std::span<const Pointer> present = Input::Pointers();
        if (std::ranges::find(present, pointers[i].event.pointerId, &Pointer::id) != present.end()) continue;
        Release(pointers[i], false);
        Hover(pointers[i], nullptr);
        pointers.erase(pointers.begin() + i);
    }
}

void PointerRouter::DeliverKeys() {
    for (std::size_t i = heldKeys.size(); i-- > 0;) {
        if (Input::IsHeld(heldKeys[i].key)) continue;
        // No click here, as a key clicks right after its down call.
        Release(heldKeys[i], false);
        heldKeys.erase(heldKeys.begin() + i);
    }

    // All targets are chosen before any is pressed, so that a button which a key brings up does not take that key too.
    const std::size_t firstNew = heldKeys.size();
    std::bitset<static_cast<std::size_t>(Key::Count)> served;
    for (const Hotkey* hotkey : hotkeys) {
        const auto index = static_cast<std::size_t>(hotkey->key);
        // Hotkeys that share a key are served once: HotkeyTarget searches for the key, not for
        // this hotkey, and picks the topmost widget.
        if (hotkey->key == Key::None || !Input::WasPressed(hotkey->key) || served[index]) continue;
        served[index] = true;
        if (Object* widget = HotkeyTarget(hotkey->key)) {
            const Vec2 center = widget->Require<UiRect>().ScreenCenter();
            heldKeys.push_back(
                {.event = {PointerEvent::kHotkey, center, {}, center}, .key = hotkey->key, .pressed = widget});
        }
    }
    for (const Contact& contact : std::span(heldKeys).subspan(firstNew)) {
        Send(contact.pressed, &PointerHandler::OnPointerDown, contact.event);
        Send(contact.pressed, &PointerHandler::OnPointerClick, contact.event);
    }
}

Object* PointerRouter::HotkeyTarget(Key key) const {
    const auto takesKey = [this, key](const UiRect& rect) {
        const auto isKey = [key](const Component* component) {
            const auto* hotkey = dynamic_cast<const Hotkey*>(component);
            return hotkey && hotkey->IsEnabled() && hotkey->key == key;
        };
        const Control* control = rect.Owner().Get<Control>();
        // The widget must also be what a pointer would hit at its own centre, so one that is
        // covered there gets no key and the search goes on to the next.
        return std::ranges::any_of(rect.Owner().Components(), isKey) && (!control || control->IsInteractable()) &&
               WidgetAt(rect.ScreenCenter()) == &rect.Owner();
    };
    for (const Canvas* canvas : ScreenCanvasesFromTop()) {
        if (Object* widget = FindFromTop(canvas->Owner(), takesKey)) return widget;
    }
    return nullptr;
}

std::vector<Canvas*> PointerRouter::ScreenCanvasesFromTop() const {
    // Reversed first, so that the stable sort keeps the later added canvas on top among equals: A
    // 0, B 5 and C 0, added in that order, give B, C, A.
    std::vector<Canvas*> sorted(canvases.rbegin(), canvases.rend());
    std::erase_if(sorted, [](const Canvas* canvas) { return canvas->PaintsInWorld(); });
    std::ranges::stable_sort(sorted, std::greater{}, &Canvas::sortOrder);
    return sorted;
}

void PointerRouter::Hover(Contact& contact, Object* widget) {
    if (contact.hovered == widget) return;
    // The new widget is stored before the exit call; if that call hides it, OnWidgetHidden clears
    // it and no enter follows.
    Send(std::exchange(contact.hovered, widget), &PointerHandler::OnPointerExit, contact.event);
    Send(contact.hovered, &PointerHandler::OnPointerEnter, contact.event);
}

void PointerRouter::Release(Contact& contact, bool clicks) {
    const Ref<Object> widget = std::exchange(contact.pressed, nullptr);
    Send(widget, &PointerHandler::OnPointerUp, contact.event);
    if (clicks) Send(widget, &PointerHandler::OnPointerClick, contact.event);
    if (contact.dragged) Send(widget, &PointerHandler::OnEndDrag, contact.event);
}

}  // namespace ll
