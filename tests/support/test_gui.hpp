#pragma once

#include "engine/gui/gui.hpp"
#include "tests/support/test_application.hpp"
#include "tests/support/test_input.hpp"

namespace Testing {

inline bool GuiShows(std::string_view caption) { return !Engine::Gui::FindControls(caption).empty(); }

// Taps that control of the immediate-mode interface, and waits for its layout to settle.
inline void TapControl(std::string_view caption, std::size_t index = 0) {
    const std::vector<Engine::Rect> found = Engine::Gui::FindControls(caption);
    ASSERT_LT(index, found.size()) << "Nothing shows \"" << caption << '"';
    MoveTo(found[index].Center());
    Tap(found[index].Center());
    MoveTo(found[index].Center(), 4);
}

}  // namespace Testing
