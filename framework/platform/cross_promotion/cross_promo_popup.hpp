#pragma once

#include "engine/time/date_time.hpp"
#include "engine/ui/text.hpp"
#include "framework/platform/cross_promotion/options.hpp"

namespace CrossPromo {

// The parental gate: a link opens once its button has been held for five seconds of the wall clock.
class CrossPromoPopup final : public Engine::Component {
public:
    static void Describe(Engine::Type<CrossPromoPopup>& type);

    void Init(const Options& options);
    void Show(std::string linkToOpen);
    void Close() { GetSceneObject().SetActive(false); }
    bool IsActive() const { return GetSceneObject().IsActiveSelf(); }

    void OnDown();
    void OnUp();
    // How long the button has been held.
    void SetTime(float seconds);

    void Update() override;

private:
    Engine::Handle<Engine::Text> textParentPopup;
    Engine::Handle<Engine::Text> textParentButton;
    Engine::Handle<Engine::Text> textCounter;

    std::string link;
    float counter = 0;
    bool down = false;
    Engine::DateTime timeStart;
};

}  // namespace CrossPromo
