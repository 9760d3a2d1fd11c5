#include "engine/host/shell.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "engine/assets/content.hpp"
#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/notices.hpp"
#include "engine/text/comparison.hpp"

namespace Engine {
namespace {

// The store's own scheme opens nothing but its pages, and is where the game asks for a review.
constexpr std::array OpenSchemes = {std::string_view("http"), std::string_view("https"), std::string_view("market")};

constexpr std::string_view WhatOpens = "a link opens a web page (http or https) or a page in the content folder";

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool FitsScheme(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'; }

// The scheme before the first colon, or none when the text before it cannot be one, as in a path.
std::optional<std::string_view> SchemeOf(std::string_view link) {
    const std::size_t colon = link.find(':');
    if (colon == std::string_view::npos || colon == 0 || !IsLetter(link.front())) return std::nullopt;
    const std::string_view scheme = link.substr(0, colon);
    if (!std::ranges::all_of(scheme, FitsScheme)) return std::nullopt;
    return scheme;
}

bool LeavesTheGame(std::string_view link, std::string_view scheme) {
    const bool isOpen = std::ranges::any_of(OpenSchemes, [&](std::string_view open) {
        return Utf8::Equals(scheme, open, StringComparison::OrdinalIgnoreCase);
    });
    return isOpen && link.substr(scheme.size()).starts_with("://");
}

std::optional<std::string> AddressOf(const std::string& link) {
    if (const std::optional<std::string_view> scheme = SchemeOf(link)) {
        if (LeavesTheGame(link, *scheme)) return link;
        Log::Error(fmt::format("Refused to open \"{}\": {}", link, WhatOpens));
        return std::nullopt;
    }
    std::optional<std::string> url = Service<Content>().FileUrl(link);
    if (!url) {
        Log::Error(fmt::format("The content ships no page \"{}\": {}", link, WhatOpens));
    }
    return url;
}

PlayerWords WhyItDoesNotOpen(LinkOutcome outcome) {
    if (outcome == LinkOutcome::Refused) {
        return {"This link leads neither to a web page nor to a page of the game, so the game keeps it shut.",
                "Dieser Link führt weder zu einer Webseite noch zu einer Seite des Spiels, darum öffnet das Spiel ihn "
                "nicht."};
    }
    return {"The page cannot open: this computer has no program that opens it.",
            "Die Seite geht nicht auf: Auf diesem Computer gibt es kein Programm, das sie öffnet."};
}

}  // namespace

LinkOutcome Shell::OpenLink(const std::string& link) {
    const std::optional<std::string> address = AddressOf(link);
    if (!address) return LinkOutcome::Refused;
    return OpenUrl(*address) ? LinkOutcome::Opened : LinkOutcome::Unopened;
}

void Shell::OpenLinkOrSaySo(const std::string& link) {
    const LinkOutcome outcome = OpenLink(link);
    if (outcome != LinkOutcome::Opened) Notices::Tell(LogLevel::Warning, WhyItDoesNotOpen(outcome));
}

}  // namespace Engine
