#include "game/screens/dialogs/options_dialog.hpp"

#include "engine/host/shell.hpp"
#include "engine/ui/controls/slider.hpp"
#include "framework/foundation/extensions/string_extension.hpp"
#include "framework/platform/settings/runtime_player_settings.hpp"
#include "game/screens/dialogs/dialog_tools.hpp"

namespace Nestwell::UI::Dialogs {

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
    versionText->SetText(fmt::format("{} ({})", Build::BundleVersion(), Build::Get("gitShortCommit")));
    musicSlider->SetValue(AudioManager::GetVolume(AudioManager::musicCategoryId));
    sfxSlider->SetValue(AudioManager::GetVolume(AudioManager::sfxCategoryId));
    SetActive(logOutButton, false);
    SetActive(gdprButton, false);
}

void UIOptionsDialog::HandleLegalClickEvent() const {
    const bool isGerman = Kavo::Extensions::StringExtension::ContainsIgnoreCase(Localizer::CurrentLanguage(), "German");
    Engine::Service<Engine::Shell>().OpenUrl(isGerman ? germanLegalLink : englishLegalLink);
}

}  // namespace Nestwell::UI::Dialogs
