#pragma once

#include <string>
#include <vector>

#include "engine/core/network_reachability.hpp"

namespace Engine {

// The desktop around the game: `Service<Shell>()`. With no window it keeps to itself, so that a test can look.
class Shell {
public:
    virtual ~Shell() = default;

    virtual std::string ClipboardText() { return clipboard; }
    virtual void SetClipboardText(const std::string& text) { clipboard = text; }
    // Hands the address to whichever program opens its kind; false, with a warning that says why, when none can.
    virtual bool OpenUrl(const std::string& url) {
        openedUrls.push_back(url);
        return true;
    }
    // Once, on a device that can.
    virtual void Vibrate() { ++vibrations; }
    virtual NetworkReachability Reachability() const { return NetworkReachability::NotReachable; }

    // The game leaves the screen without ending.
    virtual void MoveToBackground() { isInBackground = true; }

    // Only kept when there is no window.
    bool IsInBackground() const { return isInBackground; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }
    int Vibrations() const { return vibrations; }

private:
    std::string clipboard;
    std::vector<std::string> openedUrls;
    bool isInBackground = false;
    int vibrations = 0;
};

}  // namespace Engine
