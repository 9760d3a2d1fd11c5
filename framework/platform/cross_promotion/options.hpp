#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.hpp"
#include "engine/ui/text/font.hpp"

namespace CrossPromo {

// How much of the panel shows: nothing, its start button, or the page of banners.
enum class State { hide, start, full };

// The store whose list is asked for.
enum class PlatformID { undef, ios, google, amazon, opera, samsung, windows, windowsPhone };

using StandardDelegate = Engine::Callback<>;
using ReleaseFocusDelegate = Engine::Callback<>;
// The host calls what it is given once it has handed the screen to the panel.
using RequestFocusDelegate = Engine::Callback<void(StandardDelegate)>;

// Without a font, a label keeps its own.
struct Options {
    // The product's code at the service.
    std::string id;
    PlatformID platform = PlatformID::undef;
    // Banners open only through the parental gate.
    bool parentalMode = false;
    // The cache file. The pictures are kept beside it.
    std::string pathSaveFile;
    // Such as "de-de".
    std::string language;
    // In seconds; 0 or less never asks again.
    float refreshInterval = -1;
    // The start button slides in and out, and the pictures stay loaded.
    bool fadeMode = false;
    bool setCanvasOrder = false;
    int canvasOrderFull = 0;
    int canvasOrderStandard = 0;
    std::string textStartButton;
    std::optional<Engine::Font> fontStartButton;
    std::optional<Engine::Font> fontStartButtonCounter;
    std::string textParentPopup;
    std::optional<Engine::Font> fontParentPopup;
    std::string textParentButton;
    std::optional<Engine::Font> fontParentButton;
    std::optional<Engine::Font> fontParentCounter;
    std::string textTitleBanner;
    std::optional<Engine::Font> fontTitleBanner;
    // The maker's social page, which a banner without a link opens.
    std::string urlFacebookBrowser;
    std::string urlFacebookApp;
    RequestFocusDelegate requestFocusCallback;
    ReleaseFocusDelegate releaseFocusCallback;
    StandardDelegate onButtonClickCallback;
};

}  // namespace CrossPromo
