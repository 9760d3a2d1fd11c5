#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

// Keys are named by what the keyboard's layout prints on them. A phone's back button is Escape.
// clang-format off
enum class KeyCode {
    None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Alpha0, Alpha1, Alpha2,
    Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5,
    Keypad6, Keypad7, Keypad8, Keypad9, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Escape, Return,
    KeypadEnter, Space, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown, UpArrow, DownArrow, LeftArrow,
    RightArrow, LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, Print, Pause, Menu, Minus,
    Plus, Equals, Comma, Period, Slash, Backslash, Semicolon, Quote, BackQuote, Caret, LeftBracket, RightBracket,
    Mouse0, Mouse1, Mouse2, Mouse3, Mouse4,
};
// clang-format on

inline constexpr size_t KeyCodeCount = static_cast<size_t>(KeyCode::Mouse4) + 1;

// For runs such as the digits or the function keys.
constexpr KeyCode KeyAfter(KeyCode first, int offset) { return static_cast<KeyCode>(static_cast<int>(first) + offset); }

// Takes a key's label ("a", "1", "left shift", "[0]", "mouse 0") or its identifier ("LeftShift"), in any case.
// None for an unknown name.
KeyCode KeyFromName(std::string_view name);

// None for a button that no mouse has.
KeyCode MouseButtonKey(int button);

}  // namespace Engine
