/*
 * Starts the feature with a full set of sample options and plays the host's part in handing over
 * the screen. When the start button is clicked, the panel asks for focus and waits; the handler
 * here grants it at once.
 */
#include "framework/platform/cross_promotion/cross_promo_example.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "framework/platform/cross_promotion/cross_promo.hpp"
#include "framework/platform/settings/runtime_player_settings.hpp"

namespace CrossPromo {

void CrossPromoExample::Describe(Engine::Type<CrossPromoExample>& type) {
    type.Base<Component>()
        .Field("fontNormal", &CrossPromoExample::fontNormal)
        .Field("fontBold", &CrossPromoExample::fontBold)
        .Field("fontCounter", &CrossPromoExample::fontCounter);
}

void CrossPromoExample::Start() {
    using Kavo::Platform::RuntimePlayerSettings;
    // Options left out keep their defaults. With `parentalMode` off, a banner click opens its link
    // directly, though the gate's texts are still set. With `fadeMode` off, the start button
    // appears without sliding and the pictures are unloaded when the page closes.
    CrossPromo::Init(Options{
        .id = "example",
        .platform = PlatformID::google,
        .pathSaveFile = Engine::Application::Current().settings.dataFolder / "crosspromo.sav",
        .language = "de-de",
        .refreshInterval = 300,
        .setCanvasOrder = true,
        .canvasOrderFull = 2,
        .canvasOrderStandard = 0,
        .textStartButton = "More Games",
        .fontStartButton = fontBold,
        .fontStartButtonCounter = fontCounter,
        .textParentPopup = "Dear parents,Hold down...",
        .fontParentPopup = fontNormal,
        .textParentButton = "continue",
        .fontParentButton = fontNormal,
        .fontParentCounter = fontCounter,
        .textTitleBanner = "More Games from Orbelin",
        .fontTitleBanner = fontBold,
        .urlFacebookBrowser = RuntimePlayerSettings::GetString("socialPageUrl"),
        .urlFacebookApp = RuntimePlayerSettings::GetString("socialPageAppUrl"),
        .requestFocusCallback = Engine::Bind(this, &CrossPromoExample::HandleRequestFocus),
        .releaseFocusCallback = Engine::Bind(this, &CrossPromoExample::HandleReleaseFocus),
        .onButtonClickCallback = Engine::Bind(this, &CrossPromoExample::HandleButtonClick),
    });
}

// The page opens inside `callback()`, so the flag turns true only after the panel has gone to
// full. A host that never made this call would leave the panel at its start button.
void CrossPromoExample::HandleRequestFocus(StandardDelegate callback) {
    callback();
    crosspromoFullscreen = true;
}

}  // namespace CrossPromo
