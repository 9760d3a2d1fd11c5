/*
 * Keeps notices for the player in a queue: Tell logs the English words and appends, Next takes
 * from the front. Without an application Tell only logs, so that notice never comes out of Next.
 */
#include "engine/core/notices.hpp"

#include <deque>

#include "engine/core/application.hpp"

namespace Engine {
namespace {

struct Waiting {
    std::deque<PlayerWords> notices;
};

}  // namespace

const std::string& PlayerWords::In(std::string_view language) const {
    return language == "German" && !german.empty() ? german : english;
}

namespace Notices {

void Tell(LogLevel level, PlayerWords words) {
    // Must come before the push, which moves the words away.
    Log::Write(level, words.english);
    if (Application::Exists()) Service<Waiting>().notices.push_back(std::move(words));
}

std::optional<PlayerWords> Next() {
    if (!Application::Exists()) return std::nullopt;
    std::deque<PlayerWords>& notices = Service<Waiting>().notices;
    if (notices.empty()) return std::nullopt;
    PlayerWords next = std::move(notices.front());
    notices.pop_front();
    return next;
}

}  // namespace Notices

}  // namespace Engine
