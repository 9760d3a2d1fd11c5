/*
 * Works out what nested groups come to: alphas multiply, and a switch stays on only if no group
 * counted turns it off. A group that ignores its parents starts afresh.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type.hpp"

namespace Engine {

GroupState GroupState::Of(const SceneObject* object) {
    if (!object) return {};
    // The objects above come first, so that an inner group can discard their result. Alphas of 0.5
    // and 0.5 give 0.25.
    GroupState state = Of(object->Parent());
    for (const Component* component : object->Components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(component);
        if (group && group->IsEnabled()) state = group->Within(state);
    }
    return state;
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Base<Component>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void CanvasGroup::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) NotifyDescendants();
}

GroupState CanvasGroup::Within(GroupState outer) const {
    if (ignoreParentGroups) outer = {};
    return {outer.alpha * Math::Clamp01(alpha), outer.interactable && interactable,
            outer.blocksRaycasts && blocksRaycasts};
}

void CanvasGroup::NotifyDescendants() const {
    for (const Handle<UIBehaviour>& behaviour : GetComponentsInChildren<UIBehaviour>(true)) {
        // An earlier call may have destroyed this behaviour, so its handle is tested just before
        // use.
        if (behaviour) Guarded(behaviour.Get(), [&] { behaviour->OnCanvasGroupChanged(); });
    }
}

}  // namespace Engine
