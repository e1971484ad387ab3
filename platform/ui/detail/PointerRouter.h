#pragma once

#include <vector>

#include "platform/input/Key.h"
#include "platform/ui/PointerHandler.h"

namespace ll {

class Canvas;
class Hotkey;
struct Pointer;

/// Hands each frame's pointers and hotkeys to the widgets. It searches the canvases only when something has happened.
class PointerRouter {
public:
    PointerRouter();

    void Add(Canvas& canvas) { canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases, &canvas); }
    void Add(Hotkey& hotkey) { hotkeys.push_back(&hotkey); }
    void Remove(Hotkey& hotkey) { std::erase(hotkeys, &hotkey); }
    void OnWidgetShown() { widgetsChanged = true; }
    void OnWidgetHidden(const Object& widget);

    Object* WidgetAt(Vec2 pixels) const;
    bool IsMouseOverWidget() const;

private:
    /// What one pointer, or one held key, has to do with the widgets.
    struct Contact {
        PointerEvent event;
        Key key = Key::None;
        Ref<Object> hovered;
        Ref<Object> pressed;
        bool dragged = false;
    };

    void Deliver();
    void Follow(const Pointer& pointer, bool recheckHover);
    void DropLostPointers();
    void DeliverKeys();
    Object* HotkeyTarget(Key key) const;
    std::vector<Canvas*> ScreenCanvasesFromTop() const;

    static void Hover(Contact& contact, Object* widget);
    static void Release(Contact& contact, bool clicks);

    // Both lists hold enabled components only, which take themselves out.
    std::vector<Canvas*> canvases;
    std::vector<Hotkey*> hotkeys;
    std::vector<Contact> pointers;
    std::vector<Contact> heldKeys;
    bool widgetsChanged = false;
};

}  // namespace ll
