#pragma once

#include <string>
#include <vector>

#include "engine/core/network_reachability.hpp"

namespace Engine {

enum class LinkOutcome { Opened, Refused, Unopened };

// The desktop around the game: `Service<Shell>()`. With no window it keeps to itself, so that a test can look.
class Shell {
public:
    virtual ~Shell() = default;

    virtual std::string ClipboardText() { return clipboard; }
    virtual void SetClipboardText(const std::string& text) { clipboard = text; }

    // Every link leaves the game here. A web page (http or https) or the store's page opens in whichever program
    // opens its kind, and any other link names a page that the content ships; the rest is refused, since a file: or a
    // program's own scheme could reach what the content does not ship. Why a link does not open is logged.
    LinkOutcome OpenLink(const std::string& link);
    // The same, and a link that does not open is answered in the player's words where the player looks.
    void OpenLinkOrSaySo(const std::string& link);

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
