/*
 * Decides what a link may open. OpenLink has AddressOf turn the link into an address: a link with
 * a scheme must pass LeavesTheGame, and one without must name a page that Content can supply. Only
 * an address that comes through reaches the virtual OpenUrl, so a derived shell does not repeat
 * these checks. OpenLinkOrSaySo adds a notice for the player to the same path.
 */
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

constexpr std::array WebSchemes = {std::string_view("http"), std::string_view("https")};

// Only where the game opens a store's page, never from content: the store's program opens its own scheme.
constexpr std::string_view StoreScheme = "market";

// A page of the content is handed to whichever program opens its kind, so only kinds that a browser shows are.
constexpr std::array PageExtensions = {std::string_view(".html"), std::string_view(".htm")};

// Ends both of AddressOf's log messages, so it has to change along with the rules that it
// describes.
constexpr std::string_view WhatOpens =
    "a link opens a web page (http or https) or a page (.html) in the content folder";

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The characters that a URL scheme may contain. That it begins with a letter is tested in
// SchemeOf.
bool FitsScheme(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'; }

// The scheme before the first colon, or none when the text before it cannot be one, as in a path.
std::optional<std::string_view> SchemeOf(std::string_view link) {
    const std::size_t colon = link.find(':');
    if (colon == std::string_view::npos || colon == 0 || !IsLetter(link.front())) return std::nullopt;
    const std::string_view scheme = link.substr(0, colon);
    if (!std::ranges::all_of(scheme, FitsScheme)) return std::nullopt;
    return scheme;
}

// Case is ignored, so "HTTPS" and ".HTML" match as well.
bool IsNamed(std::string_view text, std::string_view name) {
    return Utf8::Equals(text, name, StringComparison::OrdinalIgnoreCase);
}

bool LeavesTheGame(std::string_view link, std::string_view scheme, LinkTarget target) {
    const bool isOpen = std::ranges::any_of(WebSchemes, [&](std::string_view web) { return IsNamed(scheme, web); }) ||
                        (target == LinkTarget::StorePage && IsNamed(scheme, StoreScheme));
    // The scheme is the beginning of the link, so its length leads to what follows it.
    // "https:page" has no "://" and does not pass.
    return isOpen && link.substr(scheme.size()).starts_with("://");
}

// The last dot decides: "notes.html.sh" ends in ".sh" and is no page. A slash after that dot means
// that it belongs to a folder, as in "v1.2/readme", and the file has no extension.
bool IsPage(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) return false;
    return std::ranges::any_of(PageExtensions, [&](std::string_view page) { return IsNamed(path.substr(dot), page); });
}

// Gives the address to hand on, or nothing once the reason has been logged.
std::optional<std::string> AddressOf(const std::string& link, LinkTarget target) {
    if (const std::optional<std::string_view> scheme = SchemeOf(link)) {
        if (LeavesTheGame(link, *scheme, target)) return link;
        Log::Error(fmt::format("Refused to open \"{}\": {}", link, WhatOpens));
        // A refused scheme ends here and is not tried as a path in the content.
        return std::nullopt;
    }
    // Content is asked only for names with a page's extension. An empty link has neither scheme
    // nor extension, and is logged and refused like a missing page.
    std::optional<std::string> url = IsPage(link) ? Service<Content>().FileUrl(link) : std::nullopt;
    if (!url) {
        Log::Error(fmt::format("The content ships no page \"{}\": {}", link, WhatOpens));
    }
    return url;
}

// Meant for the two outcomes that are failures; the caller filters out Opened, which would
// otherwise get the second text.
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

LinkOutcome Shell::OpenLink(const std::string& link, LinkTarget target) {
    const std::optional<std::string> address = AddressOf(link, target);
    // AddressOf has already logged the reason. Unopened, below, means that the link was allowed
    // but OpenUrl could not open it.
    if (!address) return LinkOutcome::Refused;
    return OpenUrl(*address) ? LinkOutcome::Opened : LinkOutcome::Unopened;
}

void Shell::OpenLinkOrSaySo(const std::string& link, LinkTarget target) {
    const LinkOutcome outcome = OpenLink(link, target);
    if (outcome != LinkOutcome::Opened) Notices::Tell(LogLevel::Warning, WhyItDoesNotOpen(outcome));
}

}  // namespace Engine
