/*
 * Keeps one flag in step with the panel's page: granting focus sets it and the exit button's
 * release clears it, so other code can ask whether the page has the screen.
 */
#pragma once

#include "engine/scene/component.hpp"
#include "framework/platform/cross_promotion/options.hpp"

namespace CrossPromo {

// Shows how a host starts the feature.
class CrossPromoExample final : public Engine::Component {
public:
    static void Describe(Engine::Type<CrossPromoExample>& type);

    bool IsFullscreen() const { return crosspromoFullscreen; }

    void Start() override;

private:
    void HandleRequestFocus(StandardDelegate callback);
    void HandleReleaseFocus() { crosspromoFullscreen = false; }
    void HandleButtonClick() {}

    Engine::Font fontNormal{.weight = 400};
    Engine::Font fontBold;
    Engine::Font fontCounter;

    bool crosspromoFullscreen = false;
};

}  // namespace CrossPromo
