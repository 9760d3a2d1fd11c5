#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/ui/text/font.hpp"

namespace Engine {

struct StyledCharacter {
    char32_t code = 0;
    // The character belongs to a tag: it keeps its place in the text but is not drawn.
    bool isMarkup = false;
    FontStyle style = FontStyle::Normal;
    std::optional<Color32> color;
};

// Interprets <b>, <i> and <color=...> with their closing tags. Anything else in angle brackets is ordinary text.
std::vector<StyledCharacter> ParseRichText(std::u32string_view text, FontStyle baseStyle);
std::vector<StyledCharacter> ParsePlainText(std::u32string_view text, FontStyle style);

}  // namespace Engine
