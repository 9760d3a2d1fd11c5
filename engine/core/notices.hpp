#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"

namespace Engine {

// Words for the player in each language that the game speaks. The English ones are also those of the terminal.
struct PlayerWords {
    std::string english;
    std::string german;

    // The words in a language named in English, such as "German"; the English ones where there are none in it.
    const std::string& In(std::string_view language) const;
    bool operator==(const PlayerWords&) const = default;
};

// A failure whose message is written for the player: what() gives the English words.
struct PlayerError : std::runtime_error {
    explicit PlayerError(PlayerWords words) : std::runtime_error(words.english), words(std::move(words)) {}

    PlayerWords words;
};

// What the player must know while playing, such as a save that fails or a file that the game cannot use. A notice is
// logged at once and waits until the game shows it, so that one told before anything can be shown is not lost.
namespace Notices {

void Tell(LogLevel level, PlayerWords words);
// The oldest notice that has not been taken, or none. Without a running application there are none.
std::optional<PlayerWords> Next();

}  // namespace Notices

}  // namespace Engine
