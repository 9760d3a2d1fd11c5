#pragma once

#include "framework/interface/window/modal_dialog.hpp"
#include "game/model/events.hpp"

namespace Nestwell::UI::Dialogs {

// What the game's dialogs share. They take no input while they come or go, and fill in their contents at the update
// after UpdateData, or before the frame is drawn when a routine or a tween asked after the updates. The blocker and the
// close button perform the default action; the back key clicks the close button.
class DialogBase : public Kavo::UI::Window::ModalDialogBase {
public:
    static void Describe(Engine::Type<DialogBase>& type);

    bool Hide(Engine::Callback<> onComplete = {}) override;
    void UpdateData() override { updateData = true; }

    void Update() override;
    void LateUpdate() override { FillInIfAsked(); }

    // Where Pip's short words lie while this dialog is open beneath them, clear of what it shows; none leaves them at
    // the foot of the window.
    Engine::Handle<Engine::Transform> WordsPlace() const { return wordsPlace; }

protected:
    // Ends by switching its object off.
    void OnAwake() override;
    bool ShowInternal(Engine::Callback<> onHide = {}, Engine::Callback<> onCompleted = {}) override;

    // Fills its widgets from its data.
    virtual void UpdateDataInternal() = 0;
    virtual void HandleBlockerClickedEvent(Engine::Handle<Engine::SceneObject>) { PerformDefaultAction(); }
    virtual void HandleCloseButtonClickedEvent(Engine::Handle<Engine::SceneObject>) { PerformDefaultAction(); }
    virtual void HandleEscapeEvent();

    // While it follows them, ShowWhatCoinsReach runs at each change of the local player's coins: by a purchase, a find,
    // a reward or the wheel, so that a price looks within reach or out of it at once.
    void FollowCoins(bool isFollowing);
    virtual void ShowWhatCoinsReach() {}

    // The area behind its panel.
    Engine::Handle<Engine::SceneObject> blocker;
    Engine::Handle<Engine::SceneObject> closeButton;

private:
    void HandleShown(Engine::Callback<> onCompleted);
    void FillInIfAsked();
    void HandlePlayerRecordEvent(const PlayerRecordEvent& event);

    Engine::Handle<Engine::Transform> wordsPlace;
    bool updateData = false;
};

// There is one dialog of each type T, reached through T::Instance().
template <class T>
class AbstractDialog : public Kavo::Singleton::ComponentSingleton<T, DialogBase> {};

}  // namespace Nestwell::UI::Dialogs
