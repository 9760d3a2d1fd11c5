#pragma once

#include <string>
#include <vector>

#include "engine/core/network_reachability.hpp"

namespace Engine {

enum class LinkOutcome { Opened, Refused, Unopened };

// Where a link comes from decides what it may open: content links open pages, and only the game's own store links
// (a review, a banner of another game) may open the store's page.
enum class LinkTarget { Page, StorePage };

// The desktop around the game: `Service<Shell>()`. With no window it keeps to itself, so that a test can look.
class Shell {
public:
    virtual ~Shell() = default;

    virtual std::string ClipboardText() { return clipboard; }
    virtual void SetClipboardText(const std::string& text) { clipboard = text; }

    // Every link leaves the game here. A web page (http or https) opens in the desktop's browser, the store's page
    // (for a `StorePage` link) in the store's program, and any other link names a page (.html) that the content
    // ships; the rest is refused, since a file: URL, a program's own scheme or another kind of file could start what
    // the content does not mean to. Why a link does not open is logged.
    LinkOutcome OpenLink(const std::string& link, LinkTarget target = LinkTarget::Page);
    // The same, and a link that does not open is answered in the player's words where the player looks.
    void OpenLinkOrSaySo(const std::string& link, LinkTarget target = LinkTarget::Page);

    // Once, on a device that can.
    virtual void Vibrate() { ++vibrations; }
    virtual NetworkReachability Reachability() const { return NetworkReachability::NotReachable; }

    // The game leaves the screen without ending.
    virtual void MoveToBackground() { isInBackground = true; }

    // Only kept when there is no window.
    bool IsInBackground() const { return isInBackground; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }
    int Vibrations() const { return vibrations; }

protected:
    // Hands the address to whichever program opens its kind; false, with a warning that says why, when none can.
    virtual bool OpenUrl(const std::string& url) {
        openedUrls.push_back(url);
        return true;
    }

private:
    std::string clipboard;
    std::vector<std::string> openedUrls;
    bool isInBackground = false;
    int vibrations = 0;
};

}  // namespace Engine
