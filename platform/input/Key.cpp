/*
 * Builds the one table that ties each key to its SDL scancode, its control name and its long and
 * short labels, and finds labels in it. Keys with no regular order are listed by hand, while
 * letters, digits and function keys are added by loops that count through Key and SDL's scancodes
 * side by side. KeyTable makes the table on its first call and hands out the same one from then
 * on.
 */
#include "platform/input/Key.h"

#include <algorithm>

#include <SDL_scancode.h>

#include "platform/input/detail/KeyTable.h"

namespace ll {
namespace {

// Relies on the enumerators from `first` on being declared without a gap: After(Key::A, 2) is
// Key::C. The result is not checked against the end of the run.
Key After(Key first, int count) {
    return static_cast<Key>(static_cast<int>(first) + count);
}

// The mouse buttons have no scancode and carry 0, which is also SDL_SCANCODE_UNKNOWN. A search by
// scancode must therefore turn 0 away first, or it would find Key::MouseLeft.
std::vector<KeyInfo> MakeKeyTable() {
    std::vector<KeyInfo> table = {
        {Key::Space, SDL_SCANCODE_SPACE, "space", "Space", "Space"},
        {Key::Enter, SDL_SCANCODE_RETURN, "enter", "Enter", "Enter"},
        {Key::Escape, SDL_SCANCODE_ESCAPE, "escape", "Escape", "Esc"},
        {Key::Tab, SDL_SCANCODE_TAB, "tab", "Tab", "Tab"},
        {Key::Backspace, SDL_SCANCODE_BACKSPACE, "backspace", "Backspace", "Backspace"},
        {Key::CapsLock, SDL_SCANCODE_CAPSLOCK, "capsLock", "Caps Lock", "Caps"},
        {Key::LeftShift, SDL_SCANCODE_LSHIFT, "leftShift", "Left Shift", "Shift"},
        {Key::RightShift, SDL_SCANCODE_RSHIFT, "rightShift", "Right Shift", "R Shift"},
        {Key::LeftControl, SDL_SCANCODE_LCTRL, "leftCtrl", "Left Control", "Ctrl"},
        {Key::RightControl, SDL_SCANCODE_RCTRL, "rightCtrl", "Right Control", "R Ctrl"},
        {Key::LeftAlt, SDL_SCANCODE_LALT, "leftAlt", "Left Alt", "Alt"},
        {Key::RightAlt, SDL_SCANCODE_RALT, "rightAlt", "Right Alt", "R Alt"},
        {Key::Up, SDL_SCANCODE_UP, "upArrow", "Up Arrow", "Up"},
        {Key::Down, SDL_SCANCODE_DOWN, "downArrow", "Down Arrow", "Down"},
        {Key::Left, SDL_SCANCODE_LEFT, "leftArrow", "Left Arrow", "Left"},
        {Key::Right, SDL_SCANCODE_RIGHT, "rightArrow", "Right Arrow", "Right"},
        {Key::Insert, SDL_SCANCODE_INSERT, "insert", "Insert", "Ins"},
        {Key::Delete, SDL_SCANCODE_DELETE, "delete", "Delete", "Del"},
        {Key::Home, SDL_SCANCODE_HOME, "home", "Home", "Home"},
        {Key::End, SDL_SCANCODE_END, "end", "End", "End"},
        {Key::PageUp, SDL_SCANCODE_PAGEUP, "pageUp", "Page Up", "PgUp"},
        {Key::PageDown, SDL_SCANCODE_PAGEDOWN, "pageDown", "Page Down", "PgDn"},
        {Key::Minus, SDL_SCANCODE_MINUS, "minus", "Minus", "-"},
        {Key::Equals, SDL_SCANCODE_EQUALS, "equals", "Equals", "="},
        {Key::LeftBracket, SDL_SCANCODE_LEFTBRACKET, "leftBracket", "Left Bracket", "["},
        {Key::RightBracket, SDL_SCANCODE_RIGHTBRACKET, "rightBracket", "Right Bracket", "]"},
        {Key::Backslash, SDL_SCANCODE_BACKSLASH, "backslash", "Backslash", "\\"},
        {Key::Semicolon, SDL_SCANCODE_SEMICOLON, "semicolon", "Semicolon", ";"},
        {Key::Quote, SDL_SCANCODE_APOSTROPHE, "quote", "Quote", "'"},
        {Key::Backquote, SDL_SCANCODE_GRAVE, "backquote", "Backquote", "`"},
        {Key::Comma, SDL_SCANCODE_COMMA, "comma", "Comma", ","},
        {Key::Period, SDL_SCANCODE_PERIOD, "period", "Period", "."},
        {Key::Slash, SDL_SCANCODE_SLASH, "slash", "Slash", "/"},
        {Key::MouseLeft, 0, "leftButton", "Left Button", "LMB"},
        {Key::MouseRight, 0, "rightButton", "Right Button", "RMB"},
        {Key::MouseMiddle, 0, "middleButton", "Middle Button", "MMB"},
    };
    // The bound is 25, so the loop runs 26 times; i = 2 adds Key::C with SDL_SCANCODE_C, "c", "C"
    // and "C".
    for (int i = 0; i <= 'z' - 'a'; ++i) {
        const std::string capital(1, static_cast<char>('A' + i));
        table.push_back({After(Key::A, i), SDL_SCANCODE_A + i, {static_cast<char>('a' + i)}, capital, capital});
    }
    for (int digit = 0; digit <= 9; ++digit) {
        const std::string text = std::to_string(digit);
        // SDL places 0 after 9, but Key places it before 1. So 3 becomes SDL_SCANCODE_1 + 2, while
        // 0 needs its own case: the sum would give the scancode before SDL_SCANCODE_1, which is a
        // letter's.
        table.push_back({DigitKey(digit), digit == 0 ? SDL_SCANCODE_0 : SDL_SCANCODE_1 + digit - 1, text, text, text});
    }
    // At i = 11 this adds F12; at i = 12 the next key is Key::Space, which is greater, and the
    // loop ends.
    for (int i = 0; After(Key::F1, i) <= Key::F12; ++i) {
        const std::string number = std::to_string(i + 1);
        table.push_back({After(Key::F1, i), SDL_SCANCODE_F1 + i, "f" + number, "F" + number, "F" + number});
    }
    return table;
}

}  // namespace

const std::vector<KeyInfo>& KeyTable() {
    static const std::vector<KeyInfo> table = MakeKeyTable();
    return table;
}

// Key::None and Key::Count have no row, so they give an empty text.
std::string KeyLabel(Key key) {
    const auto found = std::ranges::find(KeyTable(), key, &KeyInfo::key);
    return found == KeyTable().end() ? "" : found->label;
}

}  // namespace ll
