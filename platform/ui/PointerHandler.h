#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/math/Vector.h"

namespace ll {

/// What one finger, or the mouse with its left button, has done. Pixels from the bottom left corner.
struct PointerEvent {
    static constexpr int kMouse = -1;
    static constexpr int kHotkey = -2;

    int pointerId = kMouse;  ///< 0 and above for fingers
    Vec2 position;
    Vec2 delta;  ///< since the last frame
    Vec2 pressPosition;
};

/// Lets a component of a widget hear pointers. Only the topmost widget under a pointer hears it, and the widget that
/// was pressed hears that pointer's drags and its release wherever it goes. A widget hidden meanwhile hears no more.
class PointerHandler {
public:
    virtual bool TakesPointers() const { return true; }

    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// In each frame in which a pressed pointer moves.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After OnPointerUp, when the pointer is still over the widget.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    /// Last of all, and only when there was a drag.
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~PointerHandler() = default;
};

/// Offers a widget's pointer calls as events.
class EventTrigger : public Component, public PointerHandler {
public:
    Event<const PointerEvent&> onPointerEnter;
    Event<const PointerEvent&> onPointerExit;
    Event<const PointerEvent&> onPointerDown;
    Event<const PointerEvent&> onDrag;
    Event<const PointerEvent&> onPointerUp;
    Event<const PointerEvent&> onPointerClick;
    Event<const PointerEvent&> onEndDrag;

    void OnPointerEnter(const PointerEvent& event) override { onPointerEnter.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { onPointerExit.Raise(event); }
    void OnPointerDown(const PointerEvent& event) override { onPointerDown.Raise(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onPointerUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { onPointerClick.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Raise(event); }
};

/// The widget that a press at this pixel would reach; null when it would reach none.
Object* WidgetAt(Vec2 pixels);

/// The mouse is over a widget that takes pointers, or is holding one.
bool IsMouseOverWidget();

}  // namespace ll
