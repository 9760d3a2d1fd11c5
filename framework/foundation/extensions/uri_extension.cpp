/*
 * Builds a relative reference between two absolute addresses. Each is first split into views of
 * its scheme, host, port and path; only if the first three agree are the paths compared. Queries
 * and fragments are cut off before that and do not reach a relative result.
 */
#include "framework/foundation/extensions/uri_extension.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Kavo::Extensions::UriExtension {
namespace {

// The parameters are unsigned because std::tolower is undefined for negative characters other than
// EOF.
bool SameLetter(unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }
bool SameText(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, SameLetter); }
bool IsSchemeCharacter(unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; }

std::string_view DefaultPort(std::string_view scheme) {
    if (SameText(scheme, "http")) return "80";
    if (SameText(scheme, "https")) return "443";
    if (SameText(scheme, "ftp")) return "21";
    return {};
}

// Its views point into the text it was built from, which must outlive it.
struct Address {
    std::string_view scheme;
    std::string_view host;
    std::string_view port;
    std::string_view path;

    explicit Address(std::string_view text) {
        scheme = text.substr(0, text.find(':'));
        if (scheme.empty() || scheme == text || !std::ranges::all_of(scheme, IsSchemeCharacter))
            throw std::logic_error("net_uri_NotAbsolute");

        // The check above rules out "?" and "#" in the scheme, so the cut text still contains the
        // colon and the second substr stays in range.
        path = text.substr(0, text.find_first_of("?#")).substr(scheme.size() + 1);
        if (path.starts_with("//")) {
            const std::size_t pathStart = std::min(path.find('/', 2), path.size());
            ReadAuthority(path.substr(2, pathStart - 2));
            path = pathStart < path.size() ? path.substr(pathStart) : "/";
        }
        if (port.empty()) port = DefaultPort(scheme);
    }

    void ReadAuthority(std::string_view authority) {
        // Drops user information. Without an "@", npos + 1 wraps to 0 and keeps everything.
        host = authority.substr(authority.rfind('@') + 1);
        const std::size_t colon = host.rfind(':');
        // A closing bracket at the end means that the last colon belongs to an IPv6 address such
        // as "[::1]".
        if (colon == host.npos || host.ends_with(']')) return;
        port = host.substr(colon + 1);
        host = host.substr(0, colon);
    }
};

std::string PathDifference(std::string_view from, std::string_view to) {
    const std::size_t common = std::ranges::mismatch(from, to, SameLetter).in1 - from.begin();
    // Must return here, since common - 1 below would wrap around.
    if (common == 0) return std::string(to);
    if (common == from.size() && common == to.size()) return {};

    std::string path;
    for (char c : from.substr(common))
        if (c == '/') path += "../";
    // Goes back to the last shared slash, so that a half-matched segment is written whole: from
    // "/a/bc" to "/a/bd" gives "bd", and from "/a/b/c" to "/a/d" gives "../d".
    path += to.substr(from.rfind('/', common - 1) + 1);
    return path.empty() ? "./" : path;
}

}  // namespace

std::string MakeRelativeUriNet(std::string_view fromUri, std::string_view toUri) {
    if (toUri.empty()) throw std::invalid_argument("uri");
    const Address from(fromUri);
    const Address to(toUri);
    if (!SameText(from.scheme, to.scheme) || !SameText(from.host, to.host) || from.port != to.port)
        return std::string(toUri);
    return PathDifference(from.path, to.path);
}

}  // namespace Kavo::Extensions::UriExtension
