#pragma once

#include "engine/core/multicast.hpp"
#include "engine/pointer/pointer_handlers.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace Kavo::UI::Widgets {

// The way by which pointer events on an interface element or a world object reach code. Handlers are given the
// listener's own object, and run only while it is interactable.
//
//     PointerEventListener::Get(playButton)->onPointerClick.Add(this, &UIMainMenu::HandlePlayButtonClickEvent);
class PointerEventListener : public Engine::UIBehaviour,
                             public Engine::IPointerEnterHandler,
                             public Engine::IPointerExitHandler,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerUpHandler,
                             public Engine::IPointerClickHandler,
                             public Engine::ISelectHandler,
                             public Engine::IDeselectHandler {
public:
    using VoidDelegate = Engine::Multicast<Engine::Handle<Engine::SceneObject>>;
    using BoolDelegate = Engine::Multicast<Engine::Handle<Engine::SceneObject>, bool>;

    static void Describe(Engine::Type<PointerEventListener>& type);

    // Adds one when the object has none.
    static Engine::Handle<PointerEventListener> Get(Engine::Handle<Engine::SceneObject> sceneObject);

    // Its own flag.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // One that only says why something cannot be done yet, as a lock does, and so answers while all else is locked.
    bool Explains() const { return explains; }
    // Whether its flag is set and the canvas groups around it agree.
    virtual bool IsInteractable() const { return interactable && groupsAllowInteraction; }

    // As if the player had clicked it.
    void Click();

    // Forgets the hover, the press and the selection without telling anyone.
    virtual void InstantClearState();
    void OnReturnedToPool();

    void OnPointerEnter(Engine::PointerEventData& pointer) override;
    void OnPointerExit(Engine::PointerEventData& pointer) override;
    void OnPointerDown(Engine::PointerEventData& pointer) override;
    void OnPointerUp(Engine::PointerEventData& pointer) override;
    void OnPointerClick(Engine::PointerEventData&) override { Click(); }
    void OnSelect() override { SetSelected(true); }
    void OnDeselect() override { SetSelected(false); }

    void OnDisable() override { InstantClearState(); }
    void OnCanvasGroupChanged() override;

    // Any button clicks; only the primary one presses.
    VoidDelegate onPointerClick;
    VoidDelegate onPointerDown;
    VoidDelegate onPointerUp;
    BoolDelegate onPointerPress;
    VoidDelegate onPointerEnter;
    VoidDelegate onPointerExit;
    BoolDelegate onSelect;

protected:
    bool IsPressed() const { return IsActiveAndEnabled() && isPointerInside && isPointerDown; }
    bool HasSelection() const { return hasSelection; }

private:
    void SetPointerInside(bool value);
    void SetPointerDown(bool value);
    void SetSelected(bool value);

    bool interactable = true;
    bool explains = false;

    bool groupsAllowInteraction = true;
    bool isPointerInside = false;
    bool isPointerDown = false;
    bool hasSelection = false;
};

}  // namespace Kavo::UI::Widgets

namespace Kavo::Extensions::SceneObjectExtension {

// Sets the flag of every pointer listener in the subtree, inactive included.
void SetInteractable(const Engine::SceneObject& object, bool interactable);

}  // namespace Kavo::Extensions::SceneObjectExtension
