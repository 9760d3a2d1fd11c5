#pragma once

#include "framework/interface/widgets/button_tweener.hpp"

namespace Engine {
class Image;
}

namespace Kavo::Audio {
class AudioObject;
}

// These act through their object's pointer listener, so a button that is not interactable stays still and silent.
namespace Kavo::UI::Widgets {

enum class PointerEventKind { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick };

class ButtonSound : public General::CachedComponent {
public:
    static void Describe(Engine::Type<ButtonSound>& type);

    void Play(Engine::Handle<Engine::SceneObject> = {});

    void Awake() override;

private:
    PointerEventKind eventType = PointerEventKind::PointerUp;
    Engine::Handle<Audio::AudioObject> sound;
};

namespace ButtonTweens {

// Plays forwards at its trigger, and backwards at the opposite event. A click has none.
class AbstractButtonTween : public UI::ButtonTweens::AbstractButtonTweener {
public:
    static void Describe(Engine::Type<AbstractButtonTween>& type);

    void Awake() override;
    void OnReturnedToPool() override;

private:
    void Unsubscribe();

    PointerEventKind trigger = PointerEventKind::PointerDown;
};

class TweenButtonColor : public AbstractButtonTween {
public:
    static void Describe(Engine::Type<TweenButtonColor>& type);

protected:
    std::unique_ptr<Engine::TweenProperty> CreateTweenProperty() override;
    Engine::Handle<Component> GetTweenTarget() const override;

private:
    Engine::Color color = Engine::Color::White;
    // None stands for the graphic on its own object.
    Engine::Handle<Engine::Image> tweenTarget;
};

class TweenButtonScale : public AbstractButtonTween {
public:
    static void Describe(Engine::Type<TweenButtonScale>& type);

protected:
    std::unique_ptr<Engine::TweenProperty> CreateTweenProperty() override;
    Engine::Handle<Component> GetTweenTarget() const override;

private:
    Engine::Vector3 scale{0.98f};
    // None stands for its own transform.
    Engine::Handle<Engine::Transform> tweenTarget;
};

}  // namespace ButtonTweens
}  // namespace Kavo::UI::Widgets
