/*
 * Turns the engine's pointer and selection events into callbacks that other code can subscribe to.
 * Each event first updates a state flag, where it has one, and then calls the handlers if
 * IsInteractable agrees. That answer joins the listener's own flag with a cached result for the
 * canvas groups, which OnCanvasGroupChanged works out anew.
 */
#include "framework/interface/widgets/pointer_event_listener.hpp"

#include "engine/core/type.hpp"
#include "engine/ui/canvas_group.hpp"

namespace Kavo::UI::Widgets {

using Engine::Handle;
using Engine::PointerEventData;
using Engine::SceneObject;

namespace {

// A group that ignores its parents hides the later groups of its own object, but not those further up.
bool OwnGroupsAllowInteraction(const SceneObject& object) {
    for (const auto& group : object.GetComponents<Engine::CanvasGroup>()) {
        if (!group->Interactable()) return false;
        if (group->IgnoreParentGroups()) break;
    }
    return true;
}

}  // namespace

void PointerEventListener::Describe(Engine::Type<PointerEventListener>& type) {
    type.Base<UIBehaviour>()
        .Field("interactable", &PointerEventListener::interactable)
        .Field("explains", &PointerEventListener::explains)
        .Message("OnReturnedToPool", &PointerEventListener::OnReturnedToPool);
}

Handle<PointerEventListener> PointerEventListener::Get(Handle<SceneObject> sceneObject) {
    return sceneObject->GetOrAddComponent<PointerEventListener>();
}

void PointerEventListener::Click() {
    if (IsInteractable()) onPointerClick(GetSceneObject());
}

void PointerEventListener::InstantClearState() { hasSelection = isPointerInside = isPointerDown = false; }

void PointerEventListener::OnReturnedToPool() {
    // Handlers of the former user must not fire for the next one that takes the object from the
    // pool. The two types of delegate need separate chains.
    onPointerClick = onPointerDown = onPointerUp = onPointerEnter = onPointerExit = {};
    onPointerPress = onSelect = {};
    interactable = true;
    isPointerInside = isPointerDown = false;
}

void PointerEventListener::OnPointerEnter(PointerEventData&) { SetPointerInside(true); }

void PointerEventListener::OnPointerExit(PointerEventData&) { SetPointerInside(false); }

void PointerEventListener::OnPointerDown(PointerEventData& pointer) {
    if (pointer.button == Engine::PointerButton::Left) SetPointerDown(true);
}

void PointerEventListener::OnPointerUp(PointerEventData& pointer) {
    if (pointer.button == Engine::PointerButton::Left) SetPointerDown(false);
}

void PointerEventListener::OnCanvasGroupChanged() {
    // Climbs from the listener's own object to the root and stops at the first object whose groups
    // refuse. Running out of parents therefore means that all agreed.
    const SceneObject* object = &GetSceneObject();
    while (object && OwnGroupsAllowInteraction(*object)) object = object->Parent();
    groupsAllowInteraction = object == nullptr;
}

void PointerEventListener::SetPointerInside(bool value) {
    // Stored even while the listener is locked, so that IsPressed knows where the pointer is once
    // it is unlocked.
    isPointerInside = value;
    if (IsInteractable()) (value ? onPointerEnter : onPointerExit)(GetSceneObject());
}

void PointerEventListener::SetPointerDown(bool value) {
    // Written before the handlers run, so one that looks at the state sees the new value. A
    // listener locked during a press still drops the flag on release, but calls no handler.
    isPointerDown = value;
    if (!IsInteractable()) return;
    (value ? onPointerDown : onPointerUp)(GetSceneObject());
    onPointerPress(GetSceneObject(), value);
}

void PointerEventListener::SetSelected(bool value) {
    hasSelection = value;
    if (IsInteractable()) onSelect(GetSceneObject(), value);
}

}  // namespace Kavo::UI::Widgets

namespace Kavo::Extensions {

void SceneObjectExtension::SetInteractable(const Engine::SceneObject& object, bool interactable) {
    for (const auto& listener : object.GetComponentsInChildren<UI::Widgets::PointerEventListener>(true)) {
        // This sets only the listener's own flag; a canvas group can still keep it from reacting.
        listener->SetInteractable(interactable);
    }
}

}  // namespace Kavo::Extensions
