#pragma once

#include "engine/core/multicast.hpp"
#include "engine/scene/scene_object.hpp"

namespace Kavo::UI::Window {

// What menus and modal dialogs share.
class IWindow {
public:
    virtual ~IWindow() = default;

    virtual Engine::SceneObject& Object() const = 0;
    const std::string& Name() const { return Object().Name(); }
    // Whether it is on its way in or out.
    virtual bool IsPending() const = 0;
    // Switches its canvas group and all its pointer listeners, scroll views and scroll bars, inactive ones included.
    virtual void SetInteractable(bool interactable);

    Engine::Multicast<IWindow&> OnActivationCompleted;
    Engine::Multicast<IWindow&> OnDeactivationCompleted;
};

class IModalDialog : public IWindow {
public:
    // True from the start of a hide until the start of the next show.
    virtual bool IsHiding() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool UseBackButton() const = 0;
    virtual bool HideCurrentMenu() const = 0;
    // False when it was hidden or hiding already; the callback then waits for the next hide to end.
    virtual bool Hide(Engine::Callback<> onComplete = {}) = 0;
};

}  // namespace Kavo::UI::Window
