#pragma once

#include "framework/foundation/singleton/component_singleton.hpp"
#include "framework/interface/window/menu.hpp"

namespace Kavo::UI::Window {

// A window that lies over the current menu. Derive from AbstractModalDialog, and give it a Show that stores what it
// displays and calls ShowInternal.
class ModalDialogBase : public Singleton::AbstractComponentSingleton,
                        public IModalDialog,
                        public Transition::ITransitionContainer {
public:
    static void Describe(Engine::Type<ModalDialogBase>& type);

    using AbstractComponentSingleton::Name;
    Engine::SceneObject& Object() const override { return GetSceneObject(); }
    // Those on its active objects, as they are now.
    Transition::TransitionList Transitions() override;

    bool IsPending() const override { return isPending; }
    bool IsHiding() const override { return isHiding; }
    bool IsActive() const override { return GetSceneObject().IsActiveInHierarchy(); }
    bool UseBackButton() const override { return enableBackButton; }
    bool HideCurrentMenu() const override { return hideCurrentMenu; }
    virtual void SetHideCurrentMenu(bool value) { hideCurrentMenu = value; }

    bool Hide(Engine::Callback<> onComplete = {}) override;
    // While the dialog is hiding, runs once it is hidden, and asks for nothing more.
    void AwaitHide(Engine::Callback<> onComplete) { hideCallbacks.Add(std::move(onComplete)); }

    // Refreshes its contents: at every show, and when the language changes.
    virtual void UpdateData() = 0;
    virtual void OnLocalize() { UpdateData(); }

    void Update() override;

protected:
    // `onHide` runs once it has gone and `onCompleted` once it is fully shown. False when it is visible already;
    // the callbacks then wait for the next hide and the next show to end.
    virtual bool ShowInternal(Engine::Callback<> onHide = {}, Engine::Callback<> onCompleted = {});
    virtual void HideImmediately();
    virtual void TweenInInternal(Engine::Callback<> onCompleted);
    virtual void TweenOutInternal(Engine::Callback<> onCompleted);
    // What the back key does.
    virtual void PerformDefaultAction() { Hide(); }

private:
    void CompleteShow();
    void CompleteHide();
    void PutMenuAway();
    Engine::Handle<Menu> TakeLastMenu();

    bool hideCurrentMenu = false;
    bool enableBackButton = true;
    Engine::Handle<Audio::AudioObject> openAudio;
    Engine::Handle<Audio::AudioObject> closeAudio;

    bool isPending = false;
    bool isHiding = true;
    Engine::Multicast<> showCallbacks;
    Engine::Multicast<> hideCallbacks;
    Engine::Handle<Menu> lastMenu;
};

// There is one dialog of each type T, reached through T::Instance().
template <class T>
class AbstractModalDialog : public Singleton::ComponentSingleton<T, ModalDialogBase> {};

}  // namespace Kavo::UI::Window
