#pragma once

#include "game/screens/menus/close_up_menu.hpp"

namespace Engine {
class ParticleSystem;
}

namespace Nestwell::UI::Menus::MinigamePet {

// The petting screen. A trail follows the finger, and hearts stream while the minigame's "Over" is set.
class UIMinigamePet final : public AbstractMenuSingleton<UIMinigamePet, CloseUpMenu> {
public:
    static void Describe(Engine::Type<UIMinigamePet>& type);

    // The hearts and the fur.
    void ShowEffect(bool show);
    void UpdateTrail(Engine::Vector2 screenPosition);
    // Starts afresh there, with no streak from where it was.
    void ResetTrail(Engine::Vector2 screenPosition);
    // Also sends the back button away.
    void PlayFinishEffect();

    void Deactivate(Engine::Callback<> onComplete = {}) override;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override { ShowEffect(false); }

private:
    void FollowInput();
    void ShowSwipe(bool show);
    void ReturnFinishEffect();

    Engine::Handle<Engine::SceneObject> trail;
    Engine::Handle<Engine::SceneObject> finishEffect;
    Engine::Handle<Engine::ParticleSystem> heartEffect;
    Engine::Handle<Engine::ParticleSystem> furEffect;
    Engine::Handle<Engine::ParticleSystem> swipeEffect;

    bool hadInput = false;
    Engine::Handle<Engine::SceneObject> finishEffectInstance;
};

}  // namespace Nestwell::UI::Menus::MinigamePet

namespace Nestwell::UI {
using Menus::MinigamePet::UIMinigamePet;
}
