/*
 * Connects the two volume sliders directly to the AudioManager and opens the legal notice in the
 * player's language. The listeners are attached once in OnAwake, while UpdateDataInternal reads
 * the current volumes back into the sliders, so the AudioManager stays the one holder of the
 * values. A link that does not open ends in a message box.
 */
#include "game/screens/dialogs/options_dialog.hpp"

#include <fmt/format.h>

#include <string>

#include "engine/host/shell.hpp"
#include "engine/ui/controls/slider.hpp"
#include "framework/foundation/extensions/string_extension.hpp"
#include "framework/platform/settings/runtime_player_settings.hpp"
#include "game/model/screens.hpp"
#include "game/screens/dialogs/dialog_tools.hpp"

namespace Nestwell::UI::Dialogs {

using Kavo::Extensions::StringExtension::Substitute;

namespace {

// The headline and the single Ok button are the same for each failure; only the text key differs.
void SayThatThePageCannotOpen(std::string textLocaId) {
    Screens().ShowMessageBox("MessageBox.Headline.PageUnopened", std::move(textLocaId), {{"Dialog.Ok", {}}});
}

}  // namespace

void UIOptionsDialog::Describe(Engine::Type<UIOptionsDialog>& type) {
    type.Base<DialogBase>()
        .Field("musicSlider", &UIOptionsDialog::musicSlider, Required)
        .Field("sfxSlider", &UIOptionsDialog::sfxSlider, Required)
        .Field("legalButton", &UIOptionsDialog::legalButton, Required)
        .Field("germanLegalLink", &UIOptionsDialog::germanLegalLink)
        .Field("englishLegalLink", &UIOptionsDialog::englishLegalLink)
        .Field("logOutButton", &UIOptionsDialog::logOutButton)
        .Field("gdprButton", &UIOptionsDialog::gdprButton)
        .Field("versionText", &UIOptionsDialog::versionText, Required);
}

// A moved slider takes effect at once, so there is nothing to confirm or to undo on closing.
void UIOptionsDialog::OnAwake() {
    musicSlider->onValueChanged.Add(
        [](float volume) { AudioManager::SetVolume(AudioManager::musicCategoryId, volume); });
    sfxSlider->onValueChanged.Add([](float volume) { AudioManager::SetVolume(AudioManager::sfxCategoryId, volume); });
    OnClick(legalButton).Add(this, &UIOptionsDialog::HandleLegalClickEvent);
    DialogBase::OnAwake();
}

void UIOptionsDialog::UpdateDataInternal() {
    using Build = Kavo::Platform::RuntimePlayerSettings;
    // A bundle version of 1.4.0 and a commit of 3fa9c1e give "1.4.0 (3fa9c1e)", which replaces
    // VERSION in the localized text.
    const std::string version = fmt::format("{} ({})", Build::BundleVersion(), Build::Get("gitShortCommit"));
    versionText->SetText(Substitute(Localizer::Get("Dialog.Options.Version"), "VERSION", version));
    musicSlider->SetValue(AudioManager::GetVolume(AudioManager::musicCategoryId));
    sfxSlider->SetValue(AudioManager::GetVolume(AudioManager::sfxCategoryId));
    // Both buttons are optional in Describe and stay hidden whenever the dialog fills in.
    SetActive(logOutButton, false);
    SetActive(gdprButton, false);
}

// Any language whose name contains "German", in whatever case, gets the German page, and every
// other language gets the English one.
void UIOptionsDialog::HandleLegalClickEvent() const {
    const bool isGerman = Kavo::Extensions::StringExtension::ContainsIgnoreCase(Localizer::CurrentLanguage(), "German");
    switch (Engine::Service<Engine::Shell>().OpenLink(isGerman ? germanLegalLink : englishLegalLink)) {
        case Engine::LinkOutcome::Opened: return;
        case Engine::LinkOutcome::Refused: return SayThatThePageCannotOpen("MessageBox.Text.PageRefused");
        case Engine::LinkOutcome::Unopened: return SayThatThePageCannotOpen("MessageBox.Text.PageUnopened");
    }
}

}  // namespace Nestwell::UI::Dialogs
