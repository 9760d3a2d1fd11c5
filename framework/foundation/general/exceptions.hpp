#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/application.hpp"

namespace Kavo::Exceptions {

class EditorOnlyException : public std::logic_error {
public:
    // The message is always the same, whatever reason is given.
    explicit EditorOnlyException(std::string_view /*reason*/ = {})
        : std::logic_error("This should only be called in Editor mode.") {}
};

class PlayingOnlyException : public std::logic_error {
public:
    explicit PlayingOnlyException(const std::string& message = "This should only be called while the game is playing.")
        : std::logic_error(message) {}
};

inline void RequirePlaying() {
    if (!Engine::Application::IsPlaying()) throw PlayingOnlyException();
}

// The design tool, outside play mode.
inline void RequireEditing() {
    if (!Engine::Application::IsEditor() || Engine::Application::IsPlaying()) throw EditorOnlyException();
}

}  // namespace Kavo::Exceptions
