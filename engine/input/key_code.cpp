/*
 * Turns key names and mouse button numbers into KeyCode values. KeyFromName tries the digit forms
 * first, then the Labels table, then the enumerators' own names, and the first match wins. Both
 * name searches compare through SameName, so they share its rules about case and blanks.
 */
#include "engine/input/key_code.hpp"

#include <cctype>

#include "engine/core/enum_names.hpp"

namespace Engine {
namespace {

using enum KeyCode;

// Other names than the identifiers.
constexpr std::pair<std::string_view, KeyCode> Labels[] = {{"Up", UpArrow},
                                                           {"Down", DownArrow},
                                                           {"Left", LeftArrow},
                                                           {"Right", RightArrow},
                                                           {"-", Minus},
                                                           {"Enter", KeypadEnter},
                                                           {"LeftCtrl", LeftControl},
                                                           {"RightCtrl", RightControl},
                                                           {"+", Plus},
                                                           {"PrintScreen", Print},
                                                           {"=", Equals},
                                                           {",", Comma},
                                                           {".", Period},
                                                           {"/", Slash},
                                                           {"\\", Backslash},
                                                           {";", Semicolon},
                                                           {"'", Quote},
                                                           {"`", BackQuote},
                                                           {"^", Caret},
                                                           {"[", LeftBracket},
                                                           {"]", RightBracket}};

// Ignores case, and blanks in `given`.
bool SameName(std::string_view given, std::string_view known) {
    // Counts the letters of `known` used up so far; blanks in `given` do not advance it.
    size_t matched = 0;
    for (unsigned char letter : given) {
        if (letter == ' ') continue;
        // The length test comes first, so `known` is never read past its end when `given` is
        // longer.
        if (matched == known.size() || std::tolower(letter) != std::tolower(known[matched++])) return false;
    }
    // Refuses a mere beginning: "page" against "PageUp" stops at 4 of 6 letters.
    return matched == known.size();
}

bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }

}  // namespace

KeyCode KeyFromName(std::string_view name) {
    // A bare digit is the key in the top row and one in brackets is on the keypad: "7" gives
    // Alpha7, "[7]" gives Keypad7. The brackets must touch the digit, as blanks are skipped only
    // in SameName.
    if (name.size() == 1 && IsDigit(name[0])) return KeyAfter(Alpha0, name[0] - '0');
    if (name.size() == 3 && name[0] == '[' && IsDigit(name[1]) && name[2] == ']')
        return KeyAfter(Keypad0, name[1] - '0');
    // "Enter" is found here and means KeypadEnter; the main key answers to "Return", its
    // identifier.
    for (const auto& [label, key] : Labels) {
        if (SameName(name, label)) return key;
    }
    // Covers the keys without a label of their own: "left shift" matches LeftShift, and "mouse 0"
    // matches Mouse0.
    for (const Enumerator& key : EnumeratorsOf<KeyCode>()) {
        if (SameName(name, key.name)) return static_cast<KeyCode>(key.value);
    }
    return None;
}

// KeyAfter does not check its range, so the test has to come first: -1 would land on RightBracket,
// just before Mouse0, and 5 would run past the last key.
KeyCode MouseButtonKey(int button) { return button >= 0 && button <= 4 ? KeyAfter(Mouse0, button) : None; }

}  // namespace Engine
