#pragma once

#include "engine/tween/tween.hpp"
#include "framework/foundation/general/cached_component.hpp"

namespace Kavo::UI::ButtonTweens {

// One tween that takes a property away from its rest value and back, each time from the point reached.
class AbstractButtonTweener : public General::CachedComponent {
public:
    static void Describe(Engine::Type<AbstractButtonTweener>& type);

    // From rest it first takes over the property's present value as the rest value.
    virtual void StartTween();
    virtual void StopTween();

    virtual void OnReturnedToPool() { ReturnToRest(); }
    void OnDisable() override;

protected:
    virtual std::unique_ptr<Engine::TweenProperty> CreateTweenProperty() = 0;
    virtual Engine::Handle<Component> GetTweenTarget() const = 0;

private:
    bool IsAtRest() const { return !tween || tween->Fraction() == 0; }
    Engine::Tween& GetTween();
    void ReturnToRest();

    float time = 1;
    float delay = 0;
    Engine::Ease easeIn = Engine::Ease::Linear;
    Engine::Ease easeOut = Engine::Ease::Linear;
    Engine::UpdateMode updateMethod = Engine::UpdateMode::Unscaled;

    Engine::Handle<Engine::Tween> tween;
};

}  // namespace Kavo::UI::ButtonTweens
