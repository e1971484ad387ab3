#pragma once

#include <cstdint>
#include <string>

namespace ll {

/// A key, named after its place on a US keyboard, or a mouse button.
// clang-format off
enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, Escape, Tab, Backspace, CapsLock,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Up, Down, Left, Right, Insert, Delete, Home, End, PageUp, PageDown,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Backquote, Comma, Period, Slash,
    MouseLeft, MouseRight, MouseMiddle,
    Count
};
// clang-format on

/// The key of a digit in 0..9.
constexpr Key DigitKey(int digit) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + digit);
}

constexpr bool IsMouseButton(Key key) {
    return key >= Key::MouseLeft && key <= Key::MouseMiddle;
}

/// Short enough to print on a button: "E", "Tab", "Shift", "LMB". Empty for Key::None.
std::string KeyLabel(Key key);

}  // namespace ll
