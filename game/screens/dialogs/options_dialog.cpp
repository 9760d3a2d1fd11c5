#include "game/screens/dialogs/options_dialog.hpp"

#include "engine/assets/content.hpp"
#include "engine/core/log.hpp"
#include "engine/host/shell.hpp"
#include "engine/ui/controls/slider.hpp"
#include "framework/foundation/extensions/string_extension.hpp"
#include "framework/platform/settings/runtime_player_settings.hpp"
#include "game/model/screens.hpp"
#include "game/screens/dialogs/dialog_tools.hpp"

namespace Nestwell::UI::Dialogs {

using Kavo::Extensions::StringExtension::Substitute;

namespace {

using Kavo::Extensions::StringExtension::EqualsIgnoreCase;

// Any other scheme, such as file: or a program's own, could reach what the content does not ship.
bool IsWebAddress(std::string_view link) {
    const std::size_t colon = link.find("://");
    if (colon == std::string_view::npos) return false;
    const std::string_view scheme = link.substr(0, colon);
    return EqualsIgnoreCase(scheme, "http") || EqualsIgnoreCase(scheme, "https");
}

// A web address leaves the game; any other link names a page that ships with the content, and must lie within it.
std::optional<std::string> AddressOf(const std::string& link) {
    if (IsWebAddress(link)) return link;
    std::optional<std::string> url = Engine::Service<Engine::Content>().FileUrl(link);
    if (!url) {
        Engine::Log::Error(fmt::format(
            "The content ships no page \"{}\": a link opens a web page (http or https) or a page in the content folder",
            link));
    }
    return url;
}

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

void UIOptionsDialog::OnAwake() {
    musicSlider->onValueChanged.Add(
        [](float volume) { AudioManager::SetVolume(AudioManager::musicCategoryId, volume); });
    sfxSlider->onValueChanged.Add([](float volume) { AudioManager::SetVolume(AudioManager::sfxCategoryId, volume); });
    OnClick(legalButton).Add(this, &UIOptionsDialog::HandleLegalClickEvent);
    DialogBase::OnAwake();
}

void UIOptionsDialog::UpdateDataInternal() {
    using Build = Kavo::Platform::RuntimePlayerSettings;
    const std::string version = fmt::format("{} ({})", Build::BundleVersion(), Build::Get("gitShortCommit"));
    versionText->SetText(Substitute(Localizer::Get("Dialog.Options.Version"), "VERSION", version));
    musicSlider->SetValue(AudioManager::GetVolume(AudioManager::musicCategoryId));
    sfxSlider->SetValue(AudioManager::GetVolume(AudioManager::sfxCategoryId));
    SetActive(logOutButton, false);
    SetActive(gdprButton, false);
}

void UIOptionsDialog::HandleLegalClickEvent() const {
    const bool isGerman = Kavo::Extensions::StringExtension::ContainsIgnoreCase(Localizer::CurrentLanguage(), "German");
    const auto url = AddressOf(isGerman ? germanLegalLink : englishLegalLink);
    if (!url) return SayThatThePageCannotOpen("MessageBox.Text.PageRefused");
    if (!Engine::Service<Engine::Shell>().OpenUrl(*url)) SayThatThePageCannotOpen("MessageBox.Text.PageUnopened");
}

}  // namespace Nestwell::UI::Dialogs
