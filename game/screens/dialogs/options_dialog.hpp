/*
 * Declares a dialog without state of its own: beyond its described fields it keeps nothing between
 * two shows.
 */
#pragma once

#include "game/screens/dialogs/abstract_dialog.hpp"
#include "game/screens/dialogs/fwd.hpp"

namespace Nestwell::UI::Dialogs {

// The volumes, the version and the legal notice.
class UIOptionsDialog final : public AbstractDialog<UIOptionsDialog> {
public:
    static void Describe(Engine::Type<UIOptionsDialog>& type);

    void Show() { ShowInternal(); }

private:
    void OnAwake() override;
    void UpdateDataInternal() override;

    void HandleLegalClickEvent() const;

    // Used without a null check, which is why Describe marks both sliders as Required.
    Engine::Handle<Engine::Slider> musicSlider;
    Engine::Handle<Engine::Slider> sfxSlider;
    Engine::Handle<Engine::SceneObject> legalButton;
    // The legal click picks one of these two by the current language.
    std::string germanLegalLink;
    std::string englishLegalLink;
    Engine::Handle<Engine::SceneObject> logOutButton;
    Engine::Handle<Engine::SceneObject> gdprButton;
    Engine::Handle<Engine::Text> versionText;
};

}  // namespace Nestwell::UI::Dialogs
