/*
 * Prepares and shows the message for a start that failed: one function chooses the words in both
 * languages, the other wraps a text and hands it to SDL.
 */
#include "engine/host/message_box.hpp"

#include <SDL.h>

#include "engine/text/utf8.hpp"

namespace Engine {
namespace {

// The desktop's box breaks lines only where the text does, and a long one runs out of the screen.
constexpr int LongestLine = 64;

// Fills each line greedily. After 60 characters a word of 3 still fits, 60 + 1 + 3 = 64, while one
// of 4 would make 65 and starts a new line. A word longer than the limit is not cut.
std::string BrokenIntoLines(std::string_view text) {
    std::string lines;
    int lineLength = 0;
    for (const std::string& word : Utf8::Split(text, " ")) {
        const int length = Utf8::Length(word);
        // The first test keeps an overlong word at the start of a line from leaving an empty line
        // before it.
        if (lineLength > 0 && lineLength + 1 + length > LongestLine) {
            lines += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            lines += ' ';
            ++lineLength;
        }
        lines += word;
        lineLength += length;
    }
    return lines;
}

}  // namespace

PlayerWords WhyItCannotStart(const std::exception& error) {
    // The cast gives null for any other kind of error, which then gets the general sentence.
    if (const auto* words = dynamic_cast<const PlayerError*>(&error)) return words->words;
    return {"The game cannot start on this computer. Started from a terminal, it says why there.",
            "Das Spiel kann auf diesem Computer nicht starten. Aus einem Terminal gestartet, sagt es dort, warum."};
}

bool ShowMessageBox(const std::string& title, const std::string& message) {
    const std::string lines = BrokenIntoLines(message);
    // SDL allows this call even before it is initialised, and the null parent means that no window
    // is needed.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr) == 0;
}

}  // namespace Engine
