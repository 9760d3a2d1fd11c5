#pragma once

#include <optional>

#include "framework/interface/transition/abstract_transition.hpp"
#include "framework/interface/window/window.hpp"

namespace Kavo::UI::Window {

enum class MenuState { Deactivated, PendingDeactivation, Active, PendingActivation };

// A full screen, known to the menu manager by its object's name.
class Menu : public General::CachedComponent, public IWindow, public Transition::ITransitionContainer {
public:
    static void Describe(Engine::Type<Menu>& type);

    using CachedComponent::Name;
    Engine::SceneObject& Object() const override { return GetSceneObject(); }
    Engine::Handle<Audio::AudioObject> Music() const { return music; }
    // Those at and below its object, inactive ones included, as they were at the first request.
    Transition::TransitionList Transitions() override;

    MenuState State() const { return state; }
    bool IsActive() const { return state == MenuState::Active; }
    bool IsActiveOrPending() const { return IsActive() || state == MenuState::PendingActivation; }
    bool IsDeactivated() const { return state == MenuState::Deactivated; }
    bool IsDeactivatedOrPending() const { return !IsActiveOrPending(); }
    bool IsPending() const override { return !IsActive() && !IsDeactivated(); }

    // Without transitions these complete inside the call. A request that is interrupted never calls back.
    virtual void Activate(Engine::Callback<> onComplete = {});
    virtual void Deactivate(Engine::Callback<> onComplete = {});
    virtual void ActivateImmediately();
    virtual void DeactivateImmediately();

    // These switch its object and leave the state as it is.
    virtual void Show(bool skipTransitions);
    virtual void Hide();

    void OnDestroy() override;

protected:
    // Its object is active, and its transitions are about to start.
    virtual void OnActivate() {}

private:
    void CompleteActivation(Engine::Callback<> onComplete);
    void CompleteDeactivation(Engine::Callback<> onComplete);

    Engine::Handle<Audio::AudioObject> music;
    bool waitTweenIn = true;
    bool waitTweenOut = true;

    MenuState state = MenuState::Deactivated;
    std::optional<Transition::TransitionList> transitions;
};

}  // namespace Kavo::UI::Window
