#pragma once

#include <array>

#include "engine/input/key_code.hpp"

namespace Engine {

// A virtual button, which is also an axis: its positive keys push towards 1 and its negative ones towards -1.
struct NamedButton {
    std::string_view name;
    std::array<KeyCode, 2> positive;
    std::array<KeyCode, 2> negative{};
    // Units a second.
    float speed = 1000;
};

inline constexpr NamedButton NamedButtons[] = {
    {"Horizontal", {KeyCode::RightArrow, KeyCode::D}, {KeyCode::LeftArrow, KeyCode::A}, 3},
    {"Vertical", {KeyCode::UpArrow, KeyCode::W}, {KeyCode::DownArrow, KeyCode::S}, 3},
    {"Fire1", {KeyCode::LeftControl, KeyCode::Mouse0}},
    {"Fire2", {KeyCode::LeftAlt, KeyCode::Mouse1}},
    {"Fire3", {KeyCode::LeftShift, KeyCode::Mouse2}},
    {"Jump", {KeyCode::Space}},
    {"Submit", {KeyCode::Return, KeyCode::KeypadEnter}},
    {"Cancel", {KeyCode::Escape}},
};

}  // namespace Engine
